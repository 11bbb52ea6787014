/*
 * Tests the visit number box. A typed number is checked (cmdVisitCheck, through the fixture's
 * checkVisit) against the visits already stored for the trip and station. A used number brings up
 * the refusal in frameVisit. A new number becomes lblVisitNumber and opens the location page or
 * the date question. The tests also cover the length limit, how retyping or emptying the box
 * undoes an accepted visit, and a failed check query.
 */
#include "VisitFixture.h"

namespace visittest {

TEST_F(VisitScreen, VisitNumberUsedOnThisTripIsRefused)
{
    pickStation(0, 0);
    // Visit 2 is already stored for TRIP01 at STN-A.
    checkVisit("2");

    EXPECT_TRUE(s.frameVisit.seen());
    EXPECT_EQ(s.lblVisitUsed.caption(),
              "Visit number has already been used for the selected combination of station and "
              "trip.  Please enter a different Visit Number");
    EXPECT_EQ(s.lblVisitNumber.caption(), "");
    EXPECT_FALSE(s.frameChangeDate.seen());
    EXPECT_FALSE(s.frameLocation.seen());
    EXPECT_FALSE(s.cmdSave.usable());
    EXPECT_FALSE(s.cmdVisitCheck.usable());
    EXPECT_TRUE(s.txtVisitNumber.hasFocus());

    const auto* q = db.last("tsrstvst");
    ASSERT_NE(q, nullptr);
    // The query takes the trip ID, the station ID and the organisation code padded to eight
    // characters.
    EXPECT_EQ(q->params, (std::vector<std::string>{"TRIP01", "STN-A", "ORGA    "}));
    // The query ties the stored visits to their trip through the trip's internal number.
    EXPECT_NE(q->sql.find("tsrstvst.tsrtrip_is_number = tsrtrip.tsrtrip_is_number"),
              std::string::npos);
}

TEST_F(VisitScreen, VisitNumbersComparedAsTextWithoutBlanks)
{
    struct Case {
        const char* trip;
        const char* typed;
        bool refused;
    } cases[] = {
        {"TRIP01", "1", true},  {"TRIP01", "01", false},  // text, not number
        {"TRIP01", " 1", true},                           // judged without its blanks
        {"TRIP02", "1", false},                          // used at the station on another trip only
        {"TRIP02", "5", true},  {"TRIP09", "1", false},  // a trip with no visits yet
    };
    for (const auto& c : cases) {
        // Setting the trip caption switches the trip between cases; each case picks the station
        // again to start afresh.
        s.lblTripSelect.setCaption(c.trip);
        pickStation(0, 0);
        checkVisit(c.typed);
        EXPECT_EQ(s.frameVisit.seen(), c.refused) << c.trip << " '" << c.typed << "'";
        // An accepted number is shown exactly as typed.
        EXPECT_EQ(s.lblVisitNumber.caption(), c.refused ? "" : c.typed) << c.trip << c.typed;
    }
}

TEST_F(VisitScreen, ClickInTheBoxClearsTheNoticeForANewNumber)
{
    pickStation(0, 0);
    checkVisit("1");
    ASSERT_TRUE(s.frameVisit.seen());

    // A click in the box hides the refusal and empties the box for a new number.
    user.click(s.txtVisitNumber);
    EXPECT_FALSE(s.frameVisit.seen());
    EXPECT_EQ(s.txtVisitNumber.text(), "");

    checkVisit("3");
    EXPECT_FALSE(s.frameVisit.seen());
    EXPECT_EQ(s.lblVisitNumber.caption(), "3");
    // Visit 3 is new at STN-A, whose five points bring up the location page.
    EXPECT_TRUE(s.frameLocation.seen());
}

TEST_F(VisitScreen, NumberRetypedAfterARefusalIsJudgedAfresh)
{
    pickStation(0, 0);
    checkVisit("1");
    ASSERT_TRUE(s.frameVisit.seen());
    // Typing adds to the refused "1" in the box.
    user.type(s.txtVisitNumber, "4");  // "14", without clicking into the box
    user.click(s.cmdVisitCheck);
    EXPECT_FALSE(s.frameVisit.seen());
    EXPECT_EQ(s.lblVisitNumber.caption(), "14");
}

TEST_F(VisitScreen, LocationPageOnlyForTwoOrMorePoints)
{
    struct Case {
        int station;
        bool page;
    } cases[] = {{0, true}, {1, false}, {2, false}};  // five points, one, none
    for (const auto& c : cases) {
        pickStation(0, c.station);
        checkVisit("7");
        EXPECT_EQ(s.frameLocation.seen(), c.page) << c.station;
        EXPECT_EQ(s.frameChangeDate.seen(), !c.page) << c.station;
    }
}

TEST_F(VisitScreen, TypedNumberIsHandedOnUpToThreeCharacters)
{
    pickStation(0, 0);
    user.type(s.txtVisitNumber, "12");
    EXPECT_EQ(s.txtVisitNumber.text(), "12");
    // The box takes at most three characters, so the fourth is dropped.
    user.type(s.txtVisitNumber, "34");  // at most 3 characters
    EXPECT_EQ(s.txtVisitNumber.text(), "123");
    EXPECT_TRUE(s.cmdVisitCheck.usable());
}

TEST_F(VisitScreen, ANumberTypedOverAnAcceptedOneMustBeCheckedAgain)
{
    readyForDates();
    user.click(s.optChangeDateNo);
    EXPECT_TRUE(s.cmdSave.usable());
    s.txtVisitNumber.setFocus();
    // Retyping withdraws the accepted number: Continue and the date question stay away until the
    // check runs again.
    user.retype(s.txtVisitNumber, "2");  // typed over "7" without a click in the box
    EXPECT_EQ(s.lblVisitNumber.caption(), "");
    EXPECT_FALSE(s.cmdSave.enabled());
    EXPECT_FALSE(s.frameChangeDate.seen());
    user.click(s.cmdVisitCheck);
    EXPECT_EQ(s.lblVisitNumber.caption(), "2");
    EXPECT_TRUE(s.frameChangeDate.seen());
}

TEST_F(VisitScreen, EmptyingTheNumberResetsTheVisitButKeepsTypeAndSequence)
{
    pickStation(0, 0);
    checkVisit("3");
    user.pickRow(s.MSHFlexALP, 2);  // SAMPLING 3
    user.click(s.cmdAlpNext);
    user.click(s.optChangeDateYes);
    user.pickDate(s.VisitStartCalendar, {2004, 9, 30});
    user.click(s.optStartTime);
    user.type(s.txtStartHour, "8");
    user.pick(s.lstStartTimeZone, "EST Eastern Standard Time");
    user.click(s.cmdClose);

    // Emptying the box undoes the whole visit set up above.
    user.clear(s.txtVisitNumber);

    // All six visit fields from the fixture's visitFields are emptied.
    EXPECT_EQ(visitFields(), std::vector<std::string>(6, ""));
    EXPECT_EQ(s.lblVisitNumber.caption(), "");
    EXPECT_EQ(s.visitValues().locationTyped, "");
    EXPECT_EQ(s.lblAlpPoint.caption(), "");
    EXPECT_EQ(tp.program.frmStart().visitValues().locationListed, "");
    // The point type and sequence survive; the point's number and the sample location do not.
    EXPECT_EQ(s.lblALP.caption(), "SAMPLING");
    EXPECT_EQ(s.visitValues().sequence, "3");
    EXPECT_FALSE(s.frameLocation.seen());
    EXPECT_FALSE(s.frameChangeDate.seen());
    EXPECT_FALSE(s.frameTimeDateDisplay.seen());
    EXPECT_FALSE(s.cmdSave.usable());
    // Neither date option stays selected.
    EXPECT_FALSE(s.optChangeDateNo.value());
    EXPECT_FALSE(s.optChangeDateYes.value());
}

TEST_F(VisitScreen, FailedVisitCheckAcceptsNothingAndCanBeRetried)
{
    // Station row 1 has one point, so a successful check goes to the date question.
    pickStation(0, 1);
    db.failOn = "FROM tsrstvst";
    checkVisit("7");

    EXPECT_TRUE(s.frameDatabaseError.seen());
    EXPECT_EQ(s.lblVisitNumber.caption(), "");
    EXPECT_FALSE(s.frameChangeDate.seen());
    // The typed number stays in the box for a retry.
    EXPECT_EQ(s.txtVisitNumber.text(), "7");

    db.failOn.clear();
    user.click(s.cmdDatabaseErrorOK);
    // After the message is dismissed, checking again accepts the number.
    user.click(s.cmdVisitCheck);
    EXPECT_EQ(s.lblVisitNumber.caption(), "7");
    EXPECT_TRUE(s.frameChangeDate.seen());
}

}  // namespace visittest
