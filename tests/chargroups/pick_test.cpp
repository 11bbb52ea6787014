/*
 * Drives the characteristic-group screen through the test fixture. Each test calls open(), sets an
 * activity, moves to the group list and picks a group, always in that order, then reads the result
 * only through the screen's controls and the program's document. The checks cover which grid is
 * shown (ordinary rows or habitat questions), the row IDs in its first column, whether the "not
 * usable" frame appears, and which single way on is offered. They also cover how the Modify button
 * clears what a pick loaded.
 */
#include "GroupFixture.h"

namespace test {
namespace {

TEST_F(GroupTest, APickLoadsTheGroupsRowsInSequenceOrOffersNoWayOn)
{
    // One row per demo group. The row IDs are the ones the demo database returns for that group in
    // sequence order, so a change to the demo data changes these lists.
    struct Case {
        const char* group;
        Activity activity;
        bool logger;
        bool questions;  // the habitat-question grid holds the rows
        Items rowIds;    // empty: the group cannot be used
    };
    // Habitat groups are picked under this activity; the other cases pass an empty activity.
    const Activity habitat{"Routine Habitat Assessment", "Field Measurement/Observation", ""};
    const std::vector<Case> cases = {
        {"FIELDWAT", {}, false, false, {"WT", "DO", "PH", "SC", "TURB", "WX"}},
        {"DRAFTWAT", {}, false, false, {}},
        {"HABRIP", habitat, false, true, {"CANOPY", "BANKVEG", "LANDUSE"}},
        {"HABSTD", habitat, false, false, {"WIDTH", "BANK", "FLOW"}},
        {"HABDRAFT", habitat, false, true, {}},  // its first question has no row ID
        {"LOGGER1", {}, true, false, {"LWT", "LDO", "LPH", "LSC"}},
    };
    // Each case starts with a fresh open(), so one case's pick is not carried into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        open();
        // Set before the activity and the move to the groups. It is the only thing that chooses
        // between cmdNext and cmdLoggerNext in the checks below.
        program().document().loggerWork = c.logger;
        activity(c.activity);
        toGroups();
        pick(c.group);
        rl::frmCharacteristicGroup& g = groups();
        EXPECT_EQ(g.lblCharacteristicGroup.caption(), c.group);
        EXPECT_EQ(g.MSHFlexHabitatCharacteristics.visible(), c.questions);
        EXPECT_EQ(g.MSHFlexCharacteristics.visible(), !c.questions);
        // The row IDs are read from whichever grid the case expects to be visible. For HABRIP that
        // is the habitat grid, whose column 0 reads CANOPY, BANKVEG, LANDUSE.
        const ui::FlexGrid& rows =
            c.questions ? g.MSHFlexHabitatCharacteristics : g.MSHFlexCharacteristics;
        // An empty row list stands for an unusable group. For DRAFTWAT and HABDRAFT the test
        // expects frameNotUse to show and neither next button to appear.
        const bool usable = !c.rowIds.empty();
        if (usable) {
            EXPECT_EQ(column(rows, 0), c.rowIds);
        }
        EXPECT_EQ(g.frameNotUse.seen(), !usable);
        // A usable group offers exactly one way on. LOGGER1 (logger true) shows only
        // cmdLoggerNext; FIELDWAT shows only cmdNext.
        EXPECT_EQ(g.cmdNext.seen(), usable && !c.logger);
        EXPECT_EQ(g.cmdLoggerNext.seen(), usable && c.logger);
    }
}

// The item is added with tab-separated fields. Its description ends in "U", and the test expects
// the ordinary grid and cmdNext, not the habitat path.
TEST_F(GroupTest, OnlyHabitatItemsCarryTheQuestionsIndicator)
{
    open();
    activity({});
    toGroups();
    // A group whose name happens to end in "U" is an ordinary group.
    groups().lstGroups.addItem("FIELDWAT\t\tField water, menu U");
    // Picks the item just added, which is the last one in the list.
    user().pick(groups().lstGroups, groups().lstGroups.listCount() - 1);
    EXPECT_EQ(groups().lblCharacteristicGroup.caption(), "FIELDWAT");
    EXPECT_TRUE(groups().MSHFlexCharacteristics.visible());
    EXPECT_TRUE(groups().cmdNext.seen());
}

TEST_F(GroupTest, ModifyEmptiesTheLoadedRowsForAnotherPick)
{
    open();
    activity({});
    toGroups();
    pick("DRAFTWAT");
    // Loads one entry into each of the three parallel lists (row IDs, display names, units), so
    // the Modify click has something to clear.
    groups().holdRows({"LEFT"}, {"Left"}, {"mg/l"});
    user().click(groups().cmdModify);
    EXPECT_FALSE(groups().frameNotUse.visible());
    // All three lists must be empty together; clearing only one would leave them with different
    // lengths.
    for (const auto* rows : {&groups().rowIds(), &groups().displayNames(), &groups().rowUnits()})
        EXPECT_TRUE(rows->empty());
    // A usable pick after Modify must show cmdNext. This shows the earlier unusable DRAFTWAT pick
    // leaves nothing behind.
    pick("FIELDWAT");
    EXPECT_TRUE(groups().cmdNext.seen());
}

}  // namespace
}  // namespace test
