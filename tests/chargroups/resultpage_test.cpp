/*
 * Covers the results screen's activity-details save and the gate it places on the ways on to
 * results. Clicking save raises an are-you-sure frame. "No" withdraws it and writes nothing; "Yes"
 * sets the document's detailsWritten flag and opens the continue buttons. beginActivity closes
 * them again for the next activity. A last test checks that Return leaves the screen for the
 * sample screen that matches the activity type.
 */
#include "GroupFixture.h"

namespace test {
namespace {

TEST_F(GroupTest, SaveActivityDetailsAsksFirstAndNoLeavesTheDetailsUnsaved)
{
    open();
    activity({});
    rl::frmResult& r = result();
    // The first click writes nothing. It raises the question and disables the save button while
    // the question stands.
    user().click(r.cmdActivityDetailsSave);
    EXPECT_TRUE(r.frameAreYouSure.seen());
    EXPECT_FALSE(r.cmdActivityDetailsSave.enabled());

    // "No" hides the question and re-enables save, and detailsWritten stays false.
    user().click(r.cmdSureNo);
    EXPECT_FALSE(r.frameAreYouSure.visible());
    EXPECT_TRUE(r.cmdActivityDetailsSave.enabled());
    EXPECT_FALSE(program().document().detailsWritten);

    // Second round: the same click answered "Yes" this time.
    user().click(r.cmdActivityDetailsSave);
    user().click(r.cmdSureYes);
    EXPECT_TRUE(program().document().detailsWritten);
    EXPECT_FALSE(r.frameSave.visible());
    EXPECT_FALSE(r.cmdReturn.enabled()) << "the saved details are no longer changed";
    EXPECT_TRUE(r.cmdContinue.seen());
}

// The ways on to the results wait for the activity's details, in both formats and modes, and
// wait again once the next activity begins.
TEST_F(GroupTest, TheResultsWaitForTheActivitysDetails)
{
    // Runs all four combinations: connected or stand-alone, each with batch or KAV format.
    for (const bool standAlone : {false, true})
        for (const bool kav : {false, true}) {
            SCOPED_TRACE(std::string(standAlone ? "stand-alone " : "connected ") +
                         (kav ? "KAV" : "batch"));
            open(standAlone, "REEDBAY", kav);
            activity({});
            rl::frmResult& r = result();
            // Before any save, cmdContinue is on the screen but disabled, and lblSaveFirst is
            // shown.
            EXPECT_TRUE(r.lblSaveFirst.seen());
            EXPECT_TRUE(r.cmdContinue.seen());
            EXPECT_FALSE(r.cmdContinue.enabled());
            EXPECT_FALSE(r.cmdBioTaxonContinue.enabled());

            user().click(r.cmdActivityDetailsSave);
            user().click(r.cmdSureYes);
            // ASSERT stops the case at this point if the write did not happen, so the gate checks
            // below never run on an unsaved activity.
            ASSERT_TRUE(program().document().detailsWritten);
            EXPECT_TRUE(r.cmdContinue.usable());
            EXPECT_TRUE(r.cmdBioTaxonContinue.enabled());

            // Starting the next activity closes both continue buttons again, even though the
            // details of the previous one were written.
            r.beginActivity();
            EXPECT_FALSE(r.cmdContinue.enabled());
            EXPECT_FALSE(r.cmdBioTaxonContinue.enabled());
        }
}

TEST_F(GroupTest, GoBackReturnsToTheSampleScreenOfTheActivityType)
{
    struct Case {
        const char* type;
        bool toOptions;  // the sample options' "Additional Sample Information", else the depth page
    };
    // Two activity types: "Sample" is expected to return to the sample options screen, and the
    // field-measurement type to the sample (depth) screen.
    for (const Case c : {Case{"Sample", true}, Case{"Field Measurement/Observation", false}}) {
        SCOPED_TRACE(c.type);
        open();
        activity({.type = c.type});
        // Save is clicked but the question is left open. The checks below expect Return to hide
        // the question and re-enable save.
        user().click(result().cmdActivityDetailsSave);  // left unanswered
        user().click(result().cmdReturn);
        EXPECT_FALSE(result().visible());
        EXPECT_FALSE(result().frameAreYouSure.visible());
        EXPECT_TRUE(result().cmdActivityDetailsSave.enabled());
        // For "Sample", both the options screen and its specifications frame must be visible.
        // Otherwise frmSample must be visible instead.
        EXPECT_EQ(program().frmSampleOptions().visible(), c.toOptions);
        EXPECT_EQ(program().frmSampleOptions().frameSampleSpecifications.visible(), c.toOptions);
        EXPECT_EQ(program().frmSample().visible(), !c.toOptions);
    }
}

}  // namespace
}  // namespace test
