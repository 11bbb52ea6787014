/*
 * Tests for the visit screen's date and time page, reached once STN-B and visit 7 are accepted and
 * Yes is chosen for changing the date. One calendar, VisitStartCalendar, serves both dates; the
 * option clicked last, optStartDate or optStopDate, decides which date a pick fills, and
 * frameCalendar's caption follows it. Times are built from hour and minute boxes into four-digit
 * captions, with an optional zone from rl::timeZoneRows(). A departure before the arrival raises a
 * date error and makes Save unusable.
 */
#include "VisitFixture.h"
#include "common/TimeEntry.h"

namespace visittest {

class VisitDates : public VisitScreen {
protected:
    // Runs after the VisitScreen constructor, so the database answers and the shown screen are
    // already in place.
    void SetUp() override
    {
        readyForDates();
        user.click(s.optChangeDateYes);
    }
    // The option is clicked before the pick, because the same calendar fills whichever date was
    // chosen last.
    void pickStart(base::Date d)
    {
        user.click(s.optStartDate);
        user.pickDate(s.VisitStartCalendar, d);
    }
    void pickStop(base::Date d)
    {
        user.click(s.optStopDate);
        user.pickDate(s.VisitStartCalendar, d);
    }
};

TEST_F(VisitDates, ChangeDateOpensTheCalendarOnTheArrival)
{
    // Answering Yes swaps the start page for the date page, with the calendar already open.
    EXPECT_FALSE(s.frameStart.seen());
    EXPECT_TRUE(s.frameDate.seen());
    EXPECT_TRUE(s.VisitStartCalendar.seen());
    EXPECT_EQ(s.frameCalendar.caption(), "Visit Start Date");
    EXPECT_EQ(s.lblTripStartDateDisplay.caption(), "09-28-2004");
    // The departure time stays unusable until a departure date exists.
    EXPECT_FALSE(s.optStopTime.usable());  // no departure date yet
    EXPECT_FALSE(s.cmdSave.usable());

    // A pick straight away is the arrival date.
    user.pickDate(s.VisitStartCalendar, {2004, 3, 7});
    // The pick fills the arrival, closes the calendar and makes Save usable.
    EXPECT_EQ(s.lblStartDate.caption(), "03-07-2004");
    EXPECT_EQ(s.lblStopDate.caption(), "");
    EXPECT_TRUE(s.cmdSave.usable());
    EXPECT_FALSE(s.frameCalendar.seen());
    EXPECT_TRUE(s.frameDateTimeOptions.seen());
    EXPECT_TRUE(s.frameTimeDateDisplay.seen());
}

TEST_F(VisitDates, CalendarModeDecidesWhichDateAPickFills)
{
    // A pick fills the departure date, enables the departure time, and turns optStopDate off
    // again.
    pickStop({2004, 10, 1});
    EXPECT_EQ(s.lblStopDate.caption(), "10-01-2004");
    EXPECT_EQ(s.lblStartDate.caption(), "");
    EXPECT_EQ(s.frameCalendar.caption(), "Visit Stop Date");
    EXPECT_TRUE(s.optStopTime.usable());
    EXPECT_FALSE(s.optStopDate.value());

    // Clicking optStartDate first sends this pick to the arrival; the departure picked before is
    // kept.
    pickStart({2004, 9, 30});
    EXPECT_EQ(s.lblStartDate.caption(), "09-30-2004");
    EXPECT_EQ(s.lblStopDate.caption(), "10-01-2004");

    // Reopening a date shows the calendar on the date held.
    user.click(s.optStopDate);
    // Reopening a date moves the calendar to the date already held, not to the last pick.
    EXPECT_EQ(s.VisitStartCalendar.value(), (base::Date{2004, 10, 1}));
    user.click(s.optStartDate);
    EXPECT_EQ(s.VisitStartCalendar.value(), (base::Date{2004, 9, 30}));
}

TEST_F(VisitDates, ArrivalTimeIsPaddedAndTheZoneRowKept)
{
    user.click(s.optStartTime);
    EXPECT_FALSE(s.txtStartMinute.seen());  // hour first
    EXPECT_FALSE(s.lstStartTimeZone.seen());

    // "7" is padded to "07" and the minute is prefilled "00", giving "0700".
    user.type(s.txtStartHour, "7");
    EXPECT_TRUE(s.lblMinuteLabel.seen());  // the minute box comes with its caption
    EXPECT_EQ(s.txtStartMinute.text(), "00");
    EXPECT_EQ(s.lblStartTime.caption(), "0700");
    ASSERT_EQ(s.lstStartTimeZone.items(), rl::timeZoneRows());
    user.type(s.txtStartMinute, "30");  // typed over the prefilled "00"
    EXPECT_EQ(s.lblStartTime.caption(), "0730");

    user.click(s.txtStartMinute);  // a click empties the minute: the time ends in "00"
    EXPECT_EQ(s.lblStartTime.caption(), "0700");
    user.type(s.txtStartMinute, "5");
    EXPECT_EQ(s.lblStartTime.caption(), "0705");

    // The caption keeps the whole row text; timeZoneCode takes the code at its front.
    user.pick(s.lstStartTimeZone, "AK  Alaska Standard Time");
    EXPECT_EQ(s.lblStartTimeZone.caption(), "AK  Alaska Standard Time");
    EXPECT_EQ(rl::timeZoneCode(s.lblStartTimeZone.caption()), "AK");
    // The "< None >" row empties the zone caption.
    user.pick(s.lstStartTimeZone, "< None >");
    EXPECT_EQ(s.lblStartTimeZone.caption(), "");

    // A new hour resets the minute and drops the zone.
    user.pick(s.lstStartTimeZone, "EST Eastern Standard Time");
    user.type(s.txtStartHour, "4");
    // The hour box still holds "7", so typing "4" gives "74" and the caption "7400": the minute
    // goes back to "00" and the zone list loses its pick.
    EXPECT_EQ(s.lblStartTime.caption(), "7400");
    EXPECT_EQ(s.lblStartTimeZone.caption(), "");
    EXPECT_EQ(s.lstStartTimeZone.listIndex(), -1);
}

TEST_F(VisitDates, DepartureTimeAfterADepartureDate)
{
    // The departure time is enabled only after a departure date is picked.
    pickStop({2004, 10, 1});
    user.click(s.optStopTime);
    EXPECT_FALSE(s.lblStopMinuteLabel.seen());  // hour first
    user.type(s.txtStopHour, "16");
    EXPECT_TRUE(s.txtStopMinute.seen());
    EXPECT_TRUE(s.lblStopMinuteLabel.seen());  // the minute box comes with its caption
    // The first backspace deletes one character of the prefilled "00" instead of replacing it, so
    // two are needed before "45".
    user.type(s.txtStopMinute, "\b\b45");
    user.pick(s.lstStopTimeZone, "PDT Pacific Daylight Time");
    EXPECT_EQ(s.lblStopTime.caption(), "1645");
    EXPECT_EQ(s.lblStopTimeZone.caption(), "PDT Pacific Daylight Time");

    // Typed after the arrival date was reopened, the hour still counts.
    pickStart({2004, 9, 30});
    user.click(s.optStopTime);
    user.type(s.txtStopHour, "9");
    // The new hour is padded to "09" and paired with the minute 45 typed earlier.
    EXPECT_EQ(s.lblStopTime.caption(), "0945");
}

// What the other screens ask when a new trip or organization starts: no part of the last
// visit's times is left, seconds included, and no lone minute part is composed afterwards.
TEST_F(VisitDates, ClearVisitTimesLeavesNoPartOfTheLastVisit)
{
    // Both halves are filled, with hours, a minute and a zone, so every part has something to
    // clear.
    pickStart({2004, 9, 30});
    user.click(s.optStartTime);
    user.type(s.txtStartHour, "7");
    user.type(s.txtStartMinute, "\b\b05");
    user.pick(s.lstStartTimeZone, "AK  Alaska Standard Time");
    pickStop({2004, 10, 1});
    user.click(s.optStopTime);
    user.type(s.txtStopHour, "16");

    s.clearVisitTimes();

    // All six display captions are empty afterwards.
    EXPECT_EQ(visitFields(), std::vector<std::string>(6, ""));
    for (const ui::TextBox* t :
         {&s.txtStartHour, &s.txtStartMinute, &s.txtStopHour, &s.txtStopMinute})
        EXPECT_EQ(t->text(), "") << t->name();
    // The zone caption and the departure hour box are hidden as well, not only emptied.
    EXPECT_FALSE(s.lblStartTimeZoneCaption.visible());
    EXPECT_FALSE(s.txtStopHour.visible());
}

TEST_F(VisitDates, ClearButtonsLeaveTimesEmpty)
{
    // Only the departure date is picked, so the arrival date stays empty throughout.
    pickStop({2004, 10, 1});
    user.click(s.optStartTime);
    user.type(s.txtStartHour, "7");
    user.pick(s.lstStartTimeZone, "EST Eastern Standard Time");
    user.click(s.optStopTime);
    user.type(s.txtStopHour, "9");
    user.pick(s.lstStopTimeZone, "EST Eastern Standard Time");

    // Clearing the departure time leaves the arrival's "0700" as it was.
    user.click(s.cmdStopTimeClear);
    EXPECT_EQ(s.lblStopTime.caption(), "");
    EXPECT_EQ(s.lblStopTimeZone.caption(), "");
    EXPECT_EQ(s.lblStartTime.caption(), "0700");

    user.click(s.optStopTime);
    user.type(s.txtStopHour, "9");
    user.click(s.optStartTime);
    user.type(s.txtStartHour, "7");
    user.click(s.cmdClearVisitStartTime);
    // The start date is empty because it was never picked; the departure date survives clearing
    // the arrival time.
    EXPECT_EQ(visitFields(), (std::vector<std::string>{"", "", "", "10-01-2004", "", ""}));
    EXPECT_FALSE(s.optStartTime.value());
}

TEST_F(VisitDates, DeleteStopDateEmptiesTheDeparture)
{
    pickStop({2004, 10, 1});
    user.click(s.optStopTime);
    user.type(s.txtStopHour, "9");
    user.pick(s.lstStopTimeZone, "GMT Greenwich Mean Time");
    user.click(s.optStopDate);
    // Deleting empties the departure date, time and zone together and disables the departure time
    // again.
    user.click(s.cmdDeleteStopDate);

    EXPECT_EQ(s.lblStopDate.caption(), "");
    EXPECT_EQ(s.lblStopTime.caption(), "");
    EXPECT_EQ(s.lblStopTimeZone.caption(), "");
    EXPECT_FALSE(s.optStopTime.enabled());
    EXPECT_FALSE(s.optStopDate.value());

    // The deleted departure no longer takes part in the order check.
    pickStart({2004, 10, 5});
    // 10-05 comes after the deleted 10-01, so an error here would show the old date still being
    // compared.
    EXPECT_FALSE(s.frameDateError.seen());
    EXPECT_TRUE(s.cmdSave.usable());
}

TEST_F(VisitDates, OrderCheckComparesCalendarDates)
{
    struct Case {
        base::Date start, stop;
        bool error;
    } cases[] = {
        {{2004, 9, 30}, {2004, 10, 1}, false},
        {{2004, 10, 2}, {2004, 10, 1}, true},
        {{2004, 12, 31}, {2005, 1, 1}, false},  // year boundary
        {{2004, 10, 1}, {2004, 10, 1}, false},  // same day, whatever the times
    };
    for (const auto& c : cases) {
        // Close, No and Yes reset the page, so no dates from the previous case carry over.
        user.click(s.cmdClose);
        user.click(s.optChangeDateNo);  // leaves no dates
        user.click(s.optChangeDateYes);
        // The departure is picked first, so the order check runs on the arrival pick.
        pickStop(c.stop);
        pickStart(c.start);
        // Dates are compared as calendar dates across month and year, and equal days pass.
        EXPECT_EQ(s.frameDateError.seen(), c.error) << c.start.mmddyyyy();
        EXPECT_EQ(s.cmdSave.usable(), !c.error) << c.start.mmddyyyy();
        if (!c.error)
            continue;
        EXPECT_EQ(s.lblDateError.caption(), "Stop Date is earlier than Start Date, please change");
        EXPECT_TRUE(s.VisitStartCalendar.seen());  // the next pick replaces the arrival
        EXPECT_FALSE(s.frameDateTimeOptions.seen());
        // After an error the calendar stays on the arrival, so this pick replaces the start date
        // and clears the error.
        user.pickDate(s.VisitStartCalendar, {2004, 9, 29});
        EXPECT_FALSE(s.frameDateError.seen());
        EXPECT_TRUE(s.cmdSave.usable());
        EXPECT_EQ(s.lblStartDate.caption(), "09-29-2004");
    }
}

TEST_F(VisitDates, CloseKeepsTheDatesAndDontChangeEmptiesThem)
{
    pickStart({2004, 9, 30});
    user.click(s.optStartTime);
    user.type(s.txtStartHour, "7");
    // Close returns to the start page but keeps the dates and times already entered.
    user.click(s.cmdClose);

    EXPECT_TRUE(s.frameStart.seen());
    EXPECT_TRUE(s.frameChangeDate.seen());
    EXPECT_FALSE(s.frameDate.seen());
    EXPECT_FALSE(s.optChangeDateYes.value());
    EXPECT_EQ(s.lblStartDate.caption(), "09-30-2004");
    EXPECT_EQ(s.lblStartTime.caption(), "0700");

    // A date set on the calendar by code is overridden when the page reopens on the held start
    // date.
    s.VisitStartCalendar.setValue({2004, 1, 1});
    user.click(s.optChangeDateYes);
    EXPECT_EQ(s.VisitStartCalendar.value(), (base::Date{2004, 9, 30}));
    user.click(s.cmdClose);

    // No empties all six captions and still leaves Save usable.
    user.click(s.optChangeDateNo);
    EXPECT_EQ(visitFields(), std::vector<std::string>(6, ""));
    EXPECT_TRUE(s.cmdSave.usable());
    EXPECT_TRUE(s.optChangeDateNo.value());
    EXPECT_FALSE(s.optStopTime.enabled());
}

// The departure's page closes when the screen is shown while the document says the connected
// visit's lines are in the file and the visit goes on; elsewhere it stays as the person left it.
TEST_F(VisitDates, TheDeparturePageClosesOnceTheVisitsLinesAreInTheFile)
{
    using rl::work::Answer;
    // Only the first case, a connected batch visit that goes on, expects the page to close.
    const rl::work::Format batch{.batch = true}, kav{.kav = true, .saveKav = true};
    const Answer yes = Answer::Yes, no = Answer::No, none = Answer::Unanswered;
    const struct {
        const char* what;
        rl::work::Format format;
        bool standAlone;
        Answer moreData, sameVisit;
        bool closes;
    } cases[] = {
        {"the same visit goes on", batch, false, yes, yes, true},
        {"a new visit", batch, false, yes, no, false},
        {"the file's first visit", batch, false, none, none, false},
        {"a KAV file has no visit lines", kav, false, yes, yes, false},
        {"a stand-alone visit's lines", batch, true, yes, yes, false},
    };
    for (const auto& c : cases) {
        // Each case reopens the departure time, so frameStopDate is visible before the document
        // changes.
        pickStop({2004, 10, 1});
        user.click(s.optStopTime);
        ASSERT_TRUE(s.frameStopDate.visible()) << c.what;
        rl::work::Document& d = tp.program.document();
        d.format = c.format;
        d.mode = c.standAlone ? rl::work::Mode::StandAlone : rl::work::Mode::Connected;
        d.answers = {.sameVisit = c.sameVisit, .moreData = c.moreData};
        // The page is decided when the screen is shown, from the document state set just above.
        s.show();
        EXPECT_EQ(s.frameStopDate.visible(), !c.closes) << c.what;
    }
}

}  // namespace visittest
