/*
 * Checks the time and date helpers used by the entry screens. These are the fixed time-zone rows
 * and their variant without "< None >", filling a list box from them, splitting a row into its
 * stored field and code, building a time from hour and minute boxes, and reading two
 * month-day-year dates to tell whether the stop date falls before the start.
 */
#include <gtest/gtest.h>

#include "common/TimeEntry.h"
#include "ui/Form.h"
#include "ui/Lists.h"

namespace {

TEST(TimeZones, ListRowsAndOrder)
{
    // 15 rows: "< None >" first, then 14 zones from GMT down to Hawaii, with Alaska at index 12.
    const auto& rows = rl::timeZoneRows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front(), "< None >");
    EXPECT_EQ(rows[1], "GMT Greenwich Mean Time");
    EXPECT_EQ(rows[12], "AK  Alaska Standard Time");
    EXPECT_EQ(rows.back(), "HI  Hawaii Standard Time");

    // The same rows minus the first, so GMT moves to the front and the count drops to 14.
    const auto& lab = rl::timeZoneRowsWithoutNone();
    ASSERT_EQ(lab.size(), 14u);
    EXPECT_EQ(lab.front(), "GMT Greenwich Mean Time");
}

TEST(TimeZones, FillingAListReplacesItsItemsAndFiresNothing)
{
    ui::Environment env;
    ui::Form form(env, "f");
    ui::ListBox list(form, "lstTimeZone");
    list.addItem("old");
    int clicks = 0;
    // Counts Click events so the test can check that filling the list fires none.
    list.Click = [&] { ++clicks; };

    // The fill replaces the earlier "old" item rather than appending after it, and leaves no row
    // selected (index -1).
    rl::fillTimeZoneList(list);
    EXPECT_EQ(list.items(), rl::timeZoneRows());
    rl::fillTimeZoneListWithoutNone(list);
    EXPECT_EQ(list.items(), rl::timeZoneRowsWithoutNone());
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST(TimeZones, FieldAndCode)
{
    // "< None >" and an empty row both give an empty field and code. Otherwise the field is the
    // whole row and the code is its leading letters. The double space after "AK" still gives "AK",
    // not "AK ".
    struct Case {
        std::string row, field, code;
    } cases[] = {
        {"< None >", "", ""},
        {"", "", ""},
        {"EST Eastern Standard Time", "EST Eastern Standard Time", "EST"},
        {"AK  Alaska Standard Time", "AK  Alaska Standard Time", "AK"},
        {"HI  Hawaii Standard Time", "HI  Hawaii Standard Time", "HI"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rl::timeZoneField(c.row), c.field) << c.row;
        EXPECT_EQ(rl::timeZoneCode(c.row), c.code) << c.row;
    }
}

// The hour is padded to two digits and the minute comes from minutePart, so "7" and "" give "07" +
// "00" = "0700". With an empty hour the whole time is empty, whatever the minute holds.
TEST(Times, ComposedFromHourAndMinuteBoxes)
{
    struct Case {
        std::string hour, minute, time;
    } cases[] = {
        {"7", "", "0700"},
        {"7", "5", "0705"},
        {"14", "30", "1430"},
        {"99", "75", "9975"},        // taken as typed: no range check
        {"ab", "c", "ab0c"},         // nor a digit check
        {"123", "4567", "1234567"},  // unlimited stop boxes pass through
        {"", "", ""},                // no hour: no time, not "00"
        {"", "30", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rl::composeTime(c.hour, c.minute), c.time) << c.hour << ":" << c.minute;

    EXPECT_EQ(rl::padTimePart("7"), "07");
    EXPECT_EQ(rl::padTimePart(""), "");
    EXPECT_EQ(rl::padTimePart("\xC3\xA9"), "0\xC3\xA9");  // one character, two bytes
    // An empty minute becomes "00", while padTimePart leaves an empty part empty.
    EXPECT_EQ(rl::minutePart(""), "00");
    EXPECT_EQ(rl::minutePart("5"), "05");
}

TEST(Dates, FieldAndOrder)
{
    // Dates are written month-day-year with two-digit month and day.
    EXPECT_EQ(rl::dateField({2004, 3, 7}), "03-07-2004");

    // The first argument is the start and the second the stop: start 10-02, stop 10-01 is true.
    EXPECT_TRUE(rl::stopDateBeforeStart("10-02-2004", "10-01-2004"));
    EXPECT_FALSE(rl::stopDateBeforeStart("09-30-2004", "10-01-2004"));
    // The dates are compared by year first, so a December start and a January stop of the next
    // year is not "before", even though "12" sorts after "01" as text.
    EXPECT_FALSE(rl::stopDateBeforeStart("12-31-2004", "01-01-2005"));  // year boundary
    EXPECT_TRUE(rl::stopDateBeforeStart("01-01-2005", "12-31-2004"));
    // Equal dates are not before, and a missing date on either side gives false.
    EXPECT_FALSE(rl::stopDateBeforeStart("10-01-2004", "10-01-2004"));
    EXPECT_FALSE(rl::stopDateBeforeStart("10-02-2004", ""));  // no stop date held
    EXPECT_FALSE(rl::stopDateBeforeStart("", "10-01-2004"));
}

}  // namespace
