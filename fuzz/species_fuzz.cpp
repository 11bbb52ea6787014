// The subject-taxon list and the reference lists are text files anyone may edit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLines.h"
#include "common/ReferenceListFormat.h"
#include "common/SubjectTaxonList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = fuzzLines(data, size);
    for (const std::string& taxon : rl::taxa::readSubjectTaxa(lines)) {
        if (taxon.find('\n') != std::string::npos)
            __builtin_trap();
        // What is saved comes back whole, unless it holds a quote, which cannot be quoted.
        if (taxon.find('"') == std::string::npos &&
            rl::taxa::readSubjectTaxa({rl::taxa::subjectTaxonLine(taxon)}) !=
                std::vector<std::string>{taxon})
            __builtin_trap();
    }
    for (const std::string& line : lines)
        for (std::size_t column : {1, 10, 15, 60, 80, 257})
            if (rl::reflist::field(line, column, column + 9).size() > line.size())
                __builtin_trap();
    return 0;
}
