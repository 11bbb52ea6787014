// The subject-taxon list is a text file anyone may edit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActivityLists.h"
#include "base/Text.h"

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
    for (const std::string& taxon : rl::activity::parseSubjectTaxa(lines))
        if (taxon.find('\n') != std::string::npos)
            __builtin_trap();
    return 0;
}
