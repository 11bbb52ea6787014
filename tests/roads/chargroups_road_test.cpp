/*
 * Drives a field measurement at visit 2 of RB-RIV-002 through the activity, project and result
 * screens to the group screen and the data entry grid, once for each database engine. SetUp leaves
 * the program on the activity screen, and fieldActivity carries it on to the result screen. Each
 * test then picks a group with pickGroup and checks the grid through column and the batch file's
 * text.
 */
#include "RoadFixture.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// A field measurement at a visit of the demo organization's spring trip, from the first screen
// through the result type and the characteristic group to the result grid.
class GroupRoad : public ConnectedRoad {
protected:
    void SetUp() override
    {
        ConnectedRoad::SetUp();
        // When the base setup has skipped the test, no screen may be driven.
        if (IsSkipped())
            return;
        springVisit("riffles", "RB-RIV-002", "2");
        auto& s = start();
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
    }

    // A field measurement of the category, its projects, and "Skip" past the depth page.
    void fieldActivity(const std::string& id, const std::string& category,
                       const std::string& medium)
    {
        rl::frmActivity& act = program().frmActivity();
        user().type(act.txtNewActivity, id);
        user().click(act.optField);
        user().pick(act.lstActivityCategory, category);
        // An empty medium leaves the medium list untouched, as the habitat test needs.
        if (!medium.empty())
            user().pick(act.lstMedium, medium);
        user().click(act.cmdOK);
        user().pickDate(act.calActivity, base::Date{2024, 4, 30});
        user().click(act.cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        ASSERT_TRUE(prj.visible());
        user().pick(prj.lstProjects, 0);
        user().click(prj.optYes);
        user().click(prj.cmdNext);
        // The sample screen may come up after the projects; its Exit menu is the way on to the
        // result screen that the next assert requires.
        if (program().frmSample().visible())
            user().openMenu(program().frmSample().mnuExit);
        ASSERT_TRUE(program().frmResult().visible());
    }

    rl::frmResult& result() { return program().frmResult(); }
    rl::frmCharacteristicGroup& groups() { return program().frmCharacteristicGroup(); }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    std::string batchFile() { return tp->file("c:\\reedlark\\batchfile\\riffles.txt"); }

    // Compares the text before the first tab of each entry with id, so "FIELDWAT\t..." matches
    // "FIELDWAT"; an entry without a tab is compared whole. FAIL only returns from this helper, so
    // the calling test goes on with nothing picked.
    void pickGroup(ui::ListBox& list, const std::string& id)
    {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).substr(0, list.list(i).find('\t')) == id) {
                user().pick(list, i);
                return;
            }
        FAIL() << id << " is not listed";
    }

    // Reads rows 0 to rows()-1 of the column, top to bottom, so index 1 is the second row of the
    // grid.
    static Items column(const ui::FlexGrid& grid, int col)
    {
        Items v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(grid.textMatrix(r, col));
        return v;
    }
};

TEST_P(GroupRoad, AFieldMeasurementGetsItsGroupsRowsAndTheGroupLine)
{
    fieldActivity("RIV1-F3", "Routine Msr/Obs", "Water");
    EXPECT_EQ(result().lblResultsType.caption(), "Field Measurement/Observation");
    user().click(result().cmdActivityDetailsSave);
    user().click(result().cmdSureYes);
    EXPECT_TRUE(program().document().detailsWritten);
    // The batch file as it stands after the details are saved, so that the check below sees only
    // what picking the group appends.
    const std::string before = batchFile();

    user().click(result().cmdContinue);
    ASSERT_TRUE(groups().visible());
    EXPECT_EQ(groups().lblSelectedActivity.caption(), "RIV1-F3");
    pickGroup(groups().lstGroups, "DRAFTWAT");
    // DRAFTWAT is picked first only to see its refusal frame; FIELDWAT is the group actually taken
    // on.
    EXPECT_TRUE(groups().frameNotUse.seen()) << "no row IDs yet";
    pickGroup(groups().lstGroups, "FIELDWAT");
    user().click(groups().cmdNext);

    // Exactly one line, ended by CR LF, is appended for the chosen group.
    EXPECT_EQ(batchFile(), before + "Char Group ID,FIELDWAT,\r\n");
    ASSERT_TRUE(entry().visible());
    const ui::FlexGrid& grid = entry().MSFlexresult;
    // The expected items are in grid row order, so row 1 is dissolved oxygen, and its name and
    // unit are checked below.
    EXPECT_EQ(column(grid, 0), (Items{"WT", "DO", "PH", "SC", "TURB", "WX"}));
    EXPECT_EQ(column(grid, 1)[1], "Dissolved oxygen (DO)");
    EXPECT_EQ(column(grid, 2)[1], "mg/l");
}

TEST_P(GroupRoad, AHabitatAssessmentTakesAGroupOfItsOwnQuestions)
{
    fieldActivity("RIV1-H1", "Routine Habitat Assessment", "");
    saveDetails();
    user().click(result().cmdContinue);
    ASSERT_TRUE(groups().lstHabitat.seen());
    pickGroup(groups().lstHabitat, "HABRIP");
    user().click(groups().cmdNext);
    ASSERT_TRUE(entry().visible());
    EXPECT_EQ(column(entry().MSFlexresult, 1),
              (Items{"Canopy cover", "Bank vegetation", "Adjacent land use"}));
}

// Each test runs once per engine, and its name ends with the engine string.
INSTANTIATE_TEST_SUITE_P(Engines, GroupRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
