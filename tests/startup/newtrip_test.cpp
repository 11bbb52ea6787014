/*
 * Exercises the new-trip screen from its project page through the date, time and description
 * pages, using a TestProgram and its simulated user. The NewTrip fixture fills the screen as the
 * trip-ID step would leave it. Picking moves projects between the available and selected lists,
 * and the date button hands the selection to the visit, project and stand-alone screens through
 * the document. NewTripDates starts one step further on, at the date and time options. There,
 * options stay disabled until the start date or start time they depend on is set.
 */
#include <gtest/gtest.h>

#include "context/AllScreens.h"
#include "reset/ResetAllScreens.h"
#include "support/TestProgram.h"

namespace {

// The new-trip screen as the trip-ID step leaves it: organization, trip ID and the
// organization's projects in the available list, the project page shown.
class NewTrip : public ::testing::Test {
protected:
    // Sets the captions and lists directly instead of going through the earlier steps.
    NewTrip()
    {
        trip.lblTripId.setCaption("T2026-07");
        trip.lblOrgID.setCaption("RIVERBRD");
        // Each item is an eight-character padded project ID, two TABs and the name. They are added
        // out of order so the tests can show the list sorting them.
        for (const char* item : {"UPPER   \t\tUpper Reedwater Survey",
                                 "LAKE01  \t\tLake Monitoring", "BIO     \t\tBiological Index"})
            trip.lstTripProjects.addItem(item);
        trip.frameProject.setVisible(true);
        trip.show();
    }
    // Selects the start-date option first so the calendar pick is stored as the start date.
    void pickStartDate(base::Date d)
    {
        tp.user.click(trip.optStartDate);
        tp.user.pickDate(trip.Calendar1, d);
    }
    void acceptStartTime(const std::string& hour, const std::string& minute,
                         const std::string& zone)
    {
        tp.user.click(trip.optStartTime);
        tp.user.type(trip.txtStartHour, hour);
        // An empty minute skips the retype, so the "00" filled in after the hour is kept.
        if (!minute.empty())
            tp.user.retype(trip.txtStartMinute, minute);
        tp.user.pick(trip.lstTimeZone, zone);
        tp.user.click(trip.cmdTimeAccept);
    }

