/*
 * Covers the laboratory screen reached through Lab Test. The result rows and values are copied
 * into its grid. A laboratory is chosen from the database grid or, stand-alone, from a fixed-width
 * lab file. Limits are typed into the grid, and the analysis date, time and zone are entered. The
 * entry screen's withLab flag records that the screen was used; the next group clears the flag
 * while the batch ID stays.
 */
#include "ResultsFixture.h"
#include "results/GridCellEditor.h"

namespace test {
namespace {

TEST_F(ResultsTest, AddLabInfoCopiesTheRowsAndResultsAndListsTheLaboratories)
{
    open({.sample = true, .database = true});
    layRows({"NO3", "TP", "CHLA"});
    enter("0.4");
    enter("ND");
    user().click(entry().cmdLabTest);
    rl::frmLabInfo& l = lab();
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(entry().visible());
    // Opening the lab screen hides the entry screen and marks the entered results as having lab
    // data.
    EXPECT_TRUE(entry().enteredResults().withLab);
    EXPECT_EQ(column(l.MSFlexLab, 0), (Items{"NO3", "TP", "CHLA"}));
    EXPECT_EQ(column(l.MSFlexLab, 3), (Items{"0.4", "ND", ""}));
    // The cursor starts in the column to the right of the copied results.
    EXPECT_EQ(l.MSFlexLab.col(), 4);

    ASSERT_TRUE(l.MSHFlexLab.seen());
    int row = -1;
    // The row is found by its ID rather than by a fixed index, so the test does not depend on the
    // order of the database rows.
    for (int r = 0; r < l.MSHFlexLab.rows(); ++r)
        if (l.MSHFlexLab.textMatrix(r, 0) == "NWLABS")
            row = r;
    ASSERT_GE(row, 0);
    user().pickRow(l.MSHFlexLab, row);
    EXPECT_EQ(l.lblLabID.caption(), "NWLABS");
    EXPECT_EQ(l.lblLabName.caption(), "Northwater Analytical Ltd");
    EXPECT_TRUE(l.lblLabID.seen());

    // Limits: Enter goes down the column it is in; Esc types nothing into a limit.
    user().clickCell(l.MSFlexLab, 0, 5);
    user().typeInto(l.MSFlexLab, "0.1");
    user().key(l.MSFlexLab, ui::keys::Return, '\r');
    EXPECT_EQ(l.MSFlexLab.row(), 1);
    EXPECT_EQ(l.MSFlexLab.col(), 5);
    // Escape on row 1 leaves that cell empty, and Back then acts on row 1, not on the 0.1 above
    // it.
    user().key(l.MSFlexLab, ui::keys::Escape, 27);
    EXPECT_EQ(l.MSFlexLab.textMatrix(1, 5), "");
    user().key(l.MSFlexLab, ui::keys::Back, '\b');
    EXPECT_EQ(l.MSFlexLab.textMatrix(0, 5), "0.1");

    user().click(l.cmdReturn);
    EXPECT_TRUE(entry().visible());
    entry().MSFlexresult.setTextMatrix(0, 3, "0.5");
    user().click(entry().cmdLabTest);
    EXPECT_EQ(l.MSFlexLab.textMatrix(0, 3), "0.5") << "the second time shows the results as typed";
    // Results are copied again on each visit, but the limits typed earlier are kept.
    EXPECT_EQ(l.MSFlexLab.textMatrix(0, 5), "0.1");
}

TEST_F(ResultsTest, AStandAloneLaboratoryIsCutFromItsLine)
{
    open({.standAlone = true, .sample = true});
    const auto path = tp->path("c:\\reedlark\\import\\REEDBAY\\lab.txt");
    std::filesystem::create_directories(path.parent_path());
    // Three lines: an ID and a name split at column 9, a two-character line with no name, and a
    // line whose 70-character name is cut to 60.
    writeBytes(path, "RBLB     Reed Bay Lab\r\nXY\r\n" + std::string(9, 'L') +
                         std::string(70, 'n') + "\r\n");
    layRows({"NO3"});
    user().click(entry().cmdLabTest);
    rl::frmLabInfo& l = lab();
    ASSERT_TRUE(l.lstLab.seen());
    EXPECT_FALSE(l.MSHFlexLab.visible());
    user().pick(l.lstLab, 0);
    EXPECT_EQ(l.lblLabID.caption(), "RBLB");
    EXPECT_EQ(l.lblLabName.caption(), "Reed Bay Lab");
    // Stand-alone, the ID label is filled but kept hidden, unlike on the connected screen.
    EXPECT_FALSE(l.lblLabID.visible());
    user().pick(l.lstLab, 1);
    EXPECT_EQ(l.lblLabID.caption(), "XY");
    EXPECT_EQ(l.lblLabName.caption(), "");
    user().pick(l.lstLab, 2);
    EXPECT_EQ(l.lblLabName.caption(), std::string(60, 'n'));
    user().click(l.cmdLabClear);
    EXPECT_EQ(l.lblLabID.caption(), "");
}

TEST_F(ResultsTest, TheAnalysisDateTimeAndZoneAreEntered)
{
    open({.standAlone = true, .sample = true});
    layRows({"NO3"});
    user().click(entry().cmdLabTest);
    rl::frmLabInfo& l = lab();
    EXPECT_TRUE(l.frameMessage.seen()) << "no laboratory list: said so, the rest goes on";
    user().click(l.cmdMessageOK);
    user().click(l.chkLabCertifiedYes);
    user().click(l.chkLabCertifiedNo);
    // The certified boxes exclude each other.
    EXPECT_EQ(l.chkLabCertifiedYes.value(), 0);
    user().type(l.txtLabBatchID, "B-17");

    user().click(l.chkDate);
    user().click(l.cmdDate);
    EXPECT_TRUE(l.frameCalendar.seen());
    EXPECT_FALSE(l.frameTime.visible());
    EXPECT_EQ(l.calActivity.value(), (base::Date{2026, 12, 12}));
    user().pickDate(l.calActivity, base::Date{2004, 1, 14});
    // The label shows the picked date as month, day and year joined by dashes.
    EXPECT_EQ(l.lblDate.caption(), "01-14-2004");
    user().type(l.txtMinute, "30");
    user().type(l.txtHour, "9");
    EXPECT_EQ(l.txtMinute.text(), "00") << "a new hour starts the minute afresh";
    EXPECT_EQ(l.lstTimeZone.listCount(), 14);
    // Next is disabled before a zone is picked.
    EXPECT_FALSE(l.cmdTimeNext.enabled());
    user().retype(l.txtMinute, "5");
    user().pick(l.lstTimeZone, "AK  Alaska Standard Time");
    EXPECT_EQ(l.lblTimeZone.caption(), "AK");
    user().click(l.cmdTimeNext);
    // Next pads the hour and the minute to two digits each and joins them for the time label.
    EXPECT_EQ(l.txtHour.text(), "09");
    EXPECT_EQ(l.txtMinute.text(), "05");
    EXPECT_EQ(l.lblTime.caption(), "0905");
    EXPECT_EQ(l.lblSelectedTimeZone.caption(), "AK");
    // Picking a zone does not remove it from the list.
    EXPECT_EQ(l.lstTimeZone.listCount(), 14);
    user().click(l.cmdExit);
    EXPECT_TRUE(l.frameResults.seen());
    user().click(l.cmdExit1);
    EXPECT_FALSE(l.frameAnalysisDate.visible());
}

TEST_F(ResultsTest, TheNextGroupKeepsTheLaboratoryAndGetsFreshLimits)
{
    open({.standAlone = true, .sample = true});
    layRows({"NO3", "TP"});
    user().click(entry().cmdLabTest);
    lab().txtLabBatchID.setText("B-17");
    lab().MSFlexLab.setTextMatrix(0, 4, "0.01");
    user().click(lab().cmdReturn);
    save();
    user().click(entry().cmdEnterMoreDataYes);
    // Saving and answering Yes clears the lab flag for the next group.
    EXPECT_FALSE(entry().enteredResults().withLab);

    // A result grid with a row more than the group lists: only the shared rows are copied.
    layRows({"PB"});
    // This extra row is not among the group's rows, so it is not copied.
    entry().MSFlexresult.addItem("XX\tExtra\t\t9");
    entry().cmdLabTest.setEnabled(true);
    user().click(entry().cmdLabTest);
    EXPECT_EQ(column(lab().MSFlexLab, 0), (Items{"PB"}));
    EXPECT_EQ(lab().MSFlexLab.textMatrix(0, 4), "");
    EXPECT_EQ(lab().txtLabBatchID.text(), "B-17");
}

}  // namespace
}  // namespace test
