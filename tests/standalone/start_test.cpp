#include "StandAloneFixture.h"

namespace {

using test::Lines;

class StandAloneStart : public test::StandAloneFixture {};

// The organization list decides whether any work can start: without a first organization only
// Exit and Help are left, and the message says how to get one.
TEST_F(StandAloneStart, TheOrganizationListOpensOrClosesTheFilesMenu)
{
    struct Case {
        const char* name;
        const char* organizationTxt;  // nullptr: no file (the folder holds another file)
        bool filesEnabled;
        Lines listed;
    };
    const Case cases[] = {
        {"no organization.txt", nullptr, false, {}},
        {"empty file", "", false, {}},
        {"blank first line", "\r\nREEDBAY\r\n", false, {"", "REEDBAY"}},
        {"two organizations", "FENWATCH\r\nreedbay  \r\n", true, {"FENWATCH", "reedbay  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestProgram p;
        const auto folder = p.path("c:\\reedlark\\import\\organization");
        std::filesystem::create_directories(folder);
        test::writeBytes(folder / "other.txt", "X\r\n");
        if (c.organizationTxt)
            test::writeBytes(folder / "organization.txt", c.organizationTxt);
        p.program.start();
        p.user.click(p.program.frmLogon().chkStandAlone);
        p.user.click(p.program.frmLogon().cmdHalvenContinue);
        auto& s = p.program.frmStandAlone();
        EXPECT_TRUE(s.visible());
        EXPECT_EQ(s.caption(), "Stand Alone");
        EXPECT_EQ(s.mnuFiles.enabled(), c.filesEnabled);
        EXPECT_EQ(s.FrameOrganization.seen(), !c.filesEnabled);
        EXPECT_EQ(s.lstOrganization.items(), c.listed);
        EXPECT_FALSE(s.mnuDataLogger.enabled());
        EXPECT_FALSE(s.mnuOpenDataLogger.enabled());
        if (!c.filesEnabled) {
            EXPECT_THROW(p.user.openMenu(s.mnuResults), ui::UserError);
        }
    }
}

// A line in lower case with trailing blanks: the work's organization (which the new-trip screen
// shows) is the plain ID, the organization label keeps the blanks, the pick stays selected for
// the writers.
TEST_F(StandAloneStart, APickedLineIsTakenInUpperCase)
{
    write("c:\\reedlark\\import\\organization\\organization.txt", "FENWATCH\r\nabc  \r\n");
    openStandAlone();
    newFile("a");
    EXPECT_FALSE(sa().lblOrganizationSelect.seen());
    user().pick(sa().lstOrganization, "abc  ");
    EXPECT_EQ(sa().lblOrganizationSelect.caption(), "ABC  ");
    EXPECT_TRUE(sa().lblOrganizationSelect.seen());
    EXPECT_EQ(tp().program.work().standAloneOrganization.id(), "ABC");
    EXPECT_EQ(sa().lstOrganization.text(), "abc  ");
    EXPECT_TRUE(sa().cmdOrganizationAccept.enabled());
}

// Exit goes back to the mode choice and keeps everything; coming back shows the screen as left,
// without reading the organization list again.
TEST_F(StandAloneStart, ExitAndBackFindsTheScreenAsLeft)
{
    writeLists();
    openStandAlone();
    newFile("kept");
    user().pick(sa().lstOrganization, "REEDBAY");
    user().openMenu(sa().mnuExit);
    EXPECT_FALSE(sa().visible());
    EXPECT_TRUE(logon().visible());
    EXPECT_TRUE(logon().frameVersion.seen());
    EXPECT_EQ(logon().chkStandAlone.value(), 0);
    EXPECT_FALSE(logon().cmdHalvenContinue.visible());

    write("c:\\reedlark\\import\\organization\\organization.txt", "OTHER\r\n");
    user().click(logon().chkStandAlone);
    user().click(logon().cmdHalvenContinue);
    EXPECT_TRUE(sa().visible());
    EXPECT_TRUE(sa().frameStart.seen());
    EXPECT_EQ(sa().lstOrganization.items(), (Lines{"FENWATCH", "REEDBAY"}));
    EXPECT_EQ(sa().lstOrganization.text(), "REEDBAY");
    EXPECT_EQ(sa().txtNewFile.text(), "kept.txt");
    EXPECT_EQ(logon().chkStandAlone.value(), 1);
}

// The organization pick returns the visit entry to its start; the arrival hour box keeps its text.
TEST_F(StandAloneStart, PickingAnotherOrganizationClearsTheVisitEntry)
{
    writeLists();
    openStandAlone();
    kavToProjects();
    // Times as a visit entry leaves them (a KAV file keeps its organization list open).
    sa().txtStartHour.setText("9");
    sa().txtStopHour.setText("10");
    sa().lblStartDate.setCaption("07-04-2026");
    sa().cmdSave.setEnabled(true);
    ASSERT_EQ(sa().lblStartTime.caption(), "0900");

    user().pick(sa().lstOrganization, "FENWATCH");
    EXPECT_EQ(sa().txtStartHour.text(), "9");
    EXPECT_EQ(sa().txtStartMinute.text(), "");
    EXPECT_EQ(sa().txtVisit.text(), "");
    for (ui::Label* l : {&sa().lblStartDate, &sa().lblStartTime, &sa().lblStartTimeZone,
                         &sa().lblStopDate, &sa().lblStopTime, &sa().lblStopTimeZone})
        EXPECT_EQ(l->caption(), "") << l->name();
    EXPECT_FALSE(sa().cmdSave.enabled());
    EXPECT_EQ(sa().txtStopHour.text(), "");
    EXPECT_FALSE(sa().lstStartTimeZone.visible());
    EXPECT_EQ(sa().lblOrganizationSelect.caption(), "FENWATCH");
}

// Files > New > Results prepares the format page; twice in a row gives the same page.
TEST_F(StandAloneStart, NewResultsShowsTheFormatPage)
{
    writeLists();
    openStandAlone();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        user().openMenu(sa().mnuResults);
        EXPECT_TRUE(sa().FrameChoice.seen());
        EXPECT_FALSE(sa().frameFiles.visible());
        EXPECT_FALSE(sa().frameStart.visible());
        EXPECT_TRUE(sa().fileListBatch.visible());
        EXPECT_TRUE(sa().txtNewFile.visible());
        EXPECT_FALSE(sa().fileListExisting.visible());
        EXPECT_FALSE(sa().cmdAccept.visible());
        EXPECT_EQ(sa().lblExistingFiles.caption(), "Existing Sample and Field Results Files");
        EXPECT_FALSE(sa().openedExistingFiles());
        EXPECT_TRUE(sa().lstOrganization.enabled());
        EXPECT_TRUE(sa().txtTripID.enabled());
        EXPECT_EQ(logon().chkStandAlone.value(), 1);
        EXPECT_FALSE(logon().visible());
        EXPECT_FALSE(tp().program.document().loggerWork);
    }
}

}  // namespace
