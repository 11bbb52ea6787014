/*
 * Logs on to the demo database, opens the reference-list export screen and pictures its pages in
 * turn: projects, sample descriptions, the characteristic group file and taxa. shoot checks that
 * the screen's surface is tidy and saves a grab of the whole window with its surface. logon and
 * exp are references taken from the program when the fixture is built.
 */
#include <gtest/gtest.h>
#include <QDir>

#include "WindowChecks.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace {

// The export screen's pages as a person meets them on the demo database, drawn to
// <build>/screens/export-*.png for review.
class ExportPictures : public ::testing::Test {
protected:
    void shoot(const char* name)
    {
        renderer.sync();
        gui::FormWindow* w = renderer.window(exp);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << name;
        guitest::expectTidy(w->surface(), name);
        QDir().mkpath(dir);
        EXPECT_TRUE(guitest::grabWhole(w, w->surface()).save(dir + "/export-" + name + ".png"));
    }
    // Trims the first column before comparing, so padded ids match; -1 when no row matches.
    int rowOf(const ui::FlexGrid& grid, const std::string& id)
    {
        for (int r = 0; r < grid.rows(); ++r)
            if (base::trim(grid.textMatrix(r, 0)) == id)
                return r;
        return -1;
    }

    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    ui::User& u = t.user;
    // These are declared after t, so the program already exists when the references are bound.
    rl::frmLogon& logon = t.program.frmLogon();
    rl::frmPreferencesExport& exp = t.program.frmPreferencesExport();
};

TEST_F(ExportPictures, ReferenceListExportPagesAreDrawn)
{
    t.program.start();
    u.click(logon.chkHalvenConnect);
    u.click(logon.cmdHalvenContinue);
    u.type(logon.txtOracleID, db->user());
    u.type(logon.txtOraclePassWord, db->password());
    u.click(logon.cmdUIDok);
    u.openMenu(logon.mnuReferenceLists);
    u.pickRow(exp.MSHFlexOrganization, rowOf(exp.MSHFlexOrganization, "REEDBAY"));
    u.click(exp.cmdOrganizationNext);
    u.pick(exp.lstProjects, 0);
    shoot("1-projects");
    // The projects page is left by its exit button before the next export option is chosen.
    u.click(exp.cmdTripsExit);
    u.click(exp.optSampleCollectionProcedures);
    u.click(exp.cmdContinue);
    shoot("2-sample-descriptions");
    u.click(exp.optCharacteristicGroups);
    u.click(exp.cmdContinue);
    u.pick(exp.lstCharacteristicGroups, 0);
    shoot("3-group-file");
    u.click(exp.optSpecies);
    // The taxa search text is typed before Next; the first row of the found taxa is then picked
    // for the picture.
    u.type(exp.txtTaxa, "salmo");
    u.click(exp.cmdTaxaNext);
    u.pickRow(exp.MSHFlexCritters, 0);
    shoot("4-taxa");
}

}  // namespace
