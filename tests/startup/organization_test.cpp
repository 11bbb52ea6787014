/*
 * Drives the organization-selection step of the logon screen through a simulated user and checks
 * where each kind of new file goes after an organization is picked. The Organization fixture logs
 * on in SetUp, and toOrganizations names a new file from a given menu and clicks cmdFormatNext to
 * reach the organization grid. A batch pick shows the trip options on the same screen. A KAV pick
 * offers cmdKavContinue, which queries the organization's projects for the visit screen. A logger
 * pick hands over to the data-logger page, and opening a new-file menu wipes what the earlier file
 * left.
 */
#include "StartupFixture.h"

namespace test {
namespace {

class Organization : public StartupFixture {
protected:
    void SetUp() override { startConnected(); }
    // Needs the logged-on state from SetUp, and the menu passed must be one of the new-file items;
    // "june" is the file name typed before the format step.
    void toOrganizations(ui::Menu& menu)
    {
        newFile(menu, "june");
        user.click(logon().cmdFormatNext);
    }
};

TEST_F(Organization, ABatchPickRecordsItAndOpensTheTripOptions)
{
    auto& f = logon();
    toOrganizations(f.mnuNewBatch);
    // Leftovers of an earlier visit that the pick must clear.
    start().txtStartHour.setText("09");
    start().lblStartDate.setCaption("06-01-2026");
    start().frameChangeDate.setVisible(true);

    // orgRow gives the id's row in the grid. Ids come back padded to eight characters ("21NC01
    // "), so every caption comparison keeps the trailing spaces.
    user.pickRow(f.MSHFlexOrganization, orgRow("21NC01"));
    EXPECT_EQ(f.lblOrganizationSelect.caption(), "21NC01  ");
    EXPECT_EQ(f.lblOrganizationNameDisplay.caption(), "North Carolina Water Quality");
    EXPECT_EQ(start().lblOrganizationIdDisplay.caption(), "21NC01  ");
    EXPECT_EQ(start().lblOrganizationNameDisplay.caption(), "North Carolina Water Quality");
    EXPECT_FALSE(f.FrameOrganization.visible());
    EXPECT_TRUE(f.frameTrip.seen());
    EXPECT_EQ(f.chkExistingTrip.value(), 0);
    EXPECT_EQ(f.chkNewTrip.value(), 0);
    EXPECT_TRUE(f.chkExistingTrip.usable());
    EXPECT_FALSE(f.cmdKavContinue.visible());
    EXPECT_TRUE(f.visible());

    // The pick also resets the start screen: the leftovers set above are blank or hidden, and its
    // caption is the project-and-station one.
    EXPECT_EQ(start().caption(), "Project And Station Selection");
    EXPECT_EQ(start().txtStartHour.text(), "");
    EXPECT_EQ(start().lblStartDate.caption(), "");
    EXPECT_FALSE(start().frameChangeDate.visible());
    EXPECT_FALSE(start().txtVisitNumber.visible());

    // Back shows the list again with the pick kept; a new pick replaces it.
    user.click(f.cmdOrgBack);
    EXPECT_TRUE(f.FrameOrganization.seen());
    EXPECT_FALSE(f.frameTrip.visible());
    EXPECT_EQ(f.lblOrganizationSelect.caption(), "21NC01  ");
    // "11NPSWRD" is already eight characters long, so it is shown without padding.
    user.pickRow(f.MSHFlexOrganization, orgRow("11NPSWRD"));
    EXPECT_EQ(f.lblOrganizationSelect.caption(), "11NPSWRD");
    EXPECT_EQ(start().lblOrganizationIdDisplay.caption(), "11NPSWRD");
}

TEST_F(Organization, AKavPickLeadsStraightToTheVisitScreenWithAllTheOrganizationsProjects)
{
    auto& f = logon();
    toOrganizations(f.mnuNewKAV);
    user.pickRow(f.MSHFlexOrganization, orgRow("21NC01"));
    EXPECT_FALSE(f.frameTrip.visible());
    EXPECT_FALSE(f.frameNewTrip.visible());
    // A KAV file skips the trip step. New trip is forced on and existing trip is disabled, so the
    // only way on is cmdKavContinue, which is the default button.
    EXPECT_FALSE(f.chkExistingTrip.enabled());
    EXPECT_EQ(f.chkNewTrip.value(), 1);
    EXPECT_TRUE(f.cmdKavContinue.usable());
    EXPECT_TRUE(f.cmdKavContinue.isDefault());

    // Enter fires the default button. The project query runs on the logged-on connection with the
    // padded organization id as its only parameter.
    user.pressEnter(f);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(start().visible());
    EXPECT_TRUE(start().frameStart.seen());
    EXPECT_EQ(db.calls.back().connection.connect, "DSN=halven");
    EXPECT_EQ(db.calls.back().connection.user, "ranger");
    EXPECT_EQ(db.calls.back().params, std::vector<std::string>{"21NC01  "});
    auto& grid = start().MSHFlexProjects;
    EXPECT_TRUE(grid.seen());
    // The fixture's database holds two projects for 21NC01, and their codes are padded to eight
    // characters as well.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), "AMBIENT ");
    EXPECT_EQ(grid.textMatrix(0, 1), "Ambient Network");
    EXPECT_EQ(grid.textMatrix(1, 0), "LAKES   ");
    EXPECT_FALSE(start().txtVisitNumber.visible());
    EXPECT_FALSE(start().lblVisit.visible());
    EXPECT_TRUE(start().lblStationIDSelect.visible());
    EXPECT_FALSE(start().cmdSave.enabled());
    EXPECT_FALSE(start().cmdVisitCheck.enabled());
}

TEST_F(Organization, AKavProjectQueryThatFailsKeepsTheUserOnTheStartScreen)
{
    auto& f = logon();
    toOrganizations(f.mnuNewKAV);
    user.pickRow(f.MSHFlexOrganization, orgRow("21NC01"));
    // With every select failing, the project query fails. The program keeps running and shows
    // frameMessage, and it leaves both the pick and the button in place so the user can try again.
    db.failSelects = true;
    user.click(f.cmdKavContinue);
    EXPECT_FALSE(tp.program.ended());
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_EQ(f.lblOrganizationSelect.caption(), "21NC01  ");
    EXPECT_TRUE(f.cmdKavContinue.usable());
}

TEST_F(Organization, ALoggerPickGoesToTheDataLoggerSelection)
{
    auto& f = logon();
    // The logger menu has no format step, so the pick itself moves on to the start screen.
    newFile(f.mnuDataLoggerNew, "probe");
    user.pickRow(f.MSHFlexOrganization, orgRow("31ISWC"));
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(start().caption(), "Automatic Data Logger Selection");
    EXPECT_TRUE(start().frameDataLogger.seen());
    EXPECT_TRUE(start().cmdLoggerNext.usable());
    EXPECT_FALSE(start().cmdDataLoggerContinue.enabled());
    // The instrument file page is the results screen's to offer when it opens for the readings.
    EXPECT_TRUE(tp.program.document().loggerConvert);
    // The logger file stays open for the header lines.
    EXPECT_TRUE(tp.platform.file1().isOpen());
}

TEST_F(Organization, ANewFileMenuResetsTheEarlierFile)
{
    auto& f = logon();
    toOrganizations(f.mnuNewBatch);
    user.pickRow(f.MSHFlexOrganization, orgRow("21NC01"));
    // State is set on three other screens so that the reset done by the menu can be checked on
    // each of them.
    tp.program.document().answers.moreData = rl::work::Answer::Yes;
    tp.program.frmProject().optYes.setValue(true);
    tp.program.frmActivity().lblActStartDate.setCaption("06-01-2026");

    // Opening a new-file menu clears the name, the pick and the trip and shows the new-file frame
    // again. It also points the existing-file list at that menu's folder (kav here).
    user.openMenu(f.mnuNewKAV);
    EXPECT_EQ(f.txtNewFile.text(), "");
    EXPECT_EQ(f.lblOrganizationSelect.caption(), "");
    EXPECT_FALSE(f.frameTrip.visible());
    EXPECT_FALSE(f.frameOrgDisplay.visible());
    EXPECT_TRUE(f.frameNewFile.seen());
    EXPECT_EQ(tp.program.document().answers.moreData, rl::work::Answer::Unanswered);
    EXPECT_FALSE(tp.program.frmProject().optYes.value());
    EXPECT_EQ(tp.program.frmActivity().lblActStartDate.caption(), "");
    EXPECT_EQ(fileType().lblFileName.caption(), "");
    EXPECT_EQ(f.fileListExisting.path(), "c:\\reedlark\\kav");
}

}  // namespace
}  // namespace test
