/*
 * Checks the replicate-number frame and the parent ID page of the activity screen: when the number
 * is asked for and when it is emptied, how composite parents are listed, deleted and kept on going
 * back, and how a biological sample created from another takes a single optional parent.
 */
#include "ActivityFixture.h"

namespace {

using test::ActivityTest;
using Items = std::vector<std::string>;

TEST_F(ActivityTest, AReplicateAsksItsNumberOnceTheMediumIsKnown)
{
    // A replicate category with no medium yet keeps the number frame hidden; once the frame shows,
    // OK waits for a number.
    describe("R1", true, "Field Replicate", "");
    EXPECT_FALSE(act().frameReplicate.seen()) << "no medium yet";
    user().pick(act().lstMedium, "Water");
    EXPECT_TRUE(act().frameReplicate.seen());
    EXPECT_FALSE(act().cmdOK.enabled());
    user().type(act().txtReplicate, "2");
    EXPECT_TRUE(act().cmdOK.enabled());
    // Picking the medium again asks the number again.
    user().pick(act().lstMedium, "Sediment");
    EXPECT_EQ(act().txtReplicate.text(), "");
    EXPECT_TRUE(act().cmdOK.enabled()) << "the emptying is a change of the box";
}

TEST_F(ActivityTest, AReplicateHabitatAssessmentMayLeaveWithAnEmptyNumber)
{
    // Typing and then clearing the number still counts as an answer, so OK is enabled with the box
    // empty.
    describe("H1", false, "Replicate Habitat Assessment", "");
    EXPECT_FALSE(act().cmdOK.enabled());
    user().type(act().txtReplicate, "3");
    user().clear(act().txtReplicate);
    EXPECT_TRUE(act().cmdOK.enabled());
}

TEST_F(ActivityTest, ANonReplicateCategoryEmptiesTheReplicateNumber)
{
    describe("R1", true, "Field Replicate", "Water");
    user().type(act().txtReplicate, "2");
    // A category that is not a replicate empties the number and hides its frame.
    user().pick(act().lstActivityCategory, "Routine Sample");
    EXPECT_EQ(act().txtReplicate.text(), "");
    EXPECT_FALSE(act().frameReplicate.seen());
}

TEST_F(ActivityTest, CompositeParentsAreListedAndDeletedByValue)
{
    describe("C1", true, "Composite-with Parents", "Water");
    user().click(act().cmdOK);
    ASSERT_TRUE(act().frameParentID.seen());
    EXPECT_FALSE(act().frameActivityType.seen());
    // Each confirm adds the typed ID, repeats included, empties the box and leaves confirm and
    // delete disabled.
    for (const char* id : {"A", "B", "A"}) {
        user().type(act().txtParentID, id);
        user().click(act().cmdParentIDConfirm);
        EXPECT_EQ(act().txtParentID.text(), "");
        EXPECT_FALSE(act().cmdParentIDConfirm.enabled());
        EXPECT_FALSE(act().cmdParentIdDelete.enabled());
    }
    EXPECT_EQ(act().lstParentID.items(), (Items{"A", "B", "A"}));
    // Index 2 picks the second "A"; deleting removes every item equal to it, which leaves only
    // "B".
    user().pick(act().lstParentID, 2);
    user().click(act().cmdParentIdDelete);
    EXPECT_EQ(act().lstParentID.items(), (Items{"B"})) << "every copy of the parent goes";

    // Continuing shows the type frame and the calendar; the date step's next button waits for a
    // start date.
    user().click(act().cmdParentIDContinue);
    EXPECT_TRUE(act().frameActivityType.seen());
    EXPECT_TRUE(act().frameCalendar.seen());
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled()) << "no start date yet";
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
}

TEST_F(ActivityTest, ABiologicalSampleCreatedFromAnotherGoesToItsParentFirst)
{
    describe("T1", true, "Created From Sample", "Biological");
    user().click(act().cmdOK);
    ASSERT_TRUE(act().frameParentID.seen());
    EXPECT_FALSE(act().frameBiological.seen());
    EXPECT_TRUE(act().cmdParentIDContinue.enabled()) << "the parent may be left out";
    // Here a confirmed parent stays in the box and no list is shown, so this category holds one
    // parent.
    user().type(act().txtParentID, "S-17");
    user().click(act().cmdParentIDConfirm);
    EXPECT_EQ(act().txtParentID.text(), "S-17");
    EXPECT_FALSE(act().lstParentID.seen());
    user().click(act().cmdParentIDContinue);
    EXPECT_TRUE(act().frameBiological.seen());
}

TEST_F(ActivityTest, BackFromTheParentPageKeepsTheParents)
{
    describe("C1", true, "Composite-with Parents", "Water");
    user().click(act().cmdOK);
    user().type(act().txtParentID, "A");
    user().click(act().cmdParentIDConfirm);
    // Going back keeps the parents and leaves OK enabled, yet OK then starts the list empty.
    user().click(act().cmdParentBack);
    EXPECT_TRUE(act().frameActivityType.seen());
    EXPECT_TRUE(act().cmdOK.enabled());
    EXPECT_EQ(act().lstParentID.items(), (Items{"A"}));
    // "Next =>" again starts the list afresh.
    user().click(act().cmdOK);
    EXPECT_TRUE(act().lstParentID.items().empty());
}

}  // namespace
