// The reference lists are text files that may be shorter, longer or edited by hand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLines.h"
#include "sample/ReferenceLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const std::string& line : fuzzLines(data, size)) {
        // The columns the sample screens cut: each cut is a piece of the line, never more.
        for (const auto& [column, count] : {std::pair<std::size_t, std::size_t>{1, 9},
                                            {1, 14},
                                            {9, 70},
                                            {10, 15},
                                            {10, 40},
                                            {10, 65},
                                            {15, 25},
                                            {80, std::string::npos}}) {
            const std::string piece = rl::sample::cut(line, column, count);
            if (piece.size() > line.size() || line.find(piece) == std::string::npos)
                __builtin_trap();
        }
    }
    return 0;
}
