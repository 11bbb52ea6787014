#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace base {

// Overwrites the bytes so that no compiler leaves the write out.
void wipe(void* data, std::size_t size);
// Overwrites the whole buffer of the string (past its end too) and empties it.
void wipe(std::string& s);

// A password, kept once: copies of a Secret share its one text, which is overwritten when the
// last of them goes or when wipe() is called (every copy then reads ""). Never shown, logged
// or written.
class Secret {
public:
    Secret() = default;
    // Keeps its own copy of the text; the caller wipes what it no longer needs. Implicit: a
    // connection's braces take a typed password as they take a user name.
    Secret(std::string_view text);
    Secret(const std::string& text) : Secret(std::string_view(text)) {}
    Secret(const char* text) : Secret(std::string_view(text)) {}
    // The one text ("" when none), held until the last copy goes.
    const std::string& text() const;
    bool empty() const { return text().empty(); }
    // Overwrites the one text for every copy.
    void wipe();

    friend bool operator==(const Secret& a, const Secret& b) { return a.text() == b.text(); }
    friend bool operator==(const Secret& a, std::string_view b) { return a.text() == b; }
    friend bool operator==(const Secret& a, const char* b) { return a.text() == b; }
    friend bool operator==(const Secret& a, const std::string& b) { return a.text() == b; }
    friend bool operator<(const Secret& a, const Secret& b) { return a.text() < b.text(); }

private:
    struct Kept {
        std::string text;
        ~Kept() { base::wipe(text); }
    };
    std::shared_ptr<Kept> m_kept;
};

}  // namespace base
