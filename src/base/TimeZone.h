#pragma once

#include <string>
#include <string_view>

namespace base {

// The first row of every zone list but the laboratory's: it stands for no zone.
inline constexpr const char* kNoTimeZone = "< None >";

// A zone's code: the row's first three characters, trimmed ("AK  Alaska ..." gives "AK");
// "" for "< None >" and for an empty field. The screens and the file writers both use it.
std::string timeZoneCode(std::string_view row);

}  // namespace base
