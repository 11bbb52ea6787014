/*
 * Provides the time-zone rows and list filling shared by the entry screens, and turns typed hours,
 * minutes and picked dates into date and time field text. Time parts are padded by character count
 * and never range-checked.
 */
#include "common/TimeEntry.h"

#include "base/Text.h"
#include "ui/Lists.h"

namespace rl {

const std::vector<std::string>& timeZoneRows()
{
    // Built once, on the first call, by putting kNoTimeZone before the other rows, so both lists
    // share one order.
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> r{kNoTimeZone};
        for (const auto& z : timeZoneRowsWithoutNone())
            r.push_back(z);
        return r;
    }();
    return rows;
}

const std::vector<std::string>& timeZoneRowsWithoutNone()
{
    static const std::vector<std::string> rows = {
        "GMT Greenwich Mean Time",    "AST Atlantic or Alaska Standard Time",
        "EST Eastern Standard Time",  "CST Central Standard Time",
        "MST Mountain Standard Time", "PST Pacific Standard Time",
        "ADT Atlantic Daylight Time", "EDT Eastern Daylight Time",
        "CDT Central Daylight Time",  "MDT Mountain Daylight Time",
        "PDT Pacific Daylight Time",  "AK  Alaska Standard Time",
        "GU  Guam Standard Time",     "HI  Hawaii Standard Time",
    };
    return rows;
}

namespace {
void fill(ui::ListBox& list, const std::vector<std::string>& rows)
{
    list.clear();
    for (const auto& r : rows)
        list.addItem(r);
}
}  // namespace

void fillTimeZoneList(ui::ListBox& list)
{
    fill(list, timeZoneRows());
}

void fillTimeZoneListWithoutNone(ui::ListBox& list)
{
    fill(list, timeZoneRowsWithoutNone());
}

std::string timeZoneField(const std::string& row)
{
    return row == kNoTimeZone ? std::string{} : row;
}

std::string padTimePart(const std::string& part)
{
    // Counts UTF-8 characters, not bytes, so a single multi-byte character is padded too; "7"
    // gives "07", while "12" stays as it is.
    return base::utf8Length(part) == 1 ? "0" + part : part;
}

std::string minutePart(const std::string& minuteBox)
{
    return minuteBox.empty() ? std::string("00") : padTimePart(minuteBox);
}

std::string composeTime(const std::string& hourBox, const std::string& minuteBox)
{
    // An empty hour drops the minute as well, even a typed one: "" and "30" give "".
    if (hourBox.empty())
        return {};
    return padTimePart(hourBox) + minutePart(minuteBox);
}

std::string dateField(const base::Date& d)
{
    return d.mmddyyyy();
}

bool stopDateBeforeStart(const std::string& startDate, const std::string& stopDate)
{
    const base::Date start = base::Date::parse(startDate);
    const base::Date stop = base::Date::parse(stopDate);
    // A field that does not parse makes the check false, so a missing date never counts as out of
    // order.
    return start.valid() && stop.valid() && stop < start;
}

}  // namespace rl
