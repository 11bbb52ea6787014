// Existing batch files come from disk and may hold anything.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Text.h"
#include "startup/BatchAppend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = bytes.find('\n', start);
        lines.push_back(base::cp1252ToUtf8(bytes.substr(start, nl == std::string::npos ? nl : nl - start)));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    if (auto h = rl::readExistingTripHeader(lines)) {
        if (h->organization.empty() || h->tripId.empty() || h->tripNumber.empty())
            __builtin_trap();
        if (h->organization != base::toUpper(h->organization))
            __builtin_trap();
    }
    if (rl::retireEndMarks(lines).size() != lines.size())
        __builtin_trap();
    return 0;
}
