/*
 * Tests which groups the group screen lists for the committed activity, and what happens around
 * that list. It covers the list rebuilt from the result page, a new activity's list waiting for
 * its own pick, and habitat groups listed apart with an indicator. It also covers an ID with an
 * apostrophe, a failing query, and the biological view's refresh. Each test opens a file, commits
 * an activity and goes to groups through the fixture. The failing-query test opens with a
 * FakeDatabase whose selects fail.
 */
#include "GroupFixture.h"
#include "support/FakeDatabase.h"

namespace test {
namespace {

TEST_F(GroupTest, ContinueListsTheGroupsThatFitTheActivity)
{
    struct Case {
        const char* what;
        Activity activity;
        bool logger;
        Items listed;
    };
    // The empty Activity is the case named field water. The others give the category, type and
    // medium, then the intent and community where a case needs them.
    const std::vector<Case> cases = {
        {"field water", {}, false, {"DRAFTWAT", "FIELDWAT"}},
        {"sample sediment", {"Routine Sample", "Sample", "Sediment"}, false, {"LABMET"}},
        {"portable logger, whatever the medium",
         {"Portable Data Logger", "Field Measurement/Observation", "Sediment"},
         false,
         {"LOGGER1", "LOGGER2"}},
        {"automatic logger file", {}, true, {"LOGGER1", "LOGGER2"}},
        {"water, intent taken as no filter",
         {"Routine Sample", "Sample", "Water", "Taxon Abundance"},
         false,
         {"LABNUT"}},
        {"individuals",
         {"Routine Sample", "Sample", "Biological", "Individual"},
         false,
         {"FISHIND"}},
        {"tissue of fish",
         {"Routine Sample", "Sample", "Biological", "Tissue", "Fish/Nekton"},
         false,
         {"TISSUE"}},
        {"taxon abundance without a group type",
         {"Routine Sample", "Sample", "Biological", "Taxon Abundance", "Fish/Nekton"},
         false,
         {}},
        {"biological without intent, no habitat groups",
         {"Routine Sample", "Sample", "Biological"},
         false,
         {"BENMTPC", "FISHIND", "FISHSTGS", "FISHSTI", "TISSUE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // loggerWork is set before the activity, so the automatic logger case lists the logger
        // groups for the empty activity.
        program().document().loggerWork = c.logger;
        activity(c.activity);
        toGroups();
        // The result page is opened again, so the second toGroups starts from it. The checks below
        // then see the result page hidden and its Return disabled.
        program().open<rl::frmResult>();
        toGroups();  // once more from the page: nothing accumulates
        ASSERT_TRUE(groups().visible());
        EXPECT_FALSE(result().visible());
        EXPECT_FALSE(result().cmdReturn.enabled());
        EXPECT_TRUE(groups().lstGroups.seen());
        // For these activities the habitat list stays hidden and only lstGroups is shown.
        EXPECT_FALSE(groups().lstHabitat.visible());
        EXPECT_EQ(ids(groups().lstGroups), c.listed);
    }
}

// The next activity's list opens with nothing picked, so the last group's "Continue =>" (a
// portable logger's) offers no way on with its rows.
TEST_F(GroupTest, TheNextActivitysListWaitsForItsOwnPick)
{
    open();
    activity({"Portable Data Logger", "Field Measurement/Observation", "Water"});
    toGroups();
    // Picking LOGGER1 by its index makes Next usable. The next activity's list must not carry that
    // pick over.
    user().pick(groups().lstGroups, indexOf(groups().lstGroups, "LOGGER1"));
    ASSERT_TRUE(groups().cmdNext.usable());

    activity({});
    toGroups();
    EXPECT_EQ(ids(groups().lstGroups), (Items{"DRAFTWAT", "FIELDWAT"}));
    EXPECT_FALSE(groups().cmdNext.usable());
    user().pick(groups().lstGroups, indexOf(groups().lstGroups, "FIELDWAT"));
    EXPECT_TRUE(groups().cmdNext.usable());
}

TEST_F(GroupTest, HabitatAssessmentsListTheHabitatGroupsWithTheirIndicator)
{
    open();
    activity({"Routine Habitat Assessment", "Field Measurement/Observation", ""});
    toGroups();
    EXPECT_FALSE(groups().lstGroups.visible());
    // Each habitat entry is the ID, an empty field, the name and the indicator, separated by tabs.
    EXPECT_EQ(groups().lstHabitat.items(), (Items{"HABDRAFT\t\tWetland habitat (draft)\tU",
                                                  "HABRIP\t\tRiparian habitat survey\tU",
                                                  "HABSTD\t\tStream habitat, standard\tS"}));
}

TEST_F(GroupTest, AGroupWithAnApostropheIsListedAndLoaded)
{
    open(false, "FENWATCH");
    activity({.medium = "Sediment"});
    toGroups();
    // The apostrophe goes through the query and the list unchanged, and picking the group loads
    // its one row, SEDT.
    ASSERT_EQ(groups().lstGroups.items(), (Items{"FEN'S\t\tFen's bed sediment"}));
    pick("FEN'S");
    EXPECT_EQ(groups().lblCharacteristicGroup.caption(), "FEN'S");
    EXPECT_EQ(column(groups().MSHFlexCharacteristics, 0), (Items{"SEDT"}));
    EXPECT_TRUE(groups().cmdNext.seen());
}

TEST_F(GroupTest, AFailingGroupQueryKeepsThePersonOnTheResultPage)
{
    FakeDatabase down;
    // Every select fails, so the group query fails when going to groups from the result page.
    down.failSelects = true;
    open(false, "REEDBAY", false, &down);
    activity({});
    toGroups();
    EXPECT_TRUE(result().visible());
    EXPECT_FALSE(groups().visible());
    EXPECT_TRUE(result().frameMessage.seen());
    // Return is left enabled on the result page beside the message, so the page is not stuck.
    EXPECT_TRUE(result().cmdReturn.enabled());
}

TEST_F(GroupTest, RefreshListsTheBiologicalGroupsOrSaysNoneFits)
{
    struct Case {
        const char* community;
        const char* groupType;
        Items listed;
    };
    const std::vector<Case> cases = {
        {"Fish/Nekton", "Single Taxon Group Summary", {"FISHSTGS"}},
        {"Benthic Macroinvertebrates", "Multi-Taxon Population Census", {"BENMTPC"}},
        {"Fish/Nekton", "Multi-Taxon Population Census", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.community) + " " + c.groupType);
        open();
        activity({"Routine Sample", "Sample", "Biological", "Taxon Abundance", c.community});
        // The bio group type chosen on its page.
        rl::frmResult& r = result();
        const bool summary = std::string(c.groupType) == "Single Taxon Group Summary";
        (summary ? r.chkSTGS : r.chkMTPC).setValue(1);
        ASSERT_EQ(r.groupTypeName(), c.groupType);
        // What the save of a bio result group commits and leaves when it found no group.
        program().document().bioGroup = r.bioGroupValues();
        // The frames a save leaves when no group was found are shown by hand before the refresh,
        // so their hiding when a group fits can be seen.
        groups().show();
        groups().cmdBioView.setVisible(true);
        groups().frameGoToHalven.setVisible(true);
        groups().frameNoActivityMatch.setVisible(true);
        // cmdBioView is clicked twice. The list must still hold each fitting group once, and the
        // no-match frames stay only when none fits.
        user().click(groups().cmdBioView);
        user().click(groups().cmdBioView);
        EXPECT_EQ(ids(groups().lstGroups), c.listed);
        EXPECT_EQ(groups().frameGoToHalven.visible(), c.listed.empty());
        EXPECT_EQ(groups().frameNoActivityMatch.visible(), c.listed.empty());
    }
}

}  // namespace
}  // namespace test
