/*
 * Formats trip text for the screens. tripStartDate first tries a year-month-day date, then
 * base::Date::parse, and otherwise returns the input untouched and untrimmed.
 */
#include "startup/TripText.h"

#include <cstdio>

#include "base/Date.h"
#include "base/Text.h"

namespace rl {

std::string tripStartDate(const std::string& databaseDate)
{
    const std::string text = base::trim(databaseDate);
    base::Date d;
    int consumed = 0;
    // %n counts the characters read: "2024-4-15" consumes 9, not 10, so it falls through to the
    // parse below.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &consumed) == 3 &&
        consumed == 10 && d.valid() && (text.size() == 10 || text[10] == ' ' || text[10] == 'T'))
        return d.mmddyyyy();
    const base::Date us = base::Date::parse(text);
    return us.valid() ? us.mmddyyyy() : databaseDate;
}

std::string projectListItem(const std::string& id, const std::string& name)
{
    return base::padRight(base::rtrim(id), 8) + "\t\t" + name;
}

}  // namespace rl
