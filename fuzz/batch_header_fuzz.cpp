// Existing batch files come from disk and may hold anything.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLines.h"
#include "base/Text.h"
#include "startup/BatchAppend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = fuzzLines(data, size);
    // Any header read from arbitrary lines must have organization, trip ID and trip number filled,
    // with the organization already upper case.
    if (auto h = rl::readExistingTripHeader(lines)) {
        if (h->organization.empty() || h->tripId.empty() || h->tripNumber.empty())
            __builtin_trap();
        if (h->organization != base::toUpper(h->organization))
            __builtin_trap();
    }
    // Retiring end marks may rewrite lines but must keep their count.
    if (rl::retireEndMarks(lines).size() != lines.size())
        __builtin_trap();
    return 0;
}
