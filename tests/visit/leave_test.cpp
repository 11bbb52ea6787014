/*
 * Tests what leaving the visit screen does. "Continue =>" (cmdSave) writes the trip, station and
 * visit into the program's document. It then shows the activity screen, or the result screen when
 * the same activity is answered Yes. The quit menu asks before it ends the program. Each test
 * drives the screen through the fixture's pickStation and checkVisit helpers and simulated user
 * actions, then reads the document context and the next screen's captions. KAV files take their
 * own path through cmdKavNext: it keeps a project and station but no trip or visit, and one
 * parameterised suite checks both formats against the same document fields.
 */
#include "VisitFixture.h"
#include "results/WriteSteps.h"

namespace visittest {

TEST_F(VisitScreen, ContinueHandsTheVisitToTheActivityAndResultScreens)
{
    // The stop date seeded here is what the activity screen's trip stop caption is expected to
    // show after saving.
    tp.program.document().context.tripStop = "10-03-2004";  // as the new trip committed it
    // With this mark preset, the activity screen is expected to come up with its field option
    // (optField) selected.
    tp.program.document().typeMarks.field = true;  // the previous activity's type
    // Project row 0, station row 1 is STN-B, a station with one location point, so an accepted
    // visit goes straight to the date question with no location page.
    pickStation(0, 1);
    checkVisit("7");
    // Both dates go through the one calendar: the option clicked just before a pick decides
    // whether it sets the stop date (October 1) or the start date (September 30).
    user.click(s.optChangeDateYes);
    user.click(s.optStopDate);
    user.pickDate(s.VisitStartCalendar, {2004, 10, 1});
    user.click(s.optStartDate);
    user.pickDate(s.VisitStartCalendar, {2004, 9, 30});
    // The output file is opened before saving so the test can check that Continue closes it.
    tp.platform.file1().openAppend("c:\\reedlark\\batchfile\\fall.txt");

    user.click(s.cmdSave);

    auto& activity = tp.program.frmActivity();
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(activity.visible());
    // What the result screen draws and the writers read: the visit's one number.
    EXPECT_EQ(tp.program.document().context.visit, "7");
    EXPECT_EQ(tp.program.document().context.station, "STN-B");
    // The trip ID keeps its trailing blanks as the trip was stored.
    EXPECT_EQ(activity.lblTripId.caption(), "TRIP01         ");
    EXPECT_EQ(activity.lblVisit.caption(), "7");
    EXPECT_EQ(activity.lblTripStartDate.caption(), "09-28-2004");
    EXPECT_EQ(activity.lblTripStopDate.caption(), "10-03-2004");
    EXPECT_EQ(activity.lblVisitStartDate.caption(), "09-30-2004");
    EXPECT_EQ(activity.lblVisitStopDate.caption(), "10-01-2004");
    EXPECT_EQ(activity.lblStationID.caption(), "STN-B");
    // The KAV frame stays hidden for a batch-file visit; the KAV test below expects it drawn.
    EXPECT_FALSE(activity.frameKav.visible());
    EXPECT_TRUE(activity.optField.value());
    // With no activity set beforehand, the new-activity box is drawn for the user to fill.
    EXPECT_TRUE(activity.txtNewActivity.seen());
    // Continue closed the file opened above.
    EXPECT_FALSE(tp.platform.file1().isOpen());

    // Left for the next visit: main page, date frames and "Continue =>" closed.
    EXPECT_FALSE(s.cmdSave.enabled());
    EXPECT_FALSE(s.frameStart.visible());
    // Saving moves on without ending the program; only the quit path ends it.
    EXPECT_FALSE(tp.program.ended());
}

TEST_F(VisitScreen, ContinueWithAnActivityAlreadySetKeepsItAndHandsOnTheChangedVisit)
{
    auto& activity = tp.program.frmActivity();
    // An activity and an older station caption set before the visit, as a previous pass through
    // the activity screen would leave them.
    activity.txtNewActivity.setText("ACT-1");
    activity.lblStationID.setCaption("STN-A");
    pickStation(0, 1);
    checkVisit("7");
    // Keeping the dates is enough to make "Continue =>" usable.
    user.click(s.optChangeDateNo);

    user.click(s.cmdSave);

    EXPECT_TRUE(activity.visible());
    EXPECT_FALSE(s.visible());
    EXPECT_EQ(activity.lblVisit.caption(), "7");
    EXPECT_EQ(activity.lblStationID.caption(), "STN-B");  // the activity goes on at STN-B
    EXPECT_EQ(activity.txtNewActivity.text(), "ACT-1");
    // With an activity already set, "Continue =>" is left enabled, unlike in the first test, where
    // it is disabled after saving.
    EXPECT_TRUE(s.cmdSave.enabled());
}

TEST_F(VisitScreen, SameActivityGoesToTheResultScreenWithItsTypePreset)
{
    // A Yes to the same activity sends Continue to the result screen rather than the activity
    // screen.
    tp.program.document().answers.sameActivity = rl::work::Answer::Yes;
    // The activity as its screen committed it.
    tp.program.document().activity.category = "Routine Sample";
    pickStation(0, 1);
    checkVisit("7");
    user.click(s.optChangeDateNo);

    user.click(s.cmdSave);

    auto& result = tp.program.frmResult();
    EXPECT_TRUE(result.visible());
    EXPECT_FALSE(s.visible());
    // The "Routine Sample" category presets the result screen to the Samples type.
    EXPECT_EQ(result.resultType(), rl::frmResult::ResultType::Samples);
}

TEST_F(VisitScreen, KavRoadSkipsTheVisitAndHandsOnTheProject)
{
    useKav();
    pickStation(0, 1);  // one location point

    // A KAV file offers no visit number box after the station pick.
    EXPECT_FALSE(s.txtVisitNumber.seen());
    ASSERT_TRUE(s.cmdKavNext.usable());
    // With a single point there is no location or date step: the KAV "Next =>" leads straight to
    // Continue.
    user.click(s.cmdKavNext);
    EXPECT_FALSE(s.frameLocation.seen());
    EXPECT_FALSE(s.frameChangeDate.seen());
    // One way on: "Continue =>", until another station is picked.
    EXPECT_TRUE(s.cmdSave.usable());
    EXPECT_FALSE(s.cmdKavNext.usable());
    // A fresh pick in the station grid, here of the same row, puts the way on back on cmdKavNext
    // and takes it from Continue.
    user.pickRow(s.MSHFlexStation, 1);
    EXPECT_TRUE(s.cmdKavNext.usable());
    EXPECT_FALSE(s.cmdSave.usable());
    user.click(s.cmdKavNext);
    // The project ID keeps the grid cell's padding to eight characters.
    EXPECT_EQ(s.visitValues().projectId, "PROJ1   ");
    EXPECT_EQ(s.visitValues().projectName, "River Survey");

    user.click(s.cmdSave);
    auto& activity = tp.program.frmActivity();
    EXPECT_TRUE(activity.frameKav.visible());
    // No visit and no trip are shown for a KAV file.
    EXPECT_EQ(activity.lblVisit.caption(), "");
    EXPECT_EQ(activity.lblTripId.caption(), "");
    // A KAV file has no visits of its own: the results' records carry none.
    EXPECT_EQ(tp.program.document().context.visit, "");
    EXPECT_EQ(activity.lblStationID.caption(), "STN-B");
}

// "Continue =>" keeps what it hands on in the document, where the screens that show it read
// it; a KAV file has no visit, so only its station is kept.
class VisitContext : public VisitScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(VisitContext, ContinueKeepsTheTripStationAndVisitInTheDocument)
{
    // The parameter chooses the format: true runs the KAV path, false the batch-file path.
    const bool kav = GetParam();
    if (kav)
        useKav();
    pickStation(0, 1);
    if (kav) {
        user.click(s.cmdKavNext);
    } else {
        checkVisit("7");
        user.click(s.optChangeDateYes);
        user.click(s.optStartDate);
        user.pickDate(s.VisitStartCalendar, {2004, 9, 30});
    }

