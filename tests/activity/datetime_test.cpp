/*
 * Checks the activity's start and stop date and time options once the fixture has typed a field
 * activity, passed Next and picked a start date of June 3 2026. Every test starts with that date
 * held, so the time options are enabled and "Continue =>" is offered. Hours are typed with minutes
 * defaulting to "00". A typed time holds back "Continue =>" until a zone is picked or "< None >"
 * is chosen.
 */
#include "ActivityFixture.h"

namespace {

using test::ActivityTest;

class DateTimeTest : public ActivityTest {
protected:
    DateTimeTest() { describeWithDate("A1", false, "Routine Msr/Obs", "Water"); }
};

TEST_F(DateTimeTest, AStartDatePickedOpensTheTimeOptionsAndContinue)
{
    // The date label reads month-day-year, so June 3 2026 shows as 06-03-2026.
    EXPECT_EQ(act().lblActStartDate.caption(), "06-03-2026");
    EXPECT_TRUE(act().frameActTimeDateDisplay.seen());
    EXPECT_TRUE(act().optStartTime.enabled());
    EXPECT_TRUE(act().optStopDate.enabled());
    EXPECT_FALSE(act().optStopTime.enabled()) << "no stop date yet";
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
}

TEST_F(DateTimeTest, StartTimeWithZone)
{
    user().click(act().optStartTime);
    user().type(act().txtActStartHour, "7");
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled()) << "a time waits for its zone";
    EXPECT_EQ(act().txtActStartMinute.text(), "00");
    // Clicking into the minutes commits the hour and the default minutes to the label: 7 and 00
    // give 0700.
    user().click(act().txtActStartMinute);
    EXPECT_EQ(act().lblActStartTime.caption(), "0700");
    user().type(act().txtActStartMinute, "5");
    EXPECT_EQ(act().lblActStartTime.caption(), "0705");
    user().pick(act().lstActStartTimeZone, "AK  Alaska Standard Time");
    EXPECT_EQ(act().lblActStartTimeZone.caption(), "AK  Alaska Standard Time");
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());

    // Asking the start time again keeps "Continue =>" while the old zone is held.
    user().click(act().optStopDate);
    user().click(act().optStartTime);
    // Asking for the start time again empties the zone label, but "Continue =>" stays until a new
    // hour is typed.
    EXPECT_EQ(act().lblActStartTimeZone.caption(), "");
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
    user().type(act().txtActStartHour, "14");
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled());
    user().pick(act().lstActStartTimeZone, "< None >");
    EXPECT_EQ(act().lblActStartTimeZone.caption(), "");
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
}

TEST_F(DateTimeTest, StopDateAndALongStopTime)
{
    user().click(act().optStopDate);
    EXPECT_EQ(act().frameCalendar.caption(), "Select Activity Stop Date");
    EXPECT_EQ(act().calActivity.value(), (base::Date{2026, 6, 3}))
        << "the calendar opens on the start date";
    // June 1 falls before the June 3 start, yet the stop date is kept as entered.
    user().pickDate(act().calActivity, base::Date{2026, 6, 1});
    EXPECT_EQ(act().lblActStopDate.caption(), "06-01-2026")
        << "an earlier stop is taken as entered";
    EXPECT_EQ(act().lblActStartDate.caption(), "06-03-2026");
    user().click(act().optStopTime);
    // A three-digit hour is not trimmed: 123 followed by the default 00 gives 12300.
    user().type(act().txtActStopHour, "123");
    EXPECT_EQ(act().lblActStopTime.caption(), "12300");
    user().pick(act().lstActStopTimeZone, "EST Eastern Standard Time");
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());

    user().click(act().cmdClearStopTime);
    EXPECT_EQ(act().lblActStopTime.caption(), "");
    EXPECT_EQ(act().lblActStopTimeZone.caption(), "");
    user().click(act().optStopDate);
    // The stop date option must be selected again before its clear button is used, and with no
    // stop date the stop time option becomes disabled.
    user().click(act().cmdClearStopDate);
    EXPECT_EQ(act().lblActStopDate.caption(), "");
    EXPECT_FALSE(act().optStopTime.enabled());
}

TEST_F(DateTimeTest, ClearingTheStartTimeClearsBothTimes)
{
    user().click(act().optStartTime);
    user().type(act().txtActStartHour, "08");
    user().pick(act().lstActStartTimeZone, "PST Pacific Standard Time");
    user().click(act().optStopDate);
    user().pickDate(act().calActivity, base::Date{2026, 6, 4});
    user().click(act().optStopTime);
    user().type(act().txtActStopHour, "17");
    user().pick(act().lstActStopTimeZone, "PST Pacific Standard Time");

    user().click(act().optStartTime);
    user().click(act().cmdClearStartTime);
    // Loops over pointers so that the failure message names the label that kept a caption.
    for (const auto* l : {&act().lblActStartTime, &act().lblActStartTimeZone, &act().lblActStopTime,
                          &act().lblActStopTimeZone})
        EXPECT_EQ(l->caption(), "") << l->name();
    EXPECT_FALSE(act().optStopTime.enabled());
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled()) << "a start date is held";
}

TEST_F(ActivityTest, AHabitatAssessmentNeedsNoMediumToContinue)
{
    describe("H1", false, "Routine Habitat Assessment", "");
    user().click(act().cmdOK);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
}

TEST_F(ActivityTest, WithoutAnIdADatePickOffersNoContinue)
{
    describe("A1", false, "Routine Msr/Obs", "Water");
    user().click(act().cmdOK);
    // The ID is cleared after Next, so picking a date must not enable "Continue =>".
    user().clear(act().txtNewActivity);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled());
}

}  // namespace
