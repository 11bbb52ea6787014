/*
 * Exercises the default-code box on a sample activity's result screen. Ticking a code puts that
 * code in the label, in a form that depends on the file format. The "fill all" question then
 * writes the code into blank result cells or takes it back out. A field activity loads without the
 * box, and a stand-alone screen copies trip, station and visit from the document's context.
 */
#include "ResultsFixture.h"
#include "results/GridCellEditor.h"

namespace test {
namespace {

TEST_F(ResultsTest, ADefaultBoxGivesTheCodeOfTheFileFormat)
{
    for (const bool kav : {false, true}) {
        SCOPED_TRACE(kav ? "KAV" : "batch");
        open({.kav = kav, .sample = true});
        layRows({"NO3"});
        rl::frmDataEntry& e = entry();
        ASSERT_TRUE(e.frameDefault.seen());
        user().click(e.chkNotDetected);
        // Batch uses the short code and KAV the starred words.
        EXPECT_EQ(e.lblDefault.caption(), kav ? "*Non-detect" : "ND");
        EXPECT_TRUE(e.frameDefaultAll.seen());
        user().click(e.chkNotReported);
        // The codes exclude each other: ticking Not Reported unticks Not Detected.
        EXPECT_EQ(e.chkNotDetected.value(), 0);
        EXPECT_EQ(e.lblDefault.caption(), kav ? "*Not Reported" : "NR");
        user().click(e.chkNotReported);
        EXPECT_EQ(e.lblDefault.caption(), "");
        // Unticking the last code empties the label and hides the fill-all question.
        EXPECT_FALSE(e.frameDefaultAll.visible());
    }
}

TEST_F(ResultsTest, YesFillsEveryBlankResultAndNoTakesTheCodeOutAgain)
{
    open({.sample = true});
    layRows({"NO3", "TP", "CHLA", "PB", "HG"});
    rl::frmDataEntry& e = entry();
    ui::FlexGrid& grid = e.MSFlexresult;
    grid.setTextMatrix(1, 3, "0.4");
    grid.setTextMatrix(3, 3, " ");
    grid.setTextMatrix(4, 3, "nd");
    user().click(e.chkNotDetected);
    user().click(e.cmdDefaultAllYes);
    // Only empty cells are filled; row 3's single space and row 4's lowercase "nd" count as
    // entries, so they stay.
    EXPECT_EQ(column(grid, 3), (Items{"ND", "0.4", "ND", " ", "nd"}));
    EXPECT_EQ(grid.row(), 4);
    EXPECT_TRUE(grid.hasFocus());
    // The cursor ends on the last row, whose cell shows the edited colour.
    EXPECT_EQ(grid.cellColor(4, 3), rl::GridCellEditor::kEditedColor);

    grid.setTextMatrix(1, 3, "ND");
    user().click(e.chkAboveDetection);
    user().click(e.CmdDefaultAllNo);
    // With Above Detection ticked, No removes only that code, so the ND filled into row 0 stays.
    EXPECT_EQ(column(grid, 3)[0], "ND") << "another code's cells stay";
    user().click(e.chkNotDetected);
    user().click(e.CmdDefaultAllNo);
    // No removes every cell equal to "ND", including row 1 set by hand, and leaves the space and
    // the lowercase "nd".
    EXPECT_EQ(column(grid, 3), (Items{"", "", "", " ", "nd"}));
    EXPECT_TRUE(e.frameDefaultAll.seen()) << "the question stays for another answer";
}

TEST_F(ResultsTest, AFieldActivityLoadsTheScreenWithoutDefaultCodes)
{
    open();
    EXPECT_FALSE(entry().frameDefault.visible());
    open({.sample = true});
    EXPECT_TRUE(entry().frameDefault.visible());
}

// Stand-alone, the activity details are what the set-up's "Continue =>" committed.
TEST_F(ResultsTest, AStandAloneScreenLoadsTheCommittedTripStationAndVisit)
{
    open({.standAlone = true});
    rl::work::ActivityContext& context = program().document().context;
    context.trip = "TRIP-7";
    context.station = "STN-7";
    context.visit = "3";
    program().frmStandAlone().txtTripID.setText("typed since");
    entry().show();
    // The labels show the context's values, not the trip ID typed into the set-up screen
    // afterwards.
    EXPECT_EQ(entry().lblTripId.caption(), "TRIP-7");
    EXPECT_EQ(entry().lblsite.caption(), "STN-7");
    EXPECT_EQ(entry().lblVisitNumber.caption(), "3");
}

}  // namespace
}  // namespace test
