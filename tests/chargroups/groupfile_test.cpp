/*
 * Tests the group files of a stand-alone organization. GroupFileTest opens REEDBAY stand-alone and
 * writes the organization's group files. It then commits an activity, with needs called after
 * activity({}) and before toGroups, so the group screen sees those values. The tests check which
 * files are offered, when the only file is taken at once, how a picked file is matched to the
 * activity, files without row IDs, leaving without a group, and a logger group's record dates. A
 * last test cuts one fixed-column line with cutGroupLine.
 */
#include "GroupFixture.h"
#include "chargroups/GroupFiles.h"
#include "common/ReferenceListFormat.h"

namespace test {
namespace {

// Stand-alone: the organization's characteristic group files stand for its groups.
class GroupFileTest : public GroupTest {
protected:
    void SetUp() override { open(true, "REEDBAY"); }

    // The activity the group files must fit, as its screens commit it: a field measurement
    // of `category` in `medium`.
    void needs(const std::string& category, const std::string& medium)
    {
        // Written straight into the document's activity: field is set, sample is cleared, and the
        // medium is given both as stored and as shown, so nothing stale from activity({}) is left
        // for the check.
        rl::work::Activity& committed = program().document().activity;
        committed.field = true;
        committed.sample = false;
        committed.category = category;
        committed.medium = committed.mediumShown = medium;
    }

    void pickFile(const std::string& name) { user().pick(groups().fileImported, name); }

    // A water activity offered PH01 and SED1, and the sediment group picked.
    void pickUnfittingFile()
    {
        // PH01 fits a water field measurement, while SED1 names Sediment as its medium, so picking
        // SED1 against a Water activity is the unfitting case.
        writeGroupFile("REEDBAY", "PH01.txt", ph01);
        writeGroupFile(
            "REEDBAY", "SED1.txt",
            {groupLine("SED1", "ST", "Sediment temp", "deg C", "Field Msr/Obs", "Sediment")});
        activity({});
        needs("Field Msr/Obs", "Water");
        toGroups();
        pickFile("SED1.txt");
    }

