/*
 * Checks that side steps on the demo database change nothing about where the screens go on: a menu
 * opened without a choice, a value typed and not accepted, a step back and then forward. Each test
 * is run once per engine. Several tests walk a table of cases in a loop, with SCOPED_TRACE naming
 * the case that failed. The visit helper covers stations with and without the location step.
 */
#include <functional>

#include "RoadFixture.h"
#include "common/HelpAndFileInfo.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// Ordinary steps off the straight road, on the demo database: a menu opened and closed, a value
// typed and left, a step taken back. None of them may change what the screens go on with.
class Detours : public ConnectedRoad {
protected:
    // Files are written as raw bytes at the place tp maps the Windows path to, so the screens find
    // them as if they were on disk already.
    void put(const std::string& path, const std::string& bytes)
    {
        writeBytes(tp->path(path), bytes);
    }

    // A station and an accepted visit number of a batch file, then "Continue =>".
    void visit(const std::string& station, const std::string& number)
    {
        auto& s = start();
        pick(s.MSHFlexStation, station);
        user().type(s.txtVisitNumber, number);
        user().click(s.cmdVisitCheck);
        // The location frame comes up only for some stations; there the SAMPLING row is chosen
        // before the test goes on.
        if (s.frameLocation.seen()) {
            user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "SAMPLING"));
            user().click(s.cmdAlpNext);
        }
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
    }
};

TEST_P(Detours, ADeletionRemovesTheFileThatWasConfirmed)
{
    auto& l = logon();
    // Two ways of reaching the same delete question; each is run in the loop below against freshly
    // written files.
    const std::vector<std::pair<const char*, std::function<void()>>> questions = {
        {"View or Delete, the logger file picked",
         [&] {
             user().openMenu(l.mnuDataLoggerOpen);
             user().pick(l.fileExistingLogger, "lg.txt");
             user().click(l.cmdDelete);
         }},
        {"a new logger file of that name replaced",
         [&] {
             user().openMenu(l.mnuDataLoggerNew);
             user().type(l.txtNewFile, "lg");
             user().click(l.cmdAccept);
             user().click(l.cmdReplaceYes);
         }},
    };
    for (const auto& [how, askToDelete] : questions) {
        SCOPED_TRACE(how);
        // Both files are written anew on each pass, since the previous pass deleted the logger
        // file.
        put("c:\\reedlark\\loggerfile\\lg.txt", "logged\r\n");
        put("c:\\reedlark\\batchfile\\lg.txt", "batch\r\n");
        askToDelete();
        ASSERT_TRUE(l.frameDelete.seen());
        // The menu is opened while the question is still shown, and the Yes below must still act
        // on lg.txt.
        user().openMenu(l.mnuNewFile);  // opened and closed again, nothing chosen
        user().click(l.cmdYes);
        EXPECT_FALSE(std::filesystem::exists(tp->path("c:\\reedlark\\loggerfile\\lg.txt")));
        // Only the logger file is deleted; the batch file of the same name keeps its bytes.
        EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\lg.txt"), "batch\r\n");
    }
}

TEST_P(Detours, OpeningAMenuKeepsTheTripOptions)
{
    auto& l = logon();
    newFile(l.mnuNewBatch, "menus");
    pickOrganization();
    // cmdTripBack at the end of each pass returns to the trip options, so the next menu is tried
    // from the same place.
    for (ui::Menu* menu : {&l.mnuFiles, &l.mnuNewFile, &l.mnuEdit, &l.mnuOpen}) {
        SCOPED_TRACE(menu->name());
        user().openMenu(*menu);
        EXPECT_EQ(base::trim(l.lblOrganizationSelect.caption()), "REEDBAY");
        user().click(l.chkExistingTrip);
        user().click(l.cmdOrgNext);
        EXPECT_TRUE(l.FrameExistingTrip.seen());
        EXPECT_FALSE(l.frameNoTrip.seen());
        user().click(l.cmdTripBack);
    }

    user().click(l.chkNewTrip);
    user().type(l.txtTrip, "NT9");
    user().click(l.cmdTripAccept);
    auto& trip = program().frmNewTrip();
    ASSERT_TRUE(trip.visible());
    EXPECT_EQ(base::trim(trip.lblOrgID.caption()), "REEDBAY");
    // The new trip screen lists the organization's five projects.
    EXPECT_EQ(trip.lstTripProjects.listCount(), 5);
}

TEST_P(Detours, ChoosingAFilesItemStartsAfreshWhileOpeningAMenuKeepsTheKavWayOn)
{
    auto& l = logon();
    newFile(l.mnuNewKAV, "first");
    pickOrganization();
    // Choosing an item of Files starts from no organization and no file information.
    user().openMenu(l.mnuKAV);
    // The caption is compared untrimmed here, so it must be empty, not merely blank.
    EXPECT_EQ(l.lblOrganizationSelect.caption(), "");
    rl::showFileInfo(program());
    EXPECT_EQ(program().frmFileType().lblFileName.caption(), "");

    newFile(l.mnuNewKAV, "second");
    pickOrganization();
    // Only opening a menu, without choosing an item, keeps the second file on its way to the start
    // screen.
    user().openMenu(l.mnuFiles);
    user().click(l.cmdKavContinue);
    ASSERT_TRUE(start().visible());
    EXPECT_EQ(start().MSHFlexProjects.rows(), 5);
}

