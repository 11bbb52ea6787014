/*
 * Tests the stand-alone "Change Visit Date/Time" pages of a batch visit. SetUp builds a file with
 * a trip, a station and visit "1", then answers yes to the question. The helpers fill in the
 * arrival and departure dates and times, and values() reads the six captions that hold the result.
 * Table tests call restart() and SetUp() for each case so that each case starts from an empty
 * entry. The tests check formatting (dates as MM-DD-YYYY, hours and minutes padded to "HHMM",
 * zones kept as whole rows), a refused stop date, the gating of the stop time, and what each
 * delete empties.
 */
#include "StandAloneFixture.h"

#include "common/TimeEntry.h"

namespace {

using test::Lines;

// A batch visit up to the date page of "Change Visit Date/Time".
class StandAloneDates : public test::StandAloneFixture {
protected:
    // TEST_F calls this once per test; table tests call it again after restart() for each case.
    void SetUp() override
    {
        writeLists();
        openStandAlone();
        batchToProjects();
        pickStation("RB-RIV-001", "1");
        user().click(sa().cmdStationNext);
        user().click(sa().optChangeDateYes);
    }
    void startDate(const base::Date& d)
    {
        // The options frame is open only after an earlier entry; right after SetUp the calendar is
        // already on the start date.
        if (sa().frameDateTimeOptions.seen())
            user().click(sa().optStartDate);
        user().pickDate(sa().calStandAlone, d);
    }
    void stopDate(const base::Date& d)
    {
        user().click(sa().optStopDate);
        user().pickDate(sa().calStandAlone, d);
    }
    void startTime(const std::string& hour, const std::string& minute = "")
    {
        user().click(sa().optStartTime);
        user().type(sa().txtStartHour, hour);
        // The minute box is clicked before typing, which is the path the "minute box clicked" case
        // checks.
        if (!minute.empty()) {
            user().click(sa().txtStartMinute);
            user().type(sa().txtStartMinute, minute);
        }
    }
    void stopTime(const std::string& hour, const std::string& minute = "")
    {
        user().click(sa().optStopTime);
        user().type(sa().txtStopHour, hour);
        if (!minute.empty()) {
            user().click(sa().txtStopMinute);
            user().type(sa().txtStopMinute, minute);
        }
    }
    // Returns start date, time and zone, then stop date, time and zone, in the order every
    // expected row uses.
    Lines values()
    {
        return {sa().lblStartDate.caption(),     sa().lblStartTime.caption(),
                sa().lblStartTimeZone.caption(), sa().lblStopDate.caption(),
                sa().lblStopTime.caption(),      sa().lblStopTimeZone.caption()};
    }
};

TEST_F(StandAloneDates, TheQuestionOpensTheDatePage)
{
    EXPECT_FALSE(sa().frameProjectStation.visible());
    EXPECT_TRUE(sa().frameCalendar.seen());
    EXPECT_EQ(sa().frameCalendar.caption(), "Visit Start Date");
    EXPECT_FALSE(sa().cmdSave.enabled());
    // The calendar opens on the test clock's today.
    EXPECT_EQ(sa().calStandAlone.value(), tp().clock.today());
}

// Arrival and departure as typed: hours and minutes padded, zones as their whole rows.
TEST_F(StandAloneDates, DatesTimesAndZonesAreHeldAsTyped)
{
    struct Case {
        const char* name;
        std::function<void()> steps;
        Lines expected;  // start date, time, zone, stop date, time, zone
    };
    std::string estRow;
    // Finds the EST row by its prefix; if several rows match, the last one wins.
    for (const std::string& row : rl::timeZoneRows())
        if (row.starts_with("EST"))
            estRow = row;
    const Case cases[] = {
        {"arrival date",
         [&] {
             startDate({2026, 7, 4});
         },
         {"07-04-2026", "", "", "", "", ""}},
        {"padded hour",
         [&] {
             startDate({2026, 7, 4});
             startTime("9");
         },
         {"07-04-2026", "0900", "", "", "", ""}},
        {"minute box clicked and typed",
         [&] {
             startDate({2026, 7, 4});
             startTime("9", "7");
         },
         {"07-04-2026", "0907", "", "", "", ""}},
        {"hour 25 and minute 75 kept",
         [&] {
             startDate({2026, 7, 4});
             // Out-of-range values are not refused: 25 and 75 are stored as "2575".
             startTime("25", "75");
         },
         {"07-04-2026", "2575", "", "", "", ""}},
        {"zones",
         [&] {
             startDate({2026, 7, 4});
             startTime("9");
             user().pick(sa().lstStartTimeZone, estRow);
             stopDate({2026, 7, 5});
             stopTime("16", "30");
             // Picking kNoTimeZone leaves the stop zone caption empty.
             user().pick(sa().lstStopTimeZone, rl::kNoTimeZone);
         },
         {"07-04-2026", "0900", estRow, "07-05-2026", "1630", ""}},
        {"departure across a month",
         [&] {
             startDate({2026, 7, 31});
             stopDate({2026, 8, 1});
         },
         {"07-31-2026", "", "", "08-01-2026", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // restart() replaces the program with a fresh one, and SetUp() then repeats the path to
        // the date page.
        restart();
        SetUp();
        c.steps();
        EXPECT_EQ(values(), c.expected);
        EXPECT_TRUE(sa().cmdSave.enabled());
        EXPECT_FALSE(sa().frameDateError.visible());
    }
}

TEST_F(StandAloneDates, TheZoneListStartsWithNoneAndKeepsAnEarlierChoice)
{
    startDate({2026, 7, 4});
    startTime("9");
    // A typed hour with no minute fills the minute box with "00".
    EXPECT_EQ(sa().txtStartMinute.text(), "00");
    ASSERT_TRUE(sa().lstStartTimeZone.seen());
    EXPECT_EQ(sa().lstStartTimeZone.list(0), "< None >");
    // The zone list has 15 rows, starting with "< None >".
    EXPECT_EQ(sa().lstStartTimeZone.listCount(), 15);
    user().pick(sa().lstStartTimeZone, 1);
    const std::string zone = sa().lblStartTimeZone.caption();
    EXPECT_FALSE(zone.empty());
    user().type(sa().txtStartHour, "");
    user().retype(sa().txtStartHour, "1");
    // Retyping the hour clears the list selection but keeps the chosen zone caption.
    EXPECT_EQ(sa().lstStartTimeZone.listIndex(), -1);
    EXPECT_EQ(sa().lblStartTimeZone.caption(), zone);
    // An emptied departure minute without a departure hour stays empty.
    user().click(sa().optStopDate);
    user().pickDate(sa().calStandAlone, {2026, 7, 4});
    user().click(sa().optStopTime);
    // With no stop hour, the stop minute box stays empty instead of taking "00".
    EXPECT_EQ(sa().txtStopMinute.text(), "");
    EXPECT_EQ(sa().lblStopTime.caption(), "");
}

// A departure before the arrival is refused until a date that passes is picked.
TEST_F(StandAloneDates, AStopBeforeTheStartIsRefusedUntilMended)
{
    startDate({2026, 7, 4});
    stopDate({2026, 7, 3});
    EXPECT_TRUE(sa().frameDateError.seen());
    EXPECT_EQ(sa().lblDateError.caption(), "Stop Date is earlier than Start Date, please change");
    EXPECT_TRUE(sa().frameCalendar.seen());
    EXPECT_FALSE(sa().cmdSave.enabled());
    // Picking a stop date equal to the start date is accepted; this clears the error, closes the
    // calendar and turns Save on.
    user().pickDate(sa().calStandAlone, {2026, 7, 4});
    EXPECT_FALSE(sa().frameDateError.visible());
    EXPECT_FALSE(sa().frameCalendar.visible());
    EXPECT_TRUE(sa().cmdSave.enabled());
    EXPECT_EQ(sa().lblStopDate.caption(), "07-04-2026");

    // Deleting the departure, then a later arrival: no message.
    user().click(sa().optStopDate);
    user().click(sa().cmdDeleteStopDate);
    // With no stop date left, a later start date has nothing to conflict with.
    startDate({2026, 7, 9});
    EXPECT_FALSE(sa().frameDateError.visible());
    EXPECT_EQ(sa().lblStopDate.caption(), "");
}

// " Stop Time =>" only after a departure date; an arrival hour closes it again.
TEST_F(StandAloneDates, StopTimeWaitsForADepartureDate)
{
    startDate({2026, 7, 4});
    EXPECT_FALSE(sa().optStopTime.enabled());
    stopDate({2026, 7, 5});
    EXPECT_TRUE(sa().optStopTime.enabled());
    // Entering a start hour turns the stop time off again; a new stop date pick turns it back on.
    startTime("8");
    EXPECT_FALSE(sa().optStopTime.enabled());
    stopDate({2026, 7, 5});
    EXPECT_TRUE(sa().optStopTime.enabled());
}

// Each "Delete =>" empties what it names.
TEST_F(StandAloneDates, EachDeleteEmptiesWhatItNames)
{
    struct Case {
        const char* name;
        ui::CommandButton rl::frmStandAlone::*button;
        std::function<void()> reach;
        Lines expected;
    };
    // Fills in every field, ending on the stop time page, which is why the stop time case needs no
    // reach step.
    auto full = [&] {
        startDate({2026, 7, 4});
        startTime("9");
        user().pick(sa().lstStartTimeZone, 1);
        stopDate({2026, 7, 5});
        stopTime("10");
        user().pick(sa().lstStopTimeZone, 2);
    };
    // The expected zone is timeZoneRows()[1], the row the list picks at index 1.
    const std::string zone1 = rl::timeZoneRows()[1];
    const Case cases[] = {
        {"start time (both times go)",
         &rl::frmStandAlone::cmdDeleteStartTime,
         [&] { user().click(sa().optStartTime); },
         {"07-04-2026", "", "", "07-05-2026", "", ""}},
        {"stop date",
         &rl::frmStandAlone::cmdDeleteStopDate,
         [&] { user().click(sa().optStopDate); },
         {"07-04-2026", "0900", zone1, "", "", ""}},
        {"stop time (its page still open)",
         &rl::frmStandAlone::cmdDeleteStopTime,
         [] {},
         {"07-04-2026", "0900", zone1, "07-05-2026", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        SetUp();
        full();
        c.reach();
        user().click(sa().*c.button);
        EXPECT_EQ(values(), c.expected);
    }
}

// "Don't Change Visit Date/Time" after an entry empties it all and opens "Continue =>".
TEST_F(StandAloneDates, DontChangeEmptiesTheEntry)
{
    startDate({2026, 7, 4});
    startTime("9", "15");
    stopDate({2026, 7, 5});
    user().click(sa().optChangeDateNo);
    // Don't Change empties all six captions and the four hour and minute boxes.
    EXPECT_EQ(values(), Lines(6, ""));
    for (ui::TextBox* b :
         {&sa().txtStartHour, &sa().txtStartMinute, &sa().txtStopHour, &sa().txtStopMinute})
        EXPECT_EQ(b->text(), "") << b->name();
    EXPECT_FALSE(sa().frameDate.visible());
    EXPECT_TRUE(sa().frameProjectStation.seen());
    EXPECT_TRUE(sa().frameChangeDate.seen());
    // Don't Change also turns the stop time off and leaves Save enabled.
    EXPECT_FALSE(sa().optStopTime.enabled());
    EXPECT_TRUE(sa().cmdSave.enabled());
}

}  // namespace
