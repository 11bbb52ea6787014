#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/QueryRunner.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Bytes of a file on disk ("" when missing), and writing one.
std::string readBytes(const std::filesystem::path& p);
void writeBytes(const std::filesystem::path& p, const std::string& bytes);
// Bytes of a file under tests/golden/ ("records/sample.txt").
std::string golden(const std::string& name);

// Each screen not on view shown and hidden again: what it draws from the document when a
// person reaches it.
inline void drawn(std::initializer_list<ui::Form*> screens)
{
    for (ui::Form* f : screens)
        if (!f->visible()) {
            f->show();
            f->hide();
        }
}

struct Options {
    bool makeRoot = true;             // create c:\reedlark
    base::QueryRunner* db = nullptr;  // the database, or none
    base::Date today{2026, 12, 12};
};

// A program on a temporary drive c:, with a fixed today, acted on by `user`.
class TestProgram {
public:
    explicit TestProgram(Options options = {});
    // The machine path of a program path ("c:\reedlark\kav\a.txt").
    std::filesystem::path path(const std::string& programPath)
    {
        return platform.paths().map(programPath);
    }
    std::string file(const std::string& programPath) { return readBytes(path(programPath)); }

    TempDir drive;
    platform::FixedClock clock;
    platform::Platform platform;
    rl::Program program;
    ui::User user;
};

}  // namespace test
