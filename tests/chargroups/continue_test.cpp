/*
 * Tests what Next or the logger Next on the group screen does after a group is picked. This covers
 * the Char Group ID line written to the output, the entry, portable or logger screen that opens,
 * and the rows laid out from the group. A failed write keeps the person on the group screen. A
 * reset clears the group for a new file, and groupIdOfFile is checked on its own. Each fixture
 * test opens a file, commits an activity, goes to groups and picks a group before clicking, in
 * that order.
 */
#include "GroupFixture.h"

#include "chargroups/GroupFiles.h"
#include "reset/ResetAllScreens.h"

namespace test {
namespace {

TEST_F(GroupTest, ContinueWritesTheGroupLineAndLaysTheRowsOut)
{
    // The same flow runs for a batch file and a KAV file. Only the written output differs: the KAV
    // file gets no group line at Next.
    for (const bool kav : {false, true}) {
        SCOPED_TRACE(kav ? "KAV" : "batch");
        open(false, "REEDBAY", kav);
        activity({});
        toGroups();
        pick("FIELDWAT");
        user().click(groups().cmdNext);

        EXPECT_EQ(tp->file(output()), kav ? "" : "Char Group ID,FIELDWAT,\r\n");
        ASSERT_TRUE(entry().visible());
        EXPECT_FALSE(groups().visible());
        const Items rows = {"WT", "DO", "PH", "SC", "TURB", "WX"};
        EXPECT_EQ(groups().rowIds(), rows);
        const ui::FlexGrid& grid = entry().MSFlexresult;
        EXPECT_EQ(column(grid, 0), rows);
        EXPECT_EQ(grid.textMatrix(0, 1), "Temperature, water");
        EXPECT_EQ(grid.textMatrix(0, 2), "deg C");
        EXPECT_EQ(grid.textMatrix(0, 3), "");
        // The name column is set 3300 wide for a field group. The habitat test below sets the
        // first column to 1800.
        EXPECT_EQ(grid.colWidth(1), 3300);
        // The group is the document's, the laboratory's limits starting as its rows.
        const rl::work::Document& d = program().document();
        EXPECT_EQ(d.group.id, "FIELDWAT");
        // The lab limits' row IDs are gathered in order so they can be compared with the grid's
        // first column in one step.
        Items limits;
        for (const rl::work::LimitRow& row : d.lab.rows)
            limits.push_back(row.rowId);
        EXPECT_EQ(limits, rows);
        EXPECT_EQ(d.lab.rows.at(0).name, "Temperature, water");
        EXPECT_TRUE(entry().MSFlexresult.seen());
        EXPECT_EQ(entry().MSFlexresult.row(), 0);
        EXPECT_EQ(entry().MSFlexresult.col(), 3) << "the first result cell takes the typing";
        EXPECT_TRUE(entry().frameSaveResults.seen());
        EXPECT_FALSE(entry().frameEnterMoreData.visible());
    }
}

TEST_F(GroupTest, AHabitatGroupsQuestionsBecomeTheRows)
{
    open();
    activity({"Routine Habitat Assessment", "Field Measurement/Observation", ""});
    toGroups();
    pick("HABRIP");
    user().click(groups().cmdNext);
    EXPECT_EQ(tp->file(output()), "Char Group ID,HABRIP,\r\n");
    const ui::FlexGrid& grid = entry().MSFlexresult;
    // A habitat group's rows are its questions. Column 1 holds the question's name, and column 2
    // holds its description where a field group shows its unit.
    EXPECT_EQ(column(grid, 0), (Items{"CANOPY", "BANKVEG", "LANDUSE"}));
    EXPECT_EQ(grid.textMatrix(0, 1), "Canopy cover");
    EXPECT_EQ(grid.textMatrix(0, 2), "Percent of the reach shaded by trees");
    EXPECT_EQ(grid.colWidth(0), 1800);
    EXPECT_TRUE(entry().visible());
}

TEST_F(GroupTest, APortableLoggerGroupBecomesTheColumnsOfThePortableScreen)
{
    open();
    activity({"Portable Data Logger", "Field Measurement/Observation", "Water"});
    toGroups();
    pick("LOGGER1");
    user().click(groups().cmdNext);
    rl::frmPortableDataLogger& portable = program().frmPortableDataLogger();
    EXPECT_TRUE(portable.visible());
    EXPECT_FALSE(entry().visible());
    const ui::FlexGrid& heads = portable.MSHFlexResults;
    // Six columns with the first two fixed leave the logger characteristics in columns 2 to 5,
    // from LWT through LSC.
    EXPECT_EQ(heads.cols(), 6);
    EXPECT_EQ(heads.fixedCols(), 2);
    EXPECT_EQ(heads.textMatrix(0, 2), "LWT");
    EXPECT_EQ(heads.textMatrix(0, 5), "LSC");
    EXPECT_EQ(tp->file(output()), "") << "the group line goes with the block at its Save";
}

TEST_F(GroupTest, AConnectedLoggerGroupGoesToTheRecordDateWithItsLine)
{
    open();
    // The file name given on the logon screen is the logger file written below, whose whole
    // content is checked after the logger Next.
    tp->program.frmLogon().txtNewFile.setText("sonde.txt");
    // The selection confirmed the installation and period and wrote their header.
    const std::string header =
        "Organization ID,REEDBAY,\r\nInstallation ID,SONDE-01,\r\nOp Log,X,\r\n";
    // The header is written first, so the check after the logger Next shows the group line
    // appended after it rather than replacing it.
    writeBytes(tp->path("c:\\reedlark\\loggerfile\\sonde.txt"), header);
    program().document().logger = {.installation = "SONDE-01", .operatingPeriod = "X"};
    program().document().loggerWork = true;
    activity({});
    toGroups();
    pick("LOGGER1");
    user().click(groups().cmdLoggerNext);
    EXPECT_EQ(tp->file("c:\\reedlark\\loggerfile\\sonde.txt"),
              header + "Char Group ID,LOGGER1,\r\n");
    rl::frmDataLoggerResults& results = program().frmDataLoggerResults();
    EXPECT_TRUE(results.frameLogDateTime.seen());
    EXPECT_EQ(results.lblInstallationID.caption(), "SONDE-01");
    EXPECT_EQ(groups().rowIds(), (Items{"LWT", "LDO", "LPH", "LSC"}));
}

TEST_F(GroupTest, AGroupLineThatCannotBeWrittenKeepsThePersonOnTheGroupScreen)
{
    open();
    activity({});
    toGroups();
    pick("FIELDWAT");
    // The output file's folder is gone.
    std::filesystem::remove_all(tp->path("c:\\reedlark\\batchfile"));
    // With the batch folder removed, the group line cannot be written. Next must then leave the
    // group screen up with its message instead of opening the entry screen.
    user().click(groups().cmdNext);
    EXPECT_TRUE(groups().visible());
    EXPECT_TRUE(groups().frameMessage.seen());
    EXPECT_FALSE(entry().visible());
}

// A new file starts without the last file's group and saved details; the chosen rows stay
// until the next group is chosen.
TEST_F(GroupTest, ANewFileStartsWithoutTheLastFilesGroup)
{
    open();
    activity({});
    user().click(result().cmdActivityDetailsSave);
    user().click(result().cmdSureYes);
    toGroups();
    pick("FIELDWAT");
    // The NB reset stands for starting a new file. It clears the details-written flag, the group
    // label, Next and the characteristics grid, while lstGroups keeps the last activity's two
    // groups.
    rl::ResetAllScreens(program(), rl::ResetVariant::NB);
    EXPECT_FALSE(program().document().detailsWritten);
    EXPECT_EQ(groups().lblCharacteristicGroup.caption(), "");
    EXPECT_FALSE(groups().cmdNext.visible());
    EXPECT_FALSE(groups().frameCharacteristics.visible());
    EXPECT_EQ(groups().MSHFlexCharacteristics.textMatrix(0, 0), "");
    EXPECT_EQ(ids(groups().lstGroups), (Items{"DRAFTWAT", "FIELDWAT"}));
}

TEST(GroupFileName, TheGroupIdIsTheNameWithoutItsLowerCaseEnding)
{
    struct Case {
        const char* file;
        const char* id;
    };
    // Only a lower-case ".txt" ending is cut, along with blanks before it. For example, "PH01
    // .txt" gives PH01, while "PH01.TXT" and "A.txt.bak" stay whole.
    for (const Case c : {Case{"PH01.txt", "PH01"}, Case{"PH01.TXT", "PH01.TXT"},
                         Case{"PH01  .txt", "PH01"}, Case{"A.txt.bak", "A.txt.bak"}})
        EXPECT_EQ(rl::chargroups::groupIdOfFile(c.file), c.id) << c.file;
}

}  // namespace
}  // namespace test
