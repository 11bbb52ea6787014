#include "RoadFixture.h"

namespace test {
namespace {

// "Exit" of a screen comes back to the step before it able to go on, with what the person
// had entered there still in place.
class ExitsRoad : public ConnectedRoad {
protected:
    rl::frmActivity& act() { return program().frmActivity(); }
    rl::frmPortableDataLogger& portable() { return program().frmPortableDataLogger(); }

    static std::size_t count(const std::string& text, const std::string& part)
    {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    // The group `id` picked on the group screen and "Continue =>".
    void toGroup(const std::string& id)
    {
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        int index = -1;
        for (int i = 0; i < groups.lstGroups.listCount(); ++i)
            if (groups.lstGroups.list(i).rfind(id + "\t", 0) == 0)
                index = i;
        ASSERT_GE(index, 0) << id;
        user().pick(groups.lstGroups, index);
        user().click(groups.cmdNext);
    }

    // A portable logger activity at visit 2 of the second river station, its details saved,
    // on the group screen.
    void portableActivity(const std::string& file)
    {
        springVisit(file, "RB-RIV-002", "2");
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        activity("RIV2-P1", false, "Portable Data Logger");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        user().click(program().frmResult().cmdContinue);
        ASSERT_TRUE(program().frmCharacteristicGroup().visible());
    }

    // The row IDs heading the value columns of the portable screen.
    std::vector<std::string> rowIds()
    {
        std::vector<std::string> ids;
        const ui::FlexGrid& g = portable().MSHFlexResults;
        for (int c = 2; c < g.cols(); ++c)
            ids.push_back(g.textMatrix(0, c));
        return ids;
    }

    // A new KAV file's visit at the second river station, on the activity screen.
    void kavVisit(const std::string& file)
    {
        riverKavVisit(file);
        ASSERT_TRUE(act().visible());
    }

    // On the visit screen after "Exit": its page shown and "Continue =>" the way on.
    void expectVisitScreenGoesOn()
    {
        rl::frmStart& s = start();
        ASSERT_TRUE(s.visible());
        EXPECT_FALSE(act().visible());
        EXPECT_TRUE(s.frameStart.seen());
        EXPECT_EQ(s.lblStationIDSelect.caption().substr(0, 10), "RB-RIV-002");
        ASSERT_TRUE(s.cmdSave.usable());
        user().click(s.cmdSave);
        ASSERT_TRUE(act().visible());
    }
};

// The portable screen left by "Exit" and reached again through another group keeps the count,
// labels and values typed; only the row IDs are the new group's, and "Save" writes them.
TEST_P(ExitsRoad, ThePortableLoggerComesBackAsItWasLeft)
{
    portableActivity("portable");
    toGroup("LOGGER1");
    rl::frmPortableDataLogger& p = portable();
    ASSERT_TRUE(p.visible());
    user().type(p.txtLines, "2");
    user().click(p.cmdContinue);
    user().typeInto(p.MSHFlexLabels, "Upstream\r");
    user().typeInto(p.MSHFlexLabels, "Downstream\r");
    user().click(p.cmdLinesContinue);
    user().typeInto(p.MSHFlexResults, "11.5\r");
    user().typeInto(p.MSHFlexResults, "9.1\r");

    user().openMenu(p.mnuExit);
    ASSERT_TRUE(program().frmCharacteristicGroup().visible());
    toGroup("LOGGER2");
    ASSERT_TRUE(p.visible());
    EXPECT_TRUE(p.frameResults.seen());
    EXPECT_FALSE(p.frameLines.seen());
    EXPECT_EQ(p.txtLines.text(), "2");
    EXPECT_EQ(p.MSHFlexResults.textMatrix(1, 1), "Upstream");
    EXPECT_EQ(p.MSHFlexResults.textMatrix(2, 1), "Downstream");
    EXPECT_EQ(rowIds(), std::vector<std::string>{"TEMP"});
    ASSERT_TRUE(p.cmdSave.usable());
    user().click(p.cmdSave);
    const std::string file = batch("portable");
    const std::size_t block = file.find("Data Line Count,");
    ASSERT_NE(block, std::string::npos) << file;
    EXPECT_EQ(file.substr(block),
              "Data Line Count,2,\r\nRow ID,TEMP,\r\n"
              "Result,1,Upstream,11.5,\r\nResult,2,Downstream,,\r\n");
}

// The next activity's block begins on the opening page, with nothing of the last one.
TEST_P(ExitsRoad, TheNextActivityOfThePortableLoggerBeginsOnItsOpeningPage)
{
    portableActivity("portable");
    toGroup("LOGGER2");
    rl::frmPortableDataLogger& p = portable();
    user().type(p.txtLines, "1");
    user().click(p.cmdContinue);
    user().click(p.cmdLinesContinue);
    user().click(p.cmdSave);
    // Beside the question and then the options, the block saved and the answer taken are
    // not offered again: the file holds the block once.
    EXPECT_FALSE(p.cmdSave.usable());
    user().click(p.chkDataYes);
    user().click(p.cmdMoreData);
    ASSERT_TRUE(p.frameMoreData.seen());
    EXPECT_FALSE(p.cmdSave.usable());
    EXPECT_FALSE(p.cmdMoreData.usable());
    const std::string saved = batch("portable");
    EXPECT_EQ(count(saved, "Data Line Count,"), 1u) << saved;
    user().click(p.chkStationYes);
    user().click(p.chkVisitYes);
    user().click(p.cmdMoreDataContinue);
    ASSERT_TRUE(act().visible());
    activity("RIV2-P2", false, "Portable Data Logger");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    user().click(program().frmResult().cmdContinue);
    toGroup("LOGGER2");
    ASSERT_TRUE(p.visible());
    EXPECT_TRUE(p.frameLines.seen());
    EXPECT_FALSE(p.frameResults.seen());
    EXPECT_EQ(p.txtLines.text(), "");
    // The new block is saved with its own "Save".
    user().type(p.txtLines, "1");
    user().click(p.cmdContinue);
    user().click(p.cmdLinesContinue);
    ASSERT_TRUE(p.cmdSave.usable());
    user().click(p.cmdSave);
    EXPECT_EQ(count(batch("portable"), "Data Line Count,"), 2u);
}

// "Exit" of a KAV file's activity screen, for its first activity and for one reached through
// the visit screen of a new station: the visit screen goes on.
TEST_P(ExitsRoad, TheKavActivityScreensExitComesBackToAVisitScreenThatGoesOn)
{
    kavVisit("first");
    user().type(act().txtNewActivity, "RIV2-F1");
    user().openMenu(act().mnuExit);
    expectVisitScreenGoesOn();
    EXPECT_EQ(act().txtNewActivity.text(), "RIV2-F1");

    // The first activity written, then a new station.
    user().openMenu(act().mnuExit);
    user().click(start().cmdSave);
    user().clear(act().txtNewActivity);
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    results({"14.5"});
    rl::frmDataEntry& entry = program().frmDataEntry();
    user().click(entry.cmdEnterMoreDataYes);
    user().click(entry.chkSameStationNo);
    user().click(entry.cmdNext);
    rl::frmStart& s = start();
    ASSERT_TRUE(s.visible());
    user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
    user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, "RB-RIV-002"));
    user().click(s.cmdKavNext);
    user().click(s.cmdSave);
    ASSERT_TRUE(act().visible());
    user().openMenu(act().mnuExit);
    expectVisitScreenGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Engines, ExitsRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
