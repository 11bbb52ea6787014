/*
 * Exercises the trip step that follows an organization pick on a new batch file. The user either
 * picks an existing trip from the database or types a new trip ID and defines it on the new-trip
 * screen, then moves on to the visit screen. The Trip fixture reaches the trip options in SetUp,
 * and typeNewTrip and defineTrip walk the new-trip path up to its last page. Setting db.failOn to
 * a query's FROM clause makes that query fail, which checks that each step stays where it was.
 * TripInDocument checks the document's trip context for each way of choosing, and the last two
 * tests cover the stand-alone return and rl::tripStartDate.
 */
#include "StartupFixture.h"
#include "startup/TripText.h"

namespace test {
namespace {

// A new batch file with the organization picked: the trip options are showing.
class Trip : public StartupFixture {
protected:
    void SetUp() override
    {
        startConnected();
        newFile(logon().mnuNewBatch, "june");
        user.click(logon().cmdFormatNext);
        // In the fixture's data, 21NC01 has two existing trips and 31ISWC has none.
        pickOrganization("21NC01");
    }
    void pickOrganization(const std::string& id)
    {
        user.pickRow(logon().MSHFlexOrganization, orgRow(id));
    }
    void typeNewTrip(const std::string& id)
    {
        user.click(logon().chkNewTrip);
        user.type(logon().txtTrip, id);
        // chkNewTrip shows the ID box. cmdTripAccept checks the ID against the existing trips and,
        // if it is new, opens the new-trip screen.
        user.click(logon().cmdTripAccept);
    }
    // Through the new-trip screen's pages to "Next =>", with one project and a start date.
    void defineTrip()
    {
        auto& t = newTrip();
        // A list line is the padded project code, two tabs and then the name.
        user.pick(t.lstTripProjects, "LAKES   \t\tLake Monitoring");
        user.click(t.cmdTripDate);
        user.click(t.optStartDate);
        // Start date 2026-07-03, which the visit screen later shows as 07-03-2026.
        user.pickDate(t.Calendar1, base::Date{2026, 7, 3});
        user.click(t.cmdOption);
        user.type(t.txtTripName, "Summer lakes");
        user.click(t.cmdTripContinue);
    }
    rl::frmNewTrip& newTrip() { return tp.program.frmNewTrip(); }
};

TEST_F(Trip, AnExistingTripIsListedPickedAndCarriedToTheVisitScreen)
{
    auto& f = logon();
    auto& s = start();
    s.txtVisitNumber.setText("7");
    // Next stays disabled until one of the two trip options is checked.
    EXPECT_FALSE(f.cmdOrgNext.enabled());
    user.click(f.chkExistingTrip);
    user.click(f.cmdOrgNext);

    EXPECT_FALSE(f.frameTrip.visible());
    EXPECT_TRUE(f.FrameExistingTrip.seen());
    EXPECT_FALSE(f.frameNoTrip.visible());
    EXPECT_FALSE(f.cmdTripNext.enabled());
    // The trip list is queried with the padded organization id as its only parameter.
    EXPECT_EQ(db.calls.back().params, std::vector<std::string>{"21NC01  "});
    auto& grid = f.MSHFlexExistingTrip;
    ASSERT_EQ(grid.rows(), 2);
    // As the database keeps them, unsorted.
    EXPECT_EQ(grid.textMatrix(0, 0), "SUMMER-24");
    EXPECT_EQ(grid.textMatrix(1, 0), "SPRING-24");
    EXPECT_EQ(grid.textMatrix(0, 2), "2024-07-08");
    EXPECT_EQ(grid.textMatrix(0, 3), "302");
    EXPECT_EQ(grid.colWidth(0), 1300);
    EXPECT_EQ(grid.colWidth(1), 4000);
    EXPECT_EQ(grid.colWidth(2), 1300);

    user.pickRow(grid, 0);
    EXPECT_EQ(f.lblTripSelect.caption(), "SUMMER-24");
    // This label keeps the name's trailing spaces; the start screen's copy below has them trimmed.
    EXPECT_EQ(f.lblTripSelectName.caption(), "Summer lakes  ");
    EXPECT_EQ(f.lblTripNumber.caption(), "302");
    ASSERT_TRUE(f.cmdTripNext.usable());

    // Leftovers from another trip, which the move to the visit screen must clear.
    s.lstProjects.addItem("OLDPROJ \t\tA project of another trip");
    s.lblStartDate.setCaption("06-01-2026");
    // What an earlier visit left: the main page hidden on the way to its activity.
    s.frameStart.setVisible(false);
    user.click(f.cmdTripNext);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(s.frameStart.seen());
    EXPECT_EQ(s.lblTripSelect.caption(), "SUMMER-24");
    EXPECT_EQ(s.lblTripSelectName.caption(), "Summer lakes");
    EXPECT_EQ(s.MSHFlexStation.colWidth(1), 3800);
    // The trip number goes into the document, and the database date 2024-07-08 is shown month
    // first.
    EXPECT_EQ(tp.program.document().context.tripNumber, "302");
    EXPECT_EQ(s.lblTripStartDate.caption(), "07-08-2024");
    // The trip-projects query takes the organization id twice and then the trip number. Only LAKES
    // belongs to trip 302.
    EXPECT_EQ(db.calls.back().params, (std::vector<std::string>{"21NC01  ", "21NC01  ", "302"}));
    EXPECT_EQ(db.calls.back().connection.connect, "DSN=halven");
    ASSERT_EQ(s.MSHFlexProjects.rows(), 1);
    EXPECT_EQ(s.MSHFlexProjects.textMatrix(0, 0), "LAKES   ");
    EXPECT_TRUE(s.MSHFlexProjects.seen());
    EXPECT_EQ(s.lstProjects.listCount(), 0);
    EXPECT_FALSE(s.lstProjects.visible());
    EXPECT_EQ(s.lblStartDate.caption(), "");
    // The visit screen draws the trip's first visit as it opens: no number typed earlier.
    EXPECT_EQ(s.txtVisitNumber.text(), "");
    EXPECT_FALSE(s.txtVisitNumber.visible());
    EXPECT_FALSE(s.cmdVisitCheck.enabled());
    EXPECT_TRUE(s.lblStationIDSelect.visible());
    EXPECT_EQ(s.visitValues().stationNumber, "");
    EXPECT_FALSE(s.cmdSave.enabled());
}

TEST_F(Trip, AnOrganizationWithoutTripsSaysSoAndLeavesOnlyANewTrip)
{
    auto& f = logon();
    user.click(f.cmdOrgBack);
    // 31ISWC has no trips, so the list step shows frameNoTrip and keeps the options on screen with
    // Next disabled.
    pickOrganization("31ISWC");
    user.click(f.chkExistingTrip);
    user.click(f.cmdOrgNext);
    EXPECT_TRUE(f.frameNoTrip.seen());
    EXPECT_EQ(f.lblNoTrip.caption(),
              "There Are No Existing Trips For The Selected Organization.  Use 'Create New Trip' "
              "To Continue.");
    EXPECT_FALSE(f.FrameExistingTrip.visible());
    EXPECT_TRUE(f.frameTrip.seen());
    EXPECT_FALSE(f.cmdOrgNext.enabled());

    // Checking new trip clears the existing option and makes the ID box usable.
    user.click(f.chkNewTrip);
    EXPECT_EQ(f.chkExistingTrip.value(), 0);
    EXPECT_TRUE(f.txtTrip.usable());
}

TEST_F(Trip, BackForgetsThePickAndTheListIsAskedAfresh)
{
    auto& f = logon();
    user.click(f.chkExistingTrip);
    user.click(f.cmdOrgNext);
    user.pickRow(f.MSHFlexExistingTrip, 1);
    user.click(f.cmdTripBack);
    EXPECT_EQ(f.lblTripSelect.caption(), "");
    EXPECT_EQ(f.lblTripSelectName.caption(), "");
    EXPECT_EQ(f.lblTripNumber.caption(), "");
    EXPECT_TRUE(f.frameTrip.seen());
    EXPECT_FALSE(f.FrameExistingTrip.visible());
    EXPECT_EQ(f.chkExistingTrip.value(), 0);
    EXPECT_EQ(f.chkNewTrip.value(), 0);
    EXPECT_FALSE(f.cmdOrgNext.enabled());
    EXPECT_FALSE(f.cmdTripAccept.enabled());

    // The list is queried again on each Next rather than reused, which adds exactly one call.
    const std::size_t asked = db.calls.size();
    user.click(f.chkExistingTrip);
    user.click(f.cmdOrgNext);
    EXPECT_EQ(db.calls.size(), asked + 1);
    EXPECT_FALSE(f.cmdTripNext.enabled());
}

TEST_F(Trip, TheTwoOptionsExcludeEachOtherAndMayBothBeOff)
{
    auto& f = logon();
    user.click(f.chkExistingTrip);
    // Checking either box unchecks the other. The ID box takes the focus, and Accept becomes
    // usable once the box holds text.
    user.click(f.chkNewTrip);
    EXPECT_EQ(f.chkExistingTrip.value(), 0);
    EXPECT_FALSE(f.cmdOrgNext.enabled());
    EXPECT_TRUE(f.frameNewTrip.seen());
    EXPECT_EQ(f.focused(), &f.txtTrip);
    user.type(f.txtTrip, "X");
    EXPECT_TRUE(f.cmdTripAccept.usable());

    // Switching to existing trip hides the new-trip frame and clears the typed ID.
    user.click(f.chkExistingTrip);
    EXPECT_EQ(f.chkNewTrip.value(), 0);
    EXPECT_FALSE(f.frameNewTrip.visible());
    EXPECT_EQ(f.txtTrip.text(), "");
    EXPECT_TRUE(f.cmdOrgNext.usable());

    // Unchecking leaves both options off, so Next is disabled.
    user.click(f.chkExistingTrip);
    EXPECT_FALSE(f.cmdOrgNext.enabled());
    EXPECT_FALSE(f.frameNewTrip.visible());
}

TEST_F(Trip, ANewTripIdAlreadyUsedIsRefusedWithoutRegardToCase)
{
    auto& f = logon();
    struct Case {
        const char* typed;
        bool refused;
    };
    // Stored: "SUMMER-24", "SPRING-24"; compared trimmed, as the writers print it.
    for (const Case& c : {Case{"spring-24", true}, Case{"Summer-24", true},
                          Case{" SPRING-24", true}, Case{"SPRING-2", false}}) {
        SCOPED_TRACE(c.typed);
        // Each round starts with new trip off: it is checked here and unchecked again at the end
        // of the round.
        user.click(f.chkNewTrip);
        user.type(f.txtTrip, c.typed);
        user.click(f.cmdTripAccept);
        EXPECT_EQ(f.frameError.seen(), c.refused);
        EXPECT_EQ(f.visible(), c.refused);
        EXPECT_EQ(newTrip().visible(), !c.refused);
        // A refused ID keeps the logon screen with its error frame, and typing again hides the
        // error.
        if (c.refused) {
            EXPECT_TRUE(f.cmdTripAccept.usable());
            user.type(f.txtTrip, "x");
            EXPECT_FALSE(f.frameError.visible());
        } else {
            EXPECT_EQ(newTrip().lblTripId.caption(), c.typed);
            // After an accepted ID, the logon screen and its trip frame are put back by hand for
            // the next round.
            newTrip().hide();
            f.show();
            f.frameTrip.setVisible(true);
        }
        user.click(f.chkNewTrip);  // off again
    }
}

TEST_F(Trip, AnAcceptedNewTripIdOpensTheNewTripScreenWithTheOrganizationsProjects)
{
    typeNewTrip("Fall-26");
    auto& f = logon();
    auto& t = newTrip();
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(f.frameNewTrip.visible());
    EXPECT_TRUE(t.visible());
    EXPECT_TRUE(t.frameProject.seen());
    EXPECT_FALSE(t.frameDateTime.visible());
    EXPECT_FALSE(t.frameTripDescription.visible());
    // The project list query takes the padded organization id, and each list line joins the code
    // and the name with two tabs.
    EXPECT_EQ(db.calls.back().params, std::vector<std::string>{"21NC01  "});
    EXPECT_EQ(t.lstTripProjects.items(), (std::vector<std::string>{"AMBIENT \t\tAmbient Network",
                                                                   "LAKES   \t\tLake Monitoring"}));
    EXPECT_EQ(t.lstSelectedTripProjects.listCount(), 0);
    EXPECT_EQ(t.lblOrgID.caption(), "21NC01  ");
    EXPECT_EQ(t.lblOrgName.caption(), "North Carolina Water Quality");

    auto& p = tp.program;
    // Each screen is passed to drawn before the trip labels are read. All nine labels must show
    // the accepted ID exactly as typed, with its case kept.
    test::drawn({&start(), &p.frmActivity(), &p.frmDataEntry(), &p.frmCharacteristicGroup(),
                 &p.frmPortableDataLogger(), &p.frmResult(), &p.frmSample(),
                 &p.frmSampleOptions()});
    for (const std::string& shown :
         {t.lblTripId.caption(), start().lblTripSelect.caption(),
          p.frmActivity().lblTripId.caption(), p.frmDataEntry().lblTripId.caption(),
          p.frmCharacteristicGroup().lblTrip.caption(), p.frmPortableDataLogger().lblTrip.caption(),
          p.frmResult().lblTrip.caption(), p.frmSample().lblTrip.caption(),
          p.frmSampleOptions().lblTrip.caption()})
        EXPECT_EQ(shown, "Fall-26");
    EXPECT_EQ(f.txtTrip.text(), "Fall-26");
}

TEST_F(Trip, ADatabaseThatFailsAcceptsNoTripAndLeavesNoStepHalfDone)
{
    auto& f = logon();
    // The duplicate check cannot be made: the ID is not accepted.
    db.failOn = "FROM tsrtrip";
    // The message shows, the new-trip screen stays closed and the start screen gets no trip.
    typeNewTrip("FALL-26");
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(newTrip().visible());
    EXPECT_EQ(start().lblTripSelect.caption(), "");
    user.click(f.cmdMessageOK);

    // Nor when the projects cannot be listed.
    db.failOn = "FROM tsmproj";
    // The typed ID is kept, so Accept can be pressed again straight away.
    user.click(f.cmdTripAccept);
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_FALSE(newTrip().visible());
    EXPECT_EQ(f.txtTrip.text(), "FALL-26");
    user.click(f.cmdMessageOK);

    // The existing-trip list and the trip's projects.
    user.click(f.chkExistingTrip);
    // When the trip list fails, the options frame stays with Next still usable.
    db.failOn = "FROM tsrtrip";
    user.click(f.cmdOrgNext);
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_TRUE(f.frameTrip.seen());
    EXPECT_TRUE(f.cmdOrgNext.usable());
    user.click(f.cmdMessageOK);
    // tsrtpa fails only on the trip's projects, so the list and the pick succeed and the failure
    // comes at cmdTripNext.
    db.failOn = "FROM tsrtpa";
    user.click(f.cmdOrgNext);
    user.pickRow(f.MSHFlexExistingTrip, 0);
    user.click(f.cmdTripNext);
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(start().visible());
}

TEST_F(Trip, NextOnTheNewTripScreenLeadsToTheVisitScreenWithTheTrip)
{
    auto& s = start();
    typeNewTrip("Fall-26");
    defineTrip();
    // Leftovers that the continue step must clear.
    s.lblStartDate.setCaption("06-01-2026");
    s.frameLocation.setVisible(true);

    // The organization projects query fails first. The new-trip screen stays with its message, and
    // the visit screen does not open.
    db.failOn = "FROM tsmproj";
    user.click(newTrip().cmdContinue);
    EXPECT_TRUE(newTrip().frameMessage.seen());
    EXPECT_TRUE(newTrip().visible());
    EXPECT_FALSE(s.visible());
    user.click(newTrip().cmdMessageOK);

    db.failOn.clear();
    user.click(newTrip().cmdContinue);
    EXPECT_FALSE(newTrip().visible());
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(s.frameStart.seen());
    EXPECT_TRUE(s.lblTripSelect.seen());
    EXPECT_EQ(s.lblTripSelect.caption(), "Fall-26");
    EXPECT_EQ(s.lblTripSelectName.caption(), "Summer lakes");
    EXPECT_EQ(s.lblTripStartDate.caption(), "07-03-2026");
    EXPECT_EQ(db.calls.back().connection.connect, "DSN=halven");
    // The projects grid is queried for the organization alone, and the trip's chosen project goes
    // into lstProjects.
    EXPECT_EQ(db.calls.back().params, std::vector<std::string>{"21NC01  "});
    // Every project of the organization in the grid, the trip's own in the list.
    EXPECT_EQ(s.MSHFlexProjects.rows(), 2);
    EXPECT_TRUE(s.MSHFlexProjects.seen());
    EXPECT_EQ(s.lstProjects.items(), std::vector<std::string>{"LAKES   \t\tLake Monitoring"});
    EXPECT_EQ(s.lblStartDate.caption(), "");
    EXPECT_FALSE(s.frameLocation.visible());
    EXPECT_EQ(s.visitValues().locationListed, "");
    EXPECT_FALSE(s.txtVisitNumber.visible());
    EXPECT_FALSE(s.cmdVisitCheck.enabled());
    EXPECT_FALSE(s.cmdSave.enabled());
    EXPECT_TRUE(s.lblStationIDSelect.visible());
}

// The trip as the document holds it after each way of choosing one; the visit screen shows it.
enum class Way { Typed, Picked, PickedThenOrganizationAgain };
struct TripCase {
    const char* name;
    Way way;
    std::string trip, start, number;
};
// Makes gtest print the case name for a failing parameter.
void PrintTo(const TripCase& c, std::ostream* os)
{
    *os << c.name;
}

class TripInDocument : public Trip, public ::testing::WithParamInterface<TripCase> {
protected:
    // Typed reaches the visit screen through the new-trip path, and Picked reaches it through an
    // existing trip. The third way picks a trip, then backs out and picks the organization again,
    // which must leave no trip in the document.
    void choose(Way way)
    {
        auto& f = logon();
        if (way == Way::Typed) {
            typeNewTrip("Fall-26");
            defineTrip();
            user.click(newTrip().cmdContinue);
            return;
        }
        user.click(f.chkExistingTrip);
        user.click(f.cmdOrgNext);
        user.pickRow(f.MSHFlexExistingTrip, 0);
        if (way == Way::Picked) {
            user.click(f.cmdTripNext);
            return;
        }
        user.click(f.cmdTripBack);
        user.click(f.cmdOrgBack);
        pickOrganization("21NC01");
    }
};

TEST_P(TripInDocument, TheChosenTripIsTheDocumentsAndTheVisitScreenShowsIt)
{
    const TripCase& c = GetParam();
    choose(c.way);
    const auto& context = tp.program.document().context;
    EXPECT_EQ(context.trip, c.trip);
    EXPECT_EQ(context.tripStart, c.start);
    EXPECT_EQ(context.tripNumber, c.number);
    EXPECT_EQ(start().lblTripSelect.caption(), c.trip);
    EXPECT_EQ(start().lblTripStartDate.caption(), c.start);
}

// A typed trip has no number, and a picked trip carries 302 with its converted start date. Picking
// the organization again clears all three.
INSTANTIATE_TEST_SUITE_P(
    Ways, TripInDocument,
    ::testing::Values(TripCase{"Typed", Way::Typed, "Fall-26", "07-03-2026", ""},
                      TripCase{"Picked", Way::Picked, "SUMMER-24", "07-08-2024", "302"},
                      TripCase{"PickedThenOrganizationAgain", Way::PickedThenOrganizationAgain, "",
                               "", ""}),
    [](const ::testing::TestParamInfo<TripCase>& info) { return std::string(info.param.name); });

TEST(TripStandAlone, NextReturnsToTheStandAloneScreenForTheProjectAndStation)
{
    TestProgram tp;
    auto& logon = tp.program.frmLogon();
    auto& t = tp.program.frmNewTrip();
    auto& alone = tp.program.frmStandAlone();
    // Stand-alone mode is set directly, and the project list is filled by hand.
    logon.chkStandAlone.setValue(1);
    const std::string line = "RIVERBRD UPPER     Upper Reedwater Survey";
    t.lstTripProjects.addItem(line);
    t.frameProject.setVisible(true);
    // Opened as the stand-alone trip's "Accept" opens it: the current screen.
    tp.program.open<rl::frmNewTrip>();
    tp.user.pick(t.lstTripProjects, line);
    tp.user.click(t.cmdTripDate);
    tp.user.click(t.optStartDate);
    tp.user.pickDate(t.Calendar1, base::Date{2026, 7, 3});
    tp.user.click(t.cmdOption);
    tp.user.click(t.cmdTripContinue);
    // With stand-alone checked, the final Next returns to the stand-alone screen. The organization
    // and trip inputs are disabled, the chosen project is listed, and the start screen stays
    // hidden.
    tp.user.click(t.cmdContinue);

    EXPECT_FALSE(t.visible());
    EXPECT_TRUE(alone.visible());
    EXPECT_TRUE(alone.frameProjectStation.seen());
    EXPECT_FALSE(alone.txtTripID.enabled());
    EXPECT_FALSE(alone.lstOrganization.enabled());
    EXPECT_FALSE(alone.cmdOrganizationAccept.enabled());
    EXPECT_EQ(alone.lstProject.items(), std::vector<std::string>{line});
    EXPECT_FALSE(tp.program.frmStart().visible());
}

TEST(TripStartDate, DatabaseDatesBecomeMonthDayYear)
{
    struct Case {
        const char* from;
        const char* to;
    };
    // A year-first date, with or without a time, becomes MM-DD-YYYY. An already converted date
    // passes through, and empty stays empty. An impossible date such as February 30 comes back
    // unchanged.
    for (const Case& c :
         {Case{"2024-07-08", "07-08-2024"}, Case{"2024-07-08 00:00:00", "07-08-2024"},
          Case{"07-08-2024", "07-08-2024"}, Case{"", ""}, Case{"2024-02-30", "2024-02-30"}})
        EXPECT_EQ(rl::tripStartDate(c.from), c.to) << c.from;
}

}  // namespace
}  // namespace test