    // Of the three lines, the empty one has no row ID. The 20-character row ID shows each screen's
    // cut: the entry grid shows WTEMP-LON (9 characters), and the group screen's rows show
    // WTEMP-LONG-ROW-ID-C (19).
    const Items ph01 = {groupLine("PH01", "PH", "pH", "None", "Field Msr/Obs", "Water"),
                        "",  // an empty line has no row ID
                        groupLine("PH01", "WTEMP-LONG-ROW-ID-CX", "Temperature, water", "deg C",
                                  "Field Msr/Obs", "Water")};
};

TEST_F(GroupFileTest, NoGroupFileSaysSoAndOkLeadsToTheStandAloneScreen)
{
    activity({});
    toGroups();
    EXPECT_TRUE(groups().frameNoGroup.seen());
    user().click(groups().cmdOK);
    EXPECT_FALSE(groups().visible());
    EXPECT_TRUE(program().frmStandAlone().visible());
}

// Taken as a picked file is: its group's line heads its results.
TEST_F(GroupFileTest, TheOnlyGroupFileIsTakenAtOnceWithItsLine)
{
    // A single group file with no more-data answer is loaded without a pick, so the entry screen
    // is already up once toGroups returns.
    writeGroupFile("REEDBAY", "PH01.txt", ph01);
    program().document().context.trip = "TRIP9";  // as the stand-alone set-up commits it
    activity({});
    toGroups();
    ASSERT_TRUE(entry().visible());
    EXPECT_EQ(column(entry().MSFlexresult, 0), (Items{"PH", "WTEMP-LON"}));
    EXPECT_EQ(entry().MSFlexresult.textMatrix(1, 1), "Temperature, water");
    EXPECT_EQ(groups().rowUnits(), (Items{"None", "deg C"}));
    EXPECT_EQ(entry().lblTripId.caption(), "TRIP9");
    EXPECT_EQ(tp->file(output()), "Char Group ID,PH01,\r\n");
    EXPECT_EQ(program().document().group.id, "PH01");
}

TEST_F(GroupFileTest, MoreDataOrSeveralFilesOfferTheListForAPick)
{
    writeGroupFile("REEDBAY", "PH01.txt", ph01);
    // A Yes to more data is enough to show the file list even with one file. Nothing is selected,
    // and the entry screen stays hidden.
    program().document().answers.moreData = rl::work::Answer::Yes;
    activity({});
    toGroups();
    EXPECT_TRUE(groups().fileImported.seen());
    EXPECT_EQ(groups().fileImported.items(), (Items{"PH01.txt"}));
    EXPECT_EQ(groups().lblSelected.caption(), "");
    EXPECT_FALSE(entry().visible());
}

TEST_F(GroupFileTest, APickedFileThatFitsGoesOnWithItsGroupLine)
{
    pickUnfittingFile();
    // The unfitting pick shows the not-for-this-activity label and the no-match frame, and hides
    // Next.
    EXPECT_TRUE(groups().lblActivityUseNo.seen());
    EXPECT_FALSE(groups().cmdNext.visible());
    EXPECT_TRUE(groups().frameIfNoMatch.seen());

    // Picking the fitting file afterwards replaces the unfitting state: the yes label shows, the
    // no-match frame hides, and Next writes PH01's line.
    pickFile("PH01.txt");
    EXPECT_EQ(groups().rowIds(), (Items{"PH", "WTEMP-LONG-ROW-ID-C"}));
    EXPECT_TRUE(groups().lblActivityUseYes.seen());
    EXPECT_FALSE(groups().frameIfNoMatch.visible());
    user().click(groups().cmdNext);
    EXPECT_EQ(tp->file(output()), "Char Group ID,PH01,\r\n");
    ASSERT_TRUE(entry().visible());
    EXPECT_EQ(entry().MSFlexresult.textMatrix(1, 2), "deg C");
    EXPECT_TRUE(entry().cmdTempSave.enabled());
}

TEST_F(GroupFileTest, AFileWithoutRowIdsIsNeverOffered)
{
    writeGroupFile("REEDBAY", "PH01.txt", ph01);
    writeGroupFile("REEDBAY", "PH02.txt", {groupLine("PH02", "", "pH", "None")});
    activity({});
    needs("Field Msr/Obs", "Water");
    toGroups();
    // PH01 is picked first so that the screen holds a fitting file when PH02, whose only line has
    // an empty row ID, is picked.
    pickFile("PH01.txt");  // fits: its categories are on the screen
    pickFile("PH02.txt");
    EXPECT_TRUE(groups().frameStandAloneNotUse.seen());
    EXPECT_FALSE(groups().cmdNext.visible());
    EXPECT_FALSE(groups().cmdLoggerNext.visible());
    // cmdNoRowID dismisses the not-usable frame and returns to the file list for another pick.
    user().click(groups().cmdNoRowID);
    EXPECT_FALSE(groups().frameStandAloneNotUse.visible());
    EXPECT_TRUE(groups().fileImported.seen());
}

TEST_F(GroupFileTest, NextWithoutAGroupAsksThenLeavesForMoreResults)
{
    pickUnfittingFile();
    // Answering No to the confirmation returns to the no-match frame. The test then asks again and
    // answers Yes.
    user().click(groups().cmdNoGroupsContinue);
    user().click(groups().cmdNoGroupNo);
    EXPECT_FALSE(groups().frameNoGroupConfirm.visible());
    EXPECT_TRUE(groups().frameIfNoMatch.seen());

    // chkSTI is set before the confirmed Yes to show that leaving without a group clears it, and
    // that no line is written.
    result().chkSTI.setValue(1);
    user().click(groups().cmdNoGroupsContinue);
    user().click(groups().cmdNoGroupYes);
    EXPECT_FALSE(groups().visible());
    ASSERT_TRUE(entry().visible());
    EXPECT_TRUE(entry().frameEnterMoreData.seen());
    EXPECT_FALSE(entry().cmdTempSave.enabled());
    EXPECT_FALSE(entry().MSFlexresult.visible());
    EXPECT_EQ(result().chkSTI.value(), 0);
    EXPECT_EQ(tp->file(output()), "");
}

TEST_F(GroupFileTest, AStandAloneLoggerGroupOffersTheRecordDatesOfItsPeriod)
{
    writeGroupFile("REEDBAY", "LOG1.txt",
                   {groupLine("LOG1", "LWT", "Water temp", "deg C", "Data Logger", "Water")});
    // LOG2 stands beside LOG1 so that several files are listed, and LOG1 is picked from the list.
    writeGroupFile("REEDBAY", "LOG2.txt", {groupLine("LOG2", "LDO", "DO", "mg/l")});
    program().document().logger.installation = "SONDE-01";
    // The installation's folder holds one file of record dates per operating period. P1.txt holds
    // two dates, and P9.txt is absent, so that case lists none.
    const std::string dates = "c:\\reedlark\\import\\REEDBAY\\datalogger\\SONDE-01\\";
    std::filesystem::create_directories(tp->path(dates));
    writeBytes(tp->path(dates + "P1.txt"), "03-01-2024 091500\r\n03-01-2024 093000\r\n");
    program().document().loggerWork = true;
    struct Case {
        const char* period;
        Items listed;  // none: the record-date frame goes away
    };
    for (const Case& c :
         {Case{"P1.txt", {"03-01-2024 091500", "03-01-2024 093000"}}, Case{"P9.txt", {}}}) {
        SCOPED_TRACE(c.period);
        program().document().logger.operatingPeriod = c.period;
        activity({});
        needs("Data Logger", "Water");
        toGroups();
        pickFile("LOG1.txt");
        user().click(groups().cmdLoggerNext);
        rl::frmDataLoggerResults& results = program().frmDataLoggerResults();
        EXPECT_TRUE(results.visible());
        EXPECT_EQ(column(results.MSFlexresult, 0), (Items{"LWT"}));
        EXPECT_EQ(column(results.MSFlexresult, 1), (Items{"Water temp"}));
        EXPECT_EQ(results.lstRecordDate.items(), c.listed);
        EXPECT_EQ(results.frameLogDateTime.visible(), !c.listed.empty());
        EXPECT_EQ(tp->file(output()), "") << "a picked group file writes no line";
        // The results screen is hidden so the next case's visibility checks start from a closed
        // screen.
        results.hide();
    }
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A group file line as the export writes it reads back as the database gave it: an absent
// value ("Null" in the file) is no value, never shown as "Null".
TEST(GroupFileLineTest, AbsentValuesReadBackEmpty)
{
    struct Case {
        const char* units;
        const char* expected;
    };
    for (const Case& c : {Case{"deg C", "deg C"}, Case{"Null", ""}, Case{"", ""}}) {
        // Each value is placed at the column number given, building one fixed-column line, and
        // only that line is taken.
        const std::string line = rl::reflist::fixedColumnLines(
            {{1, "PH01"}, {10, "PH"}, {30, "pH"}, {110, c.units}, {143, "Null"}})[0];
        // cutGroupLine cuts the line with a width of 20. Units of "Null" or empty both read back
        // as "", while "deg C" stays as written.
        const rl::chargroups::GroupFileLine g = rl::chargroups::cutGroupLine(line, 20);
        EXPECT_EQ(g.units, c.expected) << c.units;
        EXPECT_EQ(g.displayName, "pH");
        EXPECT_EQ(g.activityType, "");
    }
}

}  // namespace
}  // namespace test
