/*
 * Walks a connected session from logon to the result-type page of a field measurement, then
 * through the characteristic group list to the data-entry rows, saving a picture at each stop.
 * toResultPage does the walk by clicks, typing and picks. shoot brings the renderer up to date,
 * requires a visible window for the form and saves its grab under the screens folder. rowOf finds
 * grid rows by id, so the picks do not depend on the order in which the demo database returns
 * rows.
 */
#include <gtest/gtest.h>
#include <QDir>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace {

// Compares each row's first column after trimming, so a cell holding "REEDBAY " matches the id
// "REEDBAY"; returns -1 when no row matches.
int rowOf(const ui::FlexGrid& grid, const std::string& id)
{
    for (int r = 0; r < grid.rows(); ++r)
        if (base::trim(grid.textMatrix(r, 0)) == id)
            return r;
    return -1;
}

// The result type, the group screen and the result rows as a person meets them, drawn to
// <build>/screens/groups-*.png for review.
class GroupPictures : public ::testing::Test {
protected:
    void shoot(ui::Form& form, const char* name)
    {
        renderer.sync();
        gui::FormWindow* w = renderer.window(form);
        // An ASSERT inside a void helper returns only from shoot, so a missing or hidden window
        // fails the test while the rest of the test body still runs.
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << name;
        // mkpath makes the screens folder and any missing parents, and succeeds when it already
        // exists.
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().toImage().save(dir + "/groups-" + name + ".png"));
    }

    // A connected batch file up to the result-type page of a field measurement.
    void toResultPage()
    {
        rl::frmLogon& logon = t.program.frmLogon();
        t.program.start();
        u.click(logon.chkHalvenConnect);
        u.click(logon.cmdHalvenContinue);
        u.type(logon.txtOracleID, db->user());
        u.type(logon.txtOraclePassWord, db->password());
        u.click(logon.cmdUIDok);
        u.openMenu(logon.mnuNewBatch);
        u.type(logon.txtNewFile, "groups");
        u.click(logon.cmdAccept);
        u.click(logon.cmdFormatNext);
        // The organization, trip, project and station rows are found by id rather than by a fixed
        // row number.
        u.pickRow(logon.MSHFlexOrganization, rowOf(logon.MSHFlexOrganization, "REEDBAY"));
        u.click(logon.chkExistingTrip);
        u.click(logon.cmdOrgNext);
        u.pickRow(logon.MSHFlexExistingTrip, rowOf(logon.MSHFlexExistingTrip, "RB-2024-SPRING"));
        u.click(logon.cmdTripNext);

        auto& start = t.program.frmStart();
        u.pickRow(start.MSHFlexProjects, rowOf(start.MSHFlexProjects, "RIVMON"));
        u.pickRow(start.MSHFlexStation, rowOf(start.MSHFlexStation, "RB-RIV-002"));
        u.type(start.txtVisitNumber, "2");
        u.click(start.cmdVisitCheck);
        u.click(start.optChangeDateNo);
        u.click(start.cmdSave);

        auto& act = t.program.frmActivity();
        u.type(act.txtNewActivity, "FM-01");
        u.click(act.optField);
        u.pick(act.lstActivityCategory, "Routine Msr/Obs");
        u.pick(act.lstMedium, "Water");
        u.click(act.cmdOK);
        u.pickDate(act.calActivity, base::Date{2024, 4, 16});
        u.click(act.cmdActDateTimeNext);
        auto& prj = t.program.frmProject();
        u.pick(prj.lstProjects, 0);
        u.click(prj.optYes);
        u.click(prj.cmdNext);
        // The sample screen is left by its exit menu, which is where the result-type page is
        // reached.
        u.openMenu(t.program.frmSample().mnuExit);
    }

    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    ui::User& u = t.user;
};

TEST_F(GroupPictures, TheResultTypeGroupAndResultScreensAreDrawn)
{
    toResultPage();
    rl::frmResult& result = t.program.frmResult();
    shoot(result, "1-result-type");
    // Saving the activity details raises the confirmation page drawn next; answering yes and
    // continuing opens the group screen.
    u.click(result.cmdActivityDetailsSave);
    shoot(result, "2-are-you-sure");
    u.click(result.cmdSureYes);
    u.click(result.cmdContinue);

    rl::frmCharacteristicGroup& groups = t.program.frmCharacteristicGroup();
    shoot(groups, "3-group-list");
    u.pick(groups.lstGroups, 0);  // DRAFTWAT has no row IDs yet
    shoot(groups, "4-group-not-usable");
    // The second group is the one taken on to the result rows, after the first is drawn as not
    // usable.
    u.pick(groups.lstGroups, 1);
    shoot(groups, "5-group-contents");
    u.click(groups.cmdNext);
    shoot(t.program.frmDataEntry(), "6-result-rows");
}

}  // namespace
