/*
 * Drives the result screen's biological pages through two result groups and saves a picture of
 * each page. SetUp fills the logon form directly instead of walking through logon. It also writes
 * the species and physical list files and an empty batch file, then shows the result screen with
 * the biological box ticked. The test then types, picks and clicks like a person, and shoot saves
 * each page and checks its layout. Members are built in declaration order: the database first,
 * then the program that takes its runner, then the renderer drawing that program.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>

#include "WindowChecks.h"

#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace {

// The bio result group pages of the result screen as a person fills them, drawn to
// <build>/screens/bio-*.png for review.
class BioPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        rl::frmLogon& logon = t.program.frmLogon();
        logon.txtOracleID.setText(db->user());
        logon.txtOraclePassWord.setText(db->password());
        logon.chkBatch.setValue(1);
        logon.txtNewFile.setText("pictures.txt");
        logon.lblOrganizationSelect.setCaption("REEDBAY ");
        // The names written to species.txt and physical.txt are the same ones the test later picks
        // from cmbSubjectTaxon and cmbCommonClass; pictures.txt starts empty.
        for (auto [path, bytes] :
             {std::pair{"c:\\reedlark\\species.txt", "Salmo trutta\r\nPerca fluviatilis\r\n"},
              {"c:\\reedlark\\physical.txt", "Fish Fork Length\r\nAge\r\nWeight\r\n"},
              {"c:\\reedlark\\batchfile\\pictures.txt", ""}}) {
            // The batchfile folder must exist before the write; create_directories also succeeds
            // when the folders are already there.
            std::filesystem::create_directories(t.path(path).parent_path());
            test::writeBytes(t.path(path), bytes);
        }
        rl::frmResult& r = t.program.frmResult();
        r.chkBiological.setValue(1);
        r.show();
    }

    void shoot(ui::Form& form, const char* name)
    {
        guitest::shootChecked(renderer, form, dir + "/bio-" + name + ".png");
        // The picture is taken first; the tidiness check runs only when the renderer has a window
        // for the form.
        if (gui::FormWindow* w = renderer.window(form))
            guitest::expectTidy(w->centralWidget(), name);
    }

    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    ui::User& u = t.user;
};

TEST_F(BioPictures, TheGroupPagesAreDrawn)
{
    rl::frmResult& r = t.program.frmResult();
    u.click(r.cmdBioTaxonContinue);
    u.click(r.chkSTFCP);
    u.type(r.txtBioResultGroup, "FL-1");
    u.pick(r.cmbSubjectTaxon, "Salmo trutta");
    u.type(r.txtResultGroupDescription, "Pass 1");
    shoot(r, "1-group");
    u.click(r.cmdBioContinue);
    u.pick(r.lstSex, "Female");
    shoot(r, "2-physical");
    u.click(r.cmdPhysicalConditionContinue);
    u.pick(r.cmbCommonClass, "Fish Fork Length");
    u.pick(r.cmdUOM, "mm");
    u.type(r.txtLowerCount, "50");
    u.type(r.txtUpperCount, "99");
    u.type(r.txtClassResultCount, "7");
    u.click(r.cmdPcountContinue);
    shoot(r, "3-pcount");
    u.click(r.cmdPcountNo);
    shoot(r, "4-more-taxon");
    u.click(r.cmdMoreData);
    u.click(r.cmdMoreTaxonContinue);

    // The second group takes the other taxon and other boxes, so the condition and count pages are
    // drawn with different content from the first group's.
    u.click(r.chkSTFCB);
    u.type(r.txtBioResultGroup, "SX-1");
    u.pick(r.cmbSubjectTaxon, "Perca fluviatilis");
    u.click(r.cmdBioContinue);
    u.click(r.chkFirstPrimary);
    u.click(r.chkSecondSecondary);
    shoot(r, "5-conditions");
    u.click(r.cmdBioConditionContinue);
    u.click(r.optMale);
    u.pick(r.lstBioLifestage, "Adult");
    u.type(r.txtBCount, "6");
    u.click(r.cmdBcountNext);
    // The first listed result is picked and the sex switched to female, so the count page is drawn
    // with one result listed and a second one being entered.
    u.pick(r.lstResults, 0);
    u.click(r.optFemale);
    u.pick(r.lstBioLifestage, "Adult");
    shoot(r, "6-bcount");
    u.click(r.cmdBcountContinue);
    u.click(r.cmdNoMoreData);
    u.click(r.cmdMoreTaxonContinue);
    shoot(r, "7-other-data");
}

}  // namespace
