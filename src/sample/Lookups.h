#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rl::sample {

// Reads a reference list through `read`; when it cannot be read the message is reported and
// the answer is false.
bool readList(const std::function<std::vector<std::string>()>& read,
              std::vector<std::string>& lines,
              const std::function<void(const std::string&)>& report);

}  // namespace rl::sample
