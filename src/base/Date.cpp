/*
 * Checks, formats and parses month-day-year dates, counting leap years by the Gregorian rule.
 */
#include "base/Date.h"

#include <cstdio>

namespace base {

namespace {
bool leap(int y)
{
    // 2024 and 2000 are leap years; 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int daysIn(int y, int m)
{
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1..12; valid() tests the month first, so the table is never read outside its
    // twelve entries.
    return m == 2 && leap(y) ? 29 : d[m - 1];
}
}  // namespace

bool Date::valid() const
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysIn(year, month);
}

std::string Date::mmddyyyy() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", month, day, year);
    return buf;
}

Date Date::parse(const std::string& text)
{
    Date d;
    char s1 = 0, s2 = 0;
    // Both separators must be the same: "03/04/2020" parses, and "03-04/2020" gives an empty date.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &d.month, &s1, &d.day, &s2, &d.year) != 5 ||
        (s1 != '-' && s1 != '/') || s2 != s1)
        return Date{};
    return d.valid() ? d : Date{};
}

}  // namespace base
