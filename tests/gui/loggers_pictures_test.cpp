/*
 * Draws the logger selection of the visit screen, the data-logger results screen and the portable
 * data-logger screen, page by page. Each test sets the program's state directly, through
 * credentials, organization, document flags, captions and files, so that the screens before these
 * are skipped; it then acts as a person would. shoot hands each page to shootPage with the shared
 * steady windows. everyStep, built from the renderer and steady, checks at every step. steady must
 * stay declared before everyStep, because members are built in declaration order and everyStep is
 * built from it.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <filesystem>

#include "WindowChecks.h"

#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace {

// The data-logger results screen and the portable data-logger screen page by page, drawn to
// <build>/screens/loggers-*.png for review, as the screens before them leave them.
class LoggerPictures : public ::testing::Test {
protected:
    void shoot(ui::Form& form, const char* name)
    {
        guitest::shootPage(renderer, form, "loggers-", name, &steady);
    }

    // The database comes first because the test program is built with its runner.
    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    guitest::SteadyWindows steady;                   // every window keeps its first place and size
    guitest::EveryStep everyStep{renderer, steady};  // and every control seen, at every step
    ui::User& u = t.user;
};

TEST_F(LoggerPictures, TheLoggerSelectionOfTheVisitScreenIsDrawn)
{
    rl::frmLogon& logon = t.program.frmLogon();
    // The credentials and organization are placed on the program's work state instead of being
    // typed on the logon screen.
    t.program.work().credentials = {db->user(), db->password()};
    logon.lblOrganizationSelect.setCaption("REEDBAY ");
    t.program.work().organization = rl::work::Organization("REEDBAY ");
    rl::frmStart& s = t.program.frmStart();
    t.program.document().loggerWork = true;
    t.program.document().loggerConvert = true;
    // As a converted logger file's organization pick opens it.
    t.program.announce(rl::Happening::LoggerOrganizationPicked);
    t.program.open<rl::frmStart>();
    u.click(s.cmdLoggerNext);
    // The first installation row and the second operating-period row are picked, so the selection
    // drawn shows both grids with a choice made.
    u.pickRow(s.MSHFlexInstallationID, 0);
    u.pickRow(s.MSHFlexOperatingPeriod, 1);
    shoot(s, "0-selection");
}

TEST_F(LoggerPictures, TheDataLoggerResultsScreenIsDrawn)
{
    // The convert folder is made and a small sonde file written into it; it is the "sonde.txt"
    // picked from fileLogger below.
    std::filesystem::create_directories(t.path("c:\\reedlark\\convert"));
    test::writeBytes(t.path("c:\\reedlark\\convert\\sonde.txt"),
                     "YSI\r\nDate\tTime\tTemp\r\nMMDDYY\r\n41224\t171500\t11.8\t9.6\r\n");
    rl::frmLogon& logon = t.program.frmLogon();
    logon.lblOrganizationSelect.setCaption("REEDBAY ");
    t.program.work().organization = rl::work::Organization("REEDBAY ");
    logon.txtNewFile.setText("pictures.txt");
    rl::frmDataLoggerResults& r = t.program.frmDataLoggerResults();
    // The frames and captions are set directly, in place of the selection pages that would
    // otherwise fill them.
    r.frameLoggerFiles.setVisible(true);
    r.frameLogDateTime.setVisible(true);
    r.lblInstallationID.setCaption("SONDE-01");
    r.lblOperatingPeriodLog.setCaption("SONDE01_2024B.TXT");
    r.lblInstallationIDConvert.setCaption("SONDE-01");
    r.lblOperatingPeriodLogConvert.setCaption("SONDE01_2024B.TXT");
    r.lblStartDateTime.setCaption("03-01-2024      09:15:00");
    r.lblStopDateTime.setCaption("07-15-2024       08:45:00");
    r.show();
    u.pick(r.fileLogger, "sonde.txt");
    u.click(r.cmdView);
    shoot(r, "1-displayed");
    u.click(r.cmdConvert);
    shoot(r, "2-converted");

    // Two result rows are added after the conversion so the readings page has rows to type into;
    // frameLogDateTime is shown again before Continue.
    for (const char* row : {"LWT\tWater temperature\tdeg C", "LDO\tDissolved oxygen\tmg/l"})
        r.MSFlexresult.addItem(row);
    r.frameLogDateTime.setVisible(true);
    u.click(r.cmdContinue);
    // The trailing carriage return ends the typed entry, as Enter would.
    u.typeInto(r.MSFlexresult, "11.8\r");
    shoot(r, "3-readings");
}

TEST_F(LoggerPictures, ThePortableDataLoggerScreenIsDrawn)
{
    rl::frmLogon& logon = t.program.frmLogon();
    logon.chooseFormat(false);
    logon.txtNewFile.setText("pictures.txt");
    test::writeBytes(t.path("c:\\reedlark\\batchfile\\pictures.txt"), "");
    rl::frmPortableDataLogger& p = t.program.frmPortableDataLogger();
    for (auto [label, text] : {std::pair{&p.lblTrip, "RB-2024-SPRING"},
                               {&p.lblStation, "RB-RIV-002"},
                               {&p.lblVisit, "2"},
                               {&p.lblActivity, "PDL-01"},
                               {&p.lblProject, "RIVMON"},
                               {&p.lblStartDate, "04-16-2024"},
                               {&p.lblStartTime, "09:30"}})
        label->setCaption(text);
    // Each pass widens the grid by one column before writing that column's header in row 0: i=0
    // gives 3 columns and text in column 2, and i=3 gives 6 columns and text in column 5. The
    // first two columns are then fixed.
    const char* ids[] = {"LWT", "LDO", "LPH", "LSC"};
    for (int i = 0; i < 4; ++i) {
        p.MSHFlexResults.setCols(i + 3);
        p.MSHFlexResults.setTextMatrix(0, i + 2, ids[i]);
    }
    p.MSHFlexResults.setFixedCols(2);
    p.show();
    shoot(p, "4-portable-count");
    u.type(p.txtLines, "3");
    u.click(p.cmdContinue);
    // The labels are typed from row 0, column 1, one per line, separated by carriage returns;
    // there are three, as the line count typed above.
    u.clickCell(p.MSHFlexLabels, 0, 1);
    u.typeInto(p.MSHFlexLabels, "upstream\rmiddle\rdownstream\r");
    shoot(p, "5-portable-labels");
    // The labels frame must sit right under the lines frame on the drawn page.
    guitest::expectRightUnder(renderer, p.frameLines, p.frameLabelLines);
    u.click(p.cmdLinesContinue);
    // Back to the labels and on again: each page takes its room anew, over nothing on view.
    u.click(p.cmdBack);
    u.click(p.cmdLinesContinue);
    // Four readings are typed, as many as the four column ids set above.
    u.typeInto(p.MSHFlexResults, "11.8\r9.6\r7.4\r312\r");
    shoot(p, "6-portable-results");
    // After saving, the more-data page is reached and the same-station box is ticked before the
    // last picture.
    u.click(p.cmdSave);
    u.click(p.chkDataYes);
    u.click(p.cmdMoreData);
    u.click(p.chkStationYes);
    shoot(p, "7-portable-more-data");
}

}  // namespace
