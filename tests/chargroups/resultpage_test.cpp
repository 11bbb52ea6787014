#include "GroupFixture.h"

namespace test {
namespace {

TEST_F(GroupTest, SaveActivityDetailsAsksFirstAndNoLeavesTheDetailsUnsaved)
{
    open();
    activity({});
    rl::frmResult& r = result();
    user().click(r.cmdActivityDetailsSave);
    EXPECT_TRUE(r.frameAreYouSure.seen());
    EXPECT_FALSE(r.cmdActivityDetailsSave.enabled());

    user().click(r.cmdSureNo);
    EXPECT_FALSE(r.frameAreYouSure.visible());
    EXPECT_TRUE(r.cmdActivityDetailsSave.enabled());
    EXPECT_EQ(r.chkSaved.value(), 0);

    user().click(r.cmdActivityDetailsSave);
    user().click(r.cmdSureYes);
    EXPECT_EQ(r.chkSaved.value(), 1);
    EXPECT_FALSE(r.frameSave.visible());
    EXPECT_FALSE(r.cmdReturn.enabled()) << "the saved details are no longer changed";
    EXPECT_TRUE(r.cmdContinue.seen());
}

TEST_F(GroupTest, GoBackReturnsToTheSampleScreenOfTheActivityType)
{
    struct Case {
        const char* type;
        bool toOptions;  // the sample options' "Additional Sample Information", else the depth page
    };
    for (const Case c : {Case{"Sample", true}, Case{"Field Measurement/Observation", false}}) {
        SCOPED_TRACE(c.type);
        open();
        activity({.type = c.type});
        user().click(result().cmdActivityDetailsSave);  // left unanswered
        user().click(result().cmdReturn);
        EXPECT_FALSE(result().visible());
        EXPECT_FALSE(result().frameAreYouSure.visible());
        EXPECT_TRUE(result().cmdActivityDetailsSave.enabled());
        EXPECT_EQ(program().frmSampleOptions().visible(), c.toOptions);
        EXPECT_EQ(program().frmSampleOptions().frameSampleSpecifications.visible(), c.toOptions);
        EXPECT_EQ(program().frmSample().visible(), !c.toOptions);
    }
}

}  // namespace
}  // namespace test
