#pragma once

#include <compare>
#include <string>

namespace base {

struct Date {
    int year = 0, month = 0, day = 0;
    bool valid() const;
    // "mm-dd-yyyy", the form every screen holds a date in.
    std::string mmddyyyy() const;
    // Parses "mm-dd-yyyy" (also with '/'); an invalid text gives an invalid date.
    static Date parse(const std::string& text);
    auto operator<=>(const Date&) const = default;
};

struct Time {
    int hour = 0, minute = 0, second = 0;
};

}  // namespace base
