#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Data.h"

namespace rl {
class Program;
}

namespace rl::sample {

using Report = std::function<void(const std::string&)>;

// Runs a data control's query with the logon's user and password; on failure the message is
// reported, the data control keeps its last rows, and the answer is false.
bool runQuery(Program& program, ui::DataControl& data, const char* sql,
              std::vector<std::string> values, const Report& report);

// Reads a reference list through `read`; on failure the message is reported and the answer is
// false.
bool readList(const std::function<std::vector<std::string>()>& read,
              std::vector<std::string>& lines, const Report& report);

}  // namespace rl::sample
