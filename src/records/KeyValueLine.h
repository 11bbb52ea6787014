#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rl::records {

// A batch-file line: the key, a comma, then each value followed by a comma.
std::string keyValueLine(std::string_view key, std::initializer_list<std::string_view> values);
// A free-text value that may hold commas, in double quotes.
std::string inQuotes(std::string_view value);

}  // namespace rl::records
