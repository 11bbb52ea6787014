#pragma once

#include <string>
#include <vector>

namespace rl::work {

// One data line of a portable data logger as its "Results" grid holds it.
struct PortableLine {
    std::string number = {};              // the line's number
    std::string label = {};               // its label, as typed
    std::vector<std::string> values = {}; // one value per row ID, as typed ("" for none)
};

// The portable data logger's block as its "Save" commits it: the group it is saved under, the
// line count as typed, the row IDs over the value columns and each data line.
struct PortableBlock {
    std::string group = {};                // "" when the block has no group
    std::string lineCount = {};            // as typed in its box
    std::vector<std::string> rowIds = {};  // in the order of the value columns
    std::vector<PortableLine> lines = {};
};

// The readings the data-logger results screen's "Save" commits: the record date and time as
// it shows them and the reading typed for each row ID ("" for none), in the group's order.
struct LoggerReadings {
    std::string date = {}, time = {};
    std::vector<std::string> readings = {};
};

}  // namespace rl::work
