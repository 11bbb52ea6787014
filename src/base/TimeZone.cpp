/*
 * Turns a zone list row into its short code.
 */
#include "base/TimeZone.h"

#include "base/Text.h"

namespace base {

std::string timeZoneCode(std::string_view row)
{
    if (row == kNoTimeZone)
        return {};
    return trim(utf8Left(row, 3));
}

}  // namespace base
