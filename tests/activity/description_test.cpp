/*
 * Checks the first page of the activity screen. The type choice fills its categories and media and
 * marks the document. The category and medium set the characteristic group's filters and the
 * result page's medium, and a later activity at the same visit keeps what the previous one chose.
 * Later activities are reached by setting the document's moreData answer, hiding the projects
 * screen and showing the activity screen again.
 */
#include "ActivityFixture.h"

namespace {

using test::ActivityTest;
using Items = std::vector<std::string>;

TEST_F(ActivityTest, TypeFillsItsCategoriesAndMediaAndMarksTheResultScreens)
{
    struct Case {
        bool sample;
        Items categories, media;
        // The expected document marks, as 1 or 0, compared below with the bool fields of
        // typeMarks.
        int field, sampleFlag;
        const char* words;
    };
    const std::vector<Case> cases = {
        {false,
         {"Routine Msr/Obs", "Portable Data Logger", "Replicate Msr/Obs",
          "Routine Habitat Assessment", "Replicate Habitat Assessment"},
         {"Water", "Sediment", "Soil", "Air"},
         1,
         0,
         "Field Measurement/Observation"},
        {true,
         {"Routine Sample", "Field Replicate", "Depletion Replicate", "Field Spike",
          "Integrated Time Series", "Integrated Flow Proportioned", "Integrated Horizontal Profile",
          "Integrated Vertical Profile", "Composite w/o Parents", "Composite-with Parents",
          "Created From Sample"},
         {"Water", "Sediment", "Soil", "Air", "Biological"},
         0,
         1,
         "Sample"},
    };
    // The test program's today is December 12 2026, so the calendar opens on that date before any
    // pick.
    EXPECT_EQ(act().calActivity.value(), (base::Date{2026, 12, 12}))
        << "the calendar starts on today";
    EXPECT_FALSE(act().frameActivityType.seen());
    user().type(act().txtNewActivity, "A1");
    EXPECT_TRUE(act().frameActivityType.seen());
    EXPECT_FALSE(act().lstActivityCategory.seen()) << "no type yet";
    for (const auto& c : cases) {
        // Both types are clicked in turn on one screen, so each click must replace the category
        // and media lists, not add to them.
        user().click(c.sample ? static_cast<ui::Control&>(act().optSample) : act().optField);
        EXPECT_EQ(act().lstActivityCategory.items(), c.categories);
        EXPECT_EQ(act().lstMedium.items(), c.media);
        EXPECT_FALSE(act().lstMedium.seen()) << "the media come with the category";
        EXPECT_EQ(program().document().typeMarks.field, c.field == 1);
        EXPECT_EQ(program().document().typeMarks.sample, c.sampleFlag == 1);
        EXPECT_EQ(act().lblActivityType.caption(), c.words);
    }
    // The result page shows the type the activity's "Continue =>" commits.
    user().pick(act().lstActivityCategory, "Routine Sample");
    user().pick(act().lstMedium, "Water");
    user().click(act().cmdOK);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    user().click(act().cmdActDateTimeNext);
    // The last case is the sample type, whose words the result page shows after "Continue =>".
    EXPECT_EQ(result().lblActivityType.caption(), cases.back().words);
}

TEST_F(ActivityTest, CategoryAndMediumGiveTheGroupFilterAndTheResultMedium)
{
    struct Case {
        bool sample;
        const char* category;
        const char* medium;  // "" for the habitat categories: no medium is asked
        const char* needType;
        bool nextAtOnce;
    };
    const std::vector<Case> cases = {
        {false, "Routine Msr/Obs", "Water", "Field Msr/Obs", true},
        {false, "Portable Data Logger", "Water", "Portable Data Logger", true},
        {false, "Routine Habitat Assessment", "", "Habitat", true},
        {false, "Replicate Habitat Assessment", "", "Habitat", false},
        {true, "Routine Sample", "Sediment", "Sample", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        // Each case restarts the program so that no pick from an earlier case remains.
        restart();
        user().type(act().txtNewActivity, "A");
        user().click(c.sample ? static_cast<ui::Control&>(act().optSample) : act().optField);
        user().pick(act().lstActivityCategory, c.category);
        // An empty medium marks the habitat categories, for which no medium list is shown.
        if (*c.medium) {
            user().pick(act().lstMedium, c.medium);
        } else {
            EXPECT_FALSE(act().lstMedium.seen());
            EXPECT_EQ(act().lblSelectedMedium.caption(), "");
        }
        EXPECT_EQ(act().cmdOK.enabled(), c.nextAtOnce);
        // Replicate Habitat Assessment first asks for a replicate number in a focused box, so the
        // test types 2 there before pressing Next.
        if (!c.nextAtOnce) {
            EXPECT_TRUE(act().frameReplicate.seen());
            EXPECT_EQ(act().focused(), &act().txtReplicate);
            user().type(act().txtReplicate, "2");
        }
        user().click(act().cmdOK);
        // A habitat category marks the document; the result page is arranged when shown.
        EXPECT_EQ(program().document().habitatResultType, !*c.medium);
        // The activity's "Continue =>" gives the group screen and the result page their view.
        user().pickDate(act().calActivity, base::Date{2026, 6, 3});
        user().click(act().cmdActDateTimeNext);
        program().frmCharacteristicGroup().show();
        EXPECT_EQ(program().frmCharacteristicGroup().lblNeedActivityType.caption(), c.needType);
        // For the habitat categories the result medium label stays empty.
        EXPECT_EQ(result().lblActivityMedium.caption(), c.medium);
        if (*c.medium) {
            EXPECT_EQ(program().frmCharacteristicGroup().lblNeedActivityMedium.caption(), c.medium);
            EXPECT_EQ(result().lblMedium.caption(), c.medium);
        }
    }
}

TEST_F(ActivityTest, ANonBiologicalMediumDropsTheBiologicalFilters)
{
    rl::frmCharacteristicGroup& cg = program().frmCharacteristicGroup();
    // Leftover biological filters are preset on the group screen, and choosing a Water sample must
    // empty all three.
    cg.lblNeedCommunity.setCaption("Fish/Nekton");
    cg.lblNeedIntent.setCaption("Taxon Abundance");
    cg.lblNeedResultGroup.setCaption("MTPC");
    toProjects("A1", true, "Routine Sample", "Water");
    cg.show();
    EXPECT_EQ(cg.lblNeedCommunity.caption(), "");
    EXPECT_EQ(cg.lblNeedIntent.caption(), "");
    EXPECT_EQ(cg.lblNeedResultGroup.caption(), "");
}

TEST_F(ActivityTest, NextKeepsTheCommentTyped)
{
    describe("A1", false, "Routine Msr/Obs", "Water");
    user().type(act().txtFieldActivityComment, "cloudy, light wind");
    user().click(act().cmdOK);
    EXPECT_EQ(act().txtFieldActivityComment.text(), "cloudy, light wind");
    EXPECT_TRUE(act().frameCalendar.seen()) << "the start date is asked next";
    EXPECT_TRUE(act().optStartDate.value());
}

TEST_F(ActivityTest, ALaterActivityKeepsTheTypeCategoryAndMediumOfThePreviousOne)
{
    toProjects("A1", true, "Routine Sample", "Water");
    // What the results screen does for a further activity at the same visit.
    program().document().answers.moreData = rl::work::Answer::Yes;
    prj().hide();
    act().show();
    act().txtNewActivity.setText("");
    act().optSample.setValue(true);
    // With an empty ID "Continue =>" is held back, even though the type, category and dates
    // remain.
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled()) << "no ID";

    user().type(act().txtNewActivity, "A2");
    EXPECT_TRUE(act().optSample.value());
    EXPECT_EQ(act().lblActivityCategory.caption(), "Routine Sample");
    EXPECT_EQ(act().lblSelectedMedium.caption(), "Water");
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
    EXPECT_EQ(act().lblActStartDate.caption(), "06-03-2026") << "dates stay for the next activity";
}

TEST_F(ActivityTest, ContinueIsNeverOfferedForAnActivityWithoutCategory)
{
    toProjects("A1", true, "Routine Sample", "Water");
    program().document().answers.moreData = rl::work::Answer::Yes;
    prj().hide();
    act().show();
    // Switching the type empties the category; the dates of the visit are still held.
    user().click(act().optField);
    user().type(act().txtNewActivity, "2");
    EXPECT_EQ(act().lblActivityCategory.caption(), "");
    EXPECT_TRUE(act().frameActTimeDateDisplay.seen());
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled());
    user().pick(act().lstActivityCategory, "Routine Msr/Obs");
    user().pick(act().lstMedium, "Air");
    user().click(act().cmdOK);
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
}

}  // namespace