    user.click(s.cmdSave);

    const rl::work::ActivityContext& context = tp.program.document().context;
    // The trip ID is kept with its padding for a batch file and stays empty for KAV.
    EXPECT_EQ(context.trip, kav ? "" : "TRIP01         ");
    EXPECT_EQ(context.station, "STN-B");
    EXPECT_EQ(context.stationName, "Birch Pond");
    EXPECT_EQ(context.visit, kav ? "" : "7");
    // Only the batch path picks a start date, so KAV leaves the visit start empty.
    EXPECT_EQ(context.visitStart, kav ? "" : "09-30-2004");
    EXPECT_EQ(tp.program.frmActivity().lblStationName.caption(), "Birch Pond");
}

// The name generator gives the two instances the suffixes "Batch" and "Kav".
INSTANTIATE_TEST_SUITE_P(Formats, VisitContext, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Kav" : "Batch"; });

TEST_F(VisitScreen, KavStationWithSeveralPointsGoesThroughTheLocationStep)
{
    useKav();
    // Station row 0 is STN-A, which has five location points.
    pickStation(0, 0);
    user.click(s.cmdKavNext);
    ASSERT_TRUE(s.frameLocation.seen());
    EXPECT_FALSE(s.cmdSave.usable());
    // On the location step, the point grid's own "Next =>" (cmdAlpNext) replaces cmdKavNext.
    EXPECT_FALSE(s.cmdKavNext.seen()) << "the point's \"Next =>\" is the only one drawn";

    // Row 2 of the point grid is the SAMPLING point 3.
    user.pickRow(s.MSHFlexALP, 2);
    user.click(s.cmdAlpNext);
    // A KAV file has no date question after the point: Continue is usable at once.
    EXPECT_FALSE(s.frameChangeDate.seen());
    EXPECT_TRUE(s.cmdSave.usable());

    // A second station pick forgets the point and waits for the new station's step.
    user.pickRow(s.MSHFlexStation, 1);
    EXPECT_EQ(s.lblALP.caption(), "");
    EXPECT_EQ(s.visitValues().locationTyped, "");
    EXPECT_EQ(tp.program.frmStart().visitValues().locationListed, "");
    EXPECT_FALSE(s.cmdSave.usable());
}

TEST_F(VisitScreen, QuitAsksAndYesClosesFilesAndEnds)
{
    // The quit menu first shows a confirmation frame.
    user.openMenu(s.mnuQuit);
    ASSERT_TRUE(s.frameQuit.seen());
    EXPECT_EQ(s.lblQuit.caption(),
              "Are You Sure You Want To Quit Reedlark?  Data Entered For Previous Activities "
              "Will Still Be Saved.");
    // "No" hides the frame and the program goes on.
    user.click(s.cmdNo);
    EXPECT_FALSE(s.frameQuit.seen());
    EXPECT_FALSE(tp.program.ended());

    // A line is written to an open file before quitting; "Yes" closes it, and the file then holds
    // the line with a CR LF ending.
    tp.platform.file1().openAppend("c:\\reedlark\\batchfile\\fall.txt");
    tp.platform.file1().writeLine("Station ID,STN-A,");
    user.openMenu(s.mnuQuit);
    user.click(s.cmdYes);
    EXPECT_TRUE(tp.program.ended());
    EXPECT_FALSE(tp.platform.file1().isOpen());
    EXPECT_EQ(tp.file("c:\\reedlark\\batchfile\\fall.txt"), "Station ID,STN-A,\r\n");
}

TEST_F(VisitScreen, QuitFromTheDatePageIsSeenBackOnTheMainPage)
{
    // readyForDates leaves the screen at the date question; "Yes" there opens the date page, on
    // which the quit frame is not drawn until cmdClose returns to the main page.
    readyForDates();
    user.click(s.optChangeDateYes);
    user.openMenu(s.mnuQuit);
    EXPECT_FALSE(s.frameQuit.seen());
    user.click(s.cmdClose);
    EXPECT_TRUE(s.frameQuit.seen());
}

}  // namespace visittest
