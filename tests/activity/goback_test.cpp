/*
 * Checks where the activity screen's ways out lead and how the screen they reopen is left: back to
 * the connected start screen in batch and KAV formats, the Exit menu to that same screen, and back
 * to the stand-alone screen for saved KAV records. Each test presets stale state first, so the
 * checks show it reset.
 */
#include "ActivityFixture.h"

namespace {

using test::ActivityTest;

TEST_F(ActivityTest, GoBackReopensTheVisitStepByFormat)
{
    struct Case {
        bool kav;
        bool visitNumberShown, visitCheck, kavNext;
    };
    // Batch shows the visit number and enables its check; KAV hides the number and enables the KAV
    // next button instead.
    for (const Case& c : {Case{false, true, true, false}, Case{true, false, false, true}}) {
        SCOPED_TRACE(c.kav ? "KAV" : "batch");
        // Restarting for each case keeps the KAV format chosen in one pass from reaching the next.
        restart();
        if (c.kav) {
            program().frmLogon().chooseFormat(true);
        }
        auto& start = program().frmStart();
        // Stale state set beforehand, so the checks show going back re-enables save and clears
        // both date options.
        start.cmdSave.setEnabled(false);
        start.optChangeDateYes.setValue(true);
        start.optStartDate.setValue(true);
        user().type(act().txtNewActivity, "A1");
        user().click(act().cmdBack);

        EXPECT_FALSE(act().visible());
        EXPECT_TRUE(start.visible());
        EXPECT_TRUE(start.frameStart.seen());
        EXPECT_TRUE(start.cmdSave.enabled()) << "organization, trip, station and visit are set";
        EXPECT_FALSE(start.frameDateTimeOptions.visible());
        EXPECT_FALSE(start.optChangeDateYes.value());
        EXPECT_FALSE(start.optStartDate.value());
        EXPECT_EQ(start.txtVisitNumber.visible(), c.visitNumberShown);
        EXPECT_EQ(start.cmdVisitCheck.enabled(), c.visitCheck);
        EXPECT_EQ(start.cmdKavNext.enabled(), c.kavNext);
        EXPECT_EQ(act().txtNewActivity.text(), "A1") << "nothing typed is lost";
    }
}

TEST_F(ActivityTest, ExitKeepsTheVisitsDateAnswer)
{
    auto& start = program().frmStart();
    start.optChangeDateYes.setValue(true);
    start.optStopTime.setValue(true);
    // Hidden beforehand, so the check shows that Exit shows the date options again, keeps the yes
    // answer and clears the stop-time choice.
    start.frameDateTimeOptions.setVisible(false);
    user().openMenu(act().mnuExit);
    EXPECT_TRUE(start.visible());
    EXPECT_TRUE(start.optChangeDateYes.value());
    EXPECT_TRUE(start.frameDateTimeOptions.visible());
    EXPECT_FALSE(start.optStopTime.value());
}

TEST_F(ActivityTest, StandAloneKavGoBackHidesTheVisitId)
{
    auto& logon = program().frmLogon();
    logon.chkStandAlone.setValue(1);
    // KAV records saved, with no format chosen.
    program().work().format = {.saveKav = true};
    auto& sa = program().frmStandAlone();
    user().click(act().cmdBack);
    EXPECT_TRUE(sa.visible());
    EXPECT_FALSE(sa.txtVisit.visible());
    EXPECT_FALSE(sa.lblVisit.visible());
    EXPECT_FALSE(sa.lstOrganization.enabled());
    EXPECT_TRUE(sa.cmdSave.enabled());
}

}  // namespace
