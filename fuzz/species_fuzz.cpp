// The subject-taxon list is a text file anyone may edit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLines.h"
#include "activity/ActivityLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = fuzzLines(data, size);
    for (const std::string& taxon : rl::activity::parseSubjectTaxa(lines))
        if (taxon.find('\n') != std::string::npos)
            __builtin_trap();
    return 0;
}