    // Declared before trip, so the program exists when the reference below is bound.
    test::TestProgram tp;
    rl::frmNewTrip& trip = tp.program.frmNewTrip();
};

TEST_F(NewTrip, ProjectsMoveBothWaysInSortedOrder)
{
    // The date button stays off while no project is selected.
    EXPECT_FALSE(trip.cmdTripDate.enabled());
    // Added last, BIO is still first because the list sorts.
    EXPECT_EQ(trip.lstTripProjects.list(0), "BIO     \t\tBiological Index");
    // Picking in the available list moves the item to the selected list, which is also kept
    // sorted.
    tp.user.pick(trip.lstTripProjects, "UPPER   \t\tUpper Reedwater Survey");
    tp.user.pick(trip.lstTripProjects, "BIO     \t\tBiological Index");
    // The ID label takes the text before the TABs without its padding, and the name label takes
    // the rest.
    EXPECT_EQ(trip.lblTripProjectID.caption(), "BIO");
    EXPECT_EQ(trip.lblProjectName.caption(), "\t\tBiological Index");  // the name keeps its TABs
    EXPECT_EQ(trip.lstTripProjects.items(),
              (std::vector<std::string>{"LAKE01  \t\tLake Monitoring"}));
    EXPECT_EQ(trip.lstSelectedTripProjects.items(),
              (std::vector<std::string>{"BIO     \t\tBiological Index",
                                        "UPPER   \t\tUpper Reedwater Survey"}));
    EXPECT_TRUE(trip.cmdTripDate.enabled());

    // Delete stays off until an item in the selected list is picked.
    EXPECT_FALSE(trip.cmdDelete.enabled());
    tp.user.pick(trip.lstSelectedTripProjects, "UPPER   \t\tUpper Reedwater Survey");
    // The deleted project returns to the available list in sorted place, and the delete label and
    // button are reset.
    tp.user.click(trip.cmdDelete);
    EXPECT_EQ(trip.lstTripProjects.items(),
              (std::vector<std::string>{"LAKE01  \t\tLake Monitoring",
                                        "UPPER   \t\tUpper Reedwater Survey"}));
    EXPECT_FALSE(trip.cmdDelete.enabled());
    EXPECT_EQ(trip.lblTripProjectDelete.caption(), "");
    // One project is still selected, so the date button stays on.
    EXPECT_TRUE(trip.cmdTripDate.enabled());

    tp.user.pick(trip.lstSelectedTripProjects, "BIO     \t\tBiological Index");
    tp.user.click(trip.cmdDelete);
    EXPECT_EQ(trip.lstSelectedTripProjects.listCount(), 0);
    // Emptying the selected list turns the date button off again.
    EXPECT_FALSE(trip.cmdTripDate.enabled());
}

TEST_F(NewTrip, StandAloneDeleteReturnsTheWholeLine)
{
    // In stand-alone mode a project line is organization, project ID and name separated by spaces.
    tp.program.frmLogon().chkStandAlone.setValue(1);
    trip.lstTripProjects.clear();
    const std::string line = "RIVERBRD UPPER     Upper Reedwater Survey";
    trip.lstTripProjects.addItem(line);
    tp.user.pick(trip.lstTripProjects, line);
    // Here the ID is the second word of the line.
    EXPECT_EQ(trip.lblTripProjectID.caption(), "UPPER");
    tp.user.pick(trip.lstSelectedTripProjects, line);
    EXPECT_EQ(trip.lblTripProjectDelete.caption(), "UPPER");
    tp.user.click(trip.cmdDelete);
    // Delete puts back the whole original line, not just the ID.
    EXPECT_EQ(trip.lstTripProjects.items(), (std::vector<std::string>{line}));
    EXPECT_EQ(trip.lstSelectedTripProjects.listCount(), 0);
}

TEST_F(NewTrip, ChosenProjectsGoToTheVisitProjectAndStandAloneLists)
{
    tp.user.pick(trip.lstTripProjects, "LAKE01  \t\tLake Monitoring");
    tp.user.pick(trip.lstTripProjects, "BIO     \t\tBiological Index");
    // An item from an earlier trip, which the date button must replace.
    tp.program.frmStart().lstProjects.addItem("OLD     \t\tFrom an earlier trip");
    tp.user.click(trip.cmdTripDate);
    const std::vector<std::string> chosen = {"BIO     \t\tBiological Index",
                                             "LAKE01  \t\tLake Monitoring"};
    // Both lists get exactly the chosen projects in sorted order, and the old item is gone.
    EXPECT_EQ(tp.program.frmStart().lstProjects.items(), chosen);
    EXPECT_EQ(tp.program.frmProject().lstProjects.items(), chosen);
    // The stand-alone set-up takes them from the document as it opens on its project page.
    EXPECT_EQ(tp.program.document().newTrip.projects, chosen);
    tp.program.frmStandAlone().openForTripProjects();
    EXPECT_EQ(tp.program.frmStandAlone().lstProject.items(), chosen);
    // The project page gives way to the date and time options.
    EXPECT_FALSE(trip.frameProject.seen());
    EXPECT_TRUE(trip.frameDateTimeOptions.seen());
    // Only the start date can be entered first.
    EXPECT_TRUE(trip.optStartDate.usable());
    for (ui::Control* c :
         {static_cast<ui::Control*>(&trip.optStartTime),
          static_cast<ui::Control*>(&trip.optStopDate),
          static_cast<ui::Control*>(&trip.optStopTime), static_cast<ui::Control*>(&trip.cmdOption)})
        EXPECT_FALSE(c->usable()) << c->name();
}

// A later trip of the run opens on its own projects: the last trip's pick offers no way on.
TEST_F(NewTrip, ALaterTripWaitsForItsOwnProject)
{
    tp.user.pick(trip.lstTripProjects, "LAKE01  \t\tLake Monitoring");
    tp.user.click(trip.cmdTripDate);
    rl::work::Document& doc = tp.program.document();
    doc.typedTrip = "T2026-08";
    // Opening for the new stand-alone trip empties the selected list, so the previous trip's pick
    // does not count.
    trip.openForStandAloneTrip(doc, {"RIVERBRD UPPER     Upper Reedwater Survey"});
    EXPECT_TRUE(trip.frameProject.seen());
    EXPECT_EQ(trip.lstSelectedTripProjects.listCount(), 0);
    EXPECT_FALSE(trip.cmdTripDate.usable());
    // Picking by index 0 selects the first available project.
    tp.user.pick(trip.lstTripProjects, 0);
    EXPECT_TRUE(trip.cmdTripDate.usable());
}

class NewTripDates : public NewTrip {
protected:
    NewTripDates()
    {
        // Choosing one project and pressing the date button leaves each test on the date and time
        // options.
        tp.user.pick(trip.lstTripProjects, "LAKE01  \t\tLake Monitoring");
        tp.user.click(trip.cmdTripDate);
    }
};

TEST_F(NewTripDates, DatesAreStoredAsPickedWithoutOrderCheck)
{
    EXPECT_EQ(trip.Calendar1.value(), (base::Date{2026, 12, 12}));  // today when loaded
    // Picked dates show as two-digit month, two-digit day and four-digit year, and frameDates'
    // caption names which date the calendar sets.
    pickStartDate({2004, 3, 10});
    EXPECT_EQ(trip.frameDates.caption(), "New Trip Start Date");
    EXPECT_TRUE(trip.frameDateDisplay.seen());
    EXPECT_EQ(trip.lblNewTripStartDate.caption(), "03-10-2004");
    EXPECT_TRUE(trip.cmdOption.enabled());
    EXPECT_TRUE(trip.optStartTime.enabled());
    // The stop time stays off until a start time is accepted.
    EXPECT_FALSE(trip.optStopTime.enabled());
    tp.user.click(trip.optStopDate);
    EXPECT_EQ(trip.frameDates.caption(), "New Trip Stop Date");
    // A stop date earlier than the start date is stored without complaint and leaves the start
    // date as it was.
    tp.user.pickDate(trip.Calendar1, {2004, 3, 9});
    EXPECT_EQ(trip.lblNewTripStopDate.caption(), "03-09-2004");
    EXPECT_EQ(trip.lblNewTripStartDate.caption(), "03-10-2004");
    EXPECT_FALSE(trip.optStopTime.enabled());  // no start time yet
}

TEST_F(NewTripDates, StartTimeIsPaddedAndNeedsAZoneChoice)
{
    pickStartDate({2026, 7, 1});
    // Choosing the start-time option disables the way on until the time is accepted.
    tp.user.click(trip.optStartTime);
    EXPECT_FALSE(trip.cmdOption.enabled());
    EXPECT_TRUE(trip.txtStartHour.hasFocus());
    EXPECT_FALSE(trip.lstTimeZone.seen());
    tp.user.type(trip.txtStartHour, "7");
    // Typing an hour fills the minute with "00" and brings up the zone list, but Accept waits for
    // a zone.
    EXPECT_EQ(trip.txtStartMinute.text(), "00");
    EXPECT_TRUE(trip.lstTimeZone.seen());
    EXPECT_TRUE(trip.lblTimeZone.seen());
    EXPECT_FALSE(trip.cmdTimeAccept.enabled());
    tp.user.retype(trip.txtStartMinute, "5");
    // The "7" already in the box is kept and only one of the two nines fits, giving "79".
    tp.user.type(trip.txtStartHour, "99");  // a start box takes two characters at most
    EXPECT_EQ(trip.txtStartHour.text(), "79");
    tp.user.retype(trip.txtStartHour, "7");
    // The zone code shown later is the first word of the picked line.
    tp.user.pick(trip.lstTimeZone, "AK  Alaska Standard Time");
    EXPECT_TRUE(trip.startZoneChosen());
    tp.user.click(trip.cmdTimeAccept);
    // Accept pads both boxes to two digits and joins them into the time label.
    EXPECT_EQ(trip.txtStartHour.text(), "07");
    EXPECT_EQ(trip.txtStartMinute.text(), "05");
    EXPECT_EQ(trip.lblNewTripStartTime.caption(), "0705");
    EXPECT_EQ(trip.lblNewTripStartTimeZone.caption(), "AK");
    EXPECT_TRUE(trip.cmdOption.enabled());
    EXPECT_TRUE(trip.optStopTime.enabled());

    // Emptying the hour drops the accepted zone but keeps the accepted time.
    tp.user.clear(trip.txtStartHour);
    EXPECT_EQ(trip.lblNewTripStartTimeZone.caption(), "");
    EXPECT_EQ(trip.lblNewTripStartTime.caption(), "0705");
    EXPECT_FALSE(trip.cmdTimeAccept.enabled());
}

TEST_F(NewTripDates, NoZoneIsAChoiceWithAnEmptyCode)
{
    pickStartDate({2026, 7, 1});
    // "< None >" counts as a zone choice and leaves the zone label empty.
    acceptStartTime("14", "30", "< None >");
    EXPECT_EQ(trip.lblNewTripStartTime.caption(), "1430");
    EXPECT_EQ(trip.lblNewTripStartTimeZone.caption(), "");
    EXPECT_TRUE(trip.startZoneChosen());
}

TEST_F(NewTripDates, TheResetBetweenFilesLeavesNoStartZoneChosen)
{
    pickStartDate({2026, 7, 1});
    tp.user.click(trip.optStartTime);
    tp.user.type(trip.txtStartHour, "7");
    tp.user.clear(trip.txtStartHour);
    // The zone list stays up without an hour; a pick there still counts as a choice.
    tp.user.pick(trip.lstTimeZone, "EST Eastern Standard Time");
    ASSERT_TRUE(trip.startZoneChosen());

    // The NB reset between files must clear the zone-chosen flag too.
    rl::ResetAllScreens(tp.program, rl::ResetVariant::NB);
    EXPECT_FALSE(trip.startZoneChosen());
    // The next trip's time needs its own zone before it can be accepted.
    trip.show();
    // An hour alone is not enough now, because the earlier choice no longer enables Accept.
    tp.user.type(trip.txtStartHour, "9");
    EXPECT_FALSE(trip.cmdTimeAccept.enabled());
}

TEST_F(NewTripDates, StopTimeHasNoLengthLimitAndCancelClears)
{
    pickStartDate({2026, 7, 1});
    acceptStartTime("8", "", "EST Eastern Standard Time");
    // The empty minute kept its automatic "00".
    EXPECT_EQ(trip.lblNewTripStartTime.caption(), "0800");
    tp.user.click(trip.optStopTime);
    // Unlike the start boxes, the stop hour takes all three characters, so the joined time has
    // five digits.
    tp.user.type(trip.txtStopHour, "123");
    EXPECT_EQ(trip.txtStopMinute.text(), "00");
    tp.user.retype(trip.txtStopMinute, "45");
    tp.user.pick(trip.lstStopTimeZone, "EDT Eastern Daylight Time");
    tp.user.click(trip.cmdStopTime);
    EXPECT_EQ(trip.lblNewTripStopTime.caption(), "12345");
    EXPECT_EQ(trip.lblNewTripStopTimeZone.caption(), "EDT");

    // Cancelling the start time also drops the accepted stop time; the stop boxes keep their text.
    tp.user.click(trip.optStartTime);
    tp.user.click(trip.cmdStartTimeClear);
    EXPECT_EQ(trip.lblNewTripStartTime.caption(), "");
    EXPECT_EQ(trip.lblNewTripStopTime.caption(), "");
    EXPECT_EQ(trip.lblNewTripStopTimeZone.caption(), "");
    EXPECT_EQ(trip.txtStopHour.text(), "123");
    EXPECT_EQ(trip.txtStartHour.text(), "");
    EXPECT_EQ(trip.txtStartMinute.text(), "");
    // The stop-time option locks again and the start-date option and time frame are cleared, while
    // the way on stays available.
    EXPECT_FALSE(trip.optStopTime.enabled());
    EXPECT_FALSE(trip.optStartDate.value());
    EXPECT_FALSE(trip.frameTime.seen());
    EXPECT_TRUE(trip.cmdOption.enabled());
}

TEST_F(NewTripDates, DescriptionPageAndTheWayOn)
{
    pickStartDate({2026, 7, 1});
    tp.user.click(trip.cmdOption);
    EXPECT_TRUE(trip.frameTripDescription.seen());
    EXPECT_TRUE(trip.txtTripName.hasFocus());
    tp.user.type(trip.txtTripName, "Summer survey");
    // The trip name is copied into the document's context as it is typed.
    EXPECT_EQ(tp.program.document().context.tripName, "Summer survey");
    tp.user.type(trip.txtTripLeader, std::string(40, 'L'));
    // The leader box keeps only the first 30 of the 40 characters typed.
    EXPECT_EQ(trip.txtTripLeader.text().size(), 30u);
    EXPECT_FALSE(trip.cmdContinue.enabled());
    tp.user.click(trip.cmdTripContinue);  // no box is required
    EXPECT_TRUE(trip.cmdContinue.enabled());
    // The back buttons step through the pages in reverse, and the project selection survives the
    // trip back.
    tp.user.click(trip.cmdTripDescriptionBack);
    EXPECT_TRUE(trip.frameDateTime.seen());
    tp.user.click(trip.cmdBack);
    EXPECT_TRUE(trip.frameProject.seen());
    EXPECT_EQ(trip.lstSelectedTripProjects.items(),
              (std::vector<std::string>{"LAKE01  \t\tLake Monitoring"}));
}

}  // namespace