TEST_P(Detours, AddToFileForgetsANewTripIdTypedEarlier)
{
    auto& l = logon();
    // An existing batch file that names the organization and the trip, so that Add goes straight
    // on to the start screen.
    put("c:\\reedlark\\batchfile\\spring.txt",
        "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nEND\r\n");
    newFile(l.mnuNewBatch, "other");
    pickOrganization();
    user().click(l.chkNewTrip);
    user().type(l.txtTrip, "NT9");  // never accepted

    user().openMenu(l.mnuBatch);
    user().pick(l.fileListExisting, "spring.txt");
    user().click(l.cmdAdd);
    ASSERT_TRUE(start().visible());
    // The trip ID typed earlier is cleared from the box.
    EXPECT_EQ(l.txtTrip.text(), "");

    pick(start().MSHFlexProjects, "RIVMON");
    visit("RB-RIV-002", "2");
    measurementToProjects();
    // An existing trip: the trip's projects that hold the station are offered.
    auto& prj = program().frmProject();
    EXPECT_TRUE(prj.frameProjects.seen());
    // The whole entry text is compared, with its spaces and two tabs.
    EXPECT_EQ(prj.lstProjects.items(), (Items{"RIVMON  \t\tRiver Monitoring Network"}));
}

TEST_P(Detours, AVisitChangedAfterGoingBackIsHandedOnWhole)
{
    newFile(logon().mnuNewBatch, "back");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    pick(start().MSHFlexProjects, "RIVMON");
    visit("RB-RIV-002", "2");
    auto& act = program().frmActivity();
    user().type(act.txtNewActivity, "FM-01");
    // Back to the visit screen, with FM-01 typed but not accepted.
    user().click(act.cmdBack);

    // A different station and visit number, to check that the activity screen takes both and still
    // keeps FM-01.
    visit("RB-RIV-001", "3");
    EXPECT_EQ(act.txtNewActivity.text(), "FM-01");
    EXPECT_EQ(act.lblStationID.caption(), "RB-RIV-001");
    EXPECT_EQ(act.lblStationName.caption(), "Reed River at Mill Bridge");
    EXPECT_EQ(act.lblVisit.caption(), "3");
    // What every later screen draws when it is shown.
    EXPECT_EQ(program().document().context.station, "RB-RIV-001");
    EXPECT_EQ(program().document().context.visit, "3");

    measurementToProjects();
    auto& prj = program().frmProject();
    user().pick(prj.lstProjects, 0);
    user().click(prj.optNo);
    user().click(prj.cmdNext);
    ASSERT_TRUE(program().frmSample().visible());
    EXPECT_EQ(program().frmSample().lblStation.caption(), "RB-RIV-001");
}

TEST_P(Detours, TripOptionsGoOnOnlyWithAnOptionChecked)
{
    auto& l = logon();
    user().openMenu(l.mnuNewKAV);
    newFile(l.mnuNewBatch, "options");
    pickOrganization();
    ASSERT_TRUE(l.frameTrip.seen());
    EXPECT_FALSE(l.cmdOrgNext.enabled());
    user().click(l.chkExistingTrip);
    EXPECT_TRUE(l.cmdOrgNext.enabled());
    user().click(l.chkExistingTrip);
    EXPECT_FALSE(l.cmdOrgNext.enabled());
}

TEST_P(Detours, ANewTripIdIsRefusedWhenBlankOrTakenOnceTrimmed)
{
    auto& l = logon();
    newFile(l.mnuNewBatch, "ids");
    pickOrganization();
    user().click(l.chkNewTrip);
    // A blank ID gets the message frame. The existing trip ID with a trailing space, or in lower
    // case with a leading space, gets the error frame.
    const struct {
        const char* typed;
        ui::Frame* refusal;
    } cases[] = {
        {"   ", &l.frameMessage},
        {"RB-2024-SPRING ", &l.frameError},
        {" rb-2024-spring", &l.frameError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // retype replaces the previous case's text, so each case is judged on its own.
        user().retype(l.txtTrip, c.typed);
        user().click(l.cmdTripAccept);
        EXPECT_TRUE(c.refusal->seen());
        EXPECT_TRUE(l.visible());
        EXPECT_FALSE(program().frmNewTrip().visible());
        // The OK button is clicked only when it is shown, so that the next case starts with the
        // message gone.
        if (l.cmdMessageOK.seen())
            user().click(l.cmdMessageOK);
    }
}

TEST_P(Detours, ANewKavStationAsksForItsOwnLocationPoint)
{
    newFile(logon().mnuNewKAV, "stations");
    pickOrganization();
    user().click(logon().cmdKavContinue);
    auto& s = start();
    pick(s.MSHFlexProjects, "RIVMON");
    const struct {
        const char* station;
        bool locationStep;
    } cases[] = {{"RB-OUT-03", true}, {"RB-RIV-002", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        // Each pass first puts RB-RIV-001 with a chosen location in place, so Save is usable
        // before the station is changed.
        pick(s.MSHFlexStation, "RB-RIV-001");
        user().click(s.cmdKavNext);
        user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "SAMPLING"));
        user().click(s.cmdAlpNext);
        ASSERT_TRUE(s.cmdSave.usable());

        pick(s.MSHFlexStation, c.station);
        EXPECT_FALSE(s.cmdSave.usable());
        // Joined into one string, the four values are empty only if each of them is empty.
        EXPECT_EQ(s.lblALP.caption() + s.lblAlpPoint.caption() + s.visitValues().sequence +
                      s.visitValues().locationTyped,
                  "");
        user().click(s.cmdKavNext);
        EXPECT_EQ(s.frameLocation.seen(), c.locationStep);
        if (c.locationStep) {
            EXPECT_FALSE(s.cmdSave.usable());
            // The first row is enough for Save to become usable.
            user().pickRow(s.MSHFlexALP, 0);
            user().click(s.cmdAlpNext);
        }
        EXPECT_TRUE(s.cmdSave.usable());
    }
}

// Each test runs once per engine, and its name ends with the engine string.
INSTANTIATE_TEST_SUITE_P(Engines, Detours, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
