/*
 * Tests the logger selection on the start screen against a FakeDatabase that passes queries on to
 * the SQLite demo, so installations, models and operating periods come from the demo data. SetUp
 * signs on through the logon screen's fields, names the organization and the new file, empties the
 * logger file and opens the start screen on its data logger frame. Tests then turn failSelects on
 * and off around clicks so that particular steps meet a failing query.
 */
#include "LoggerFixture.h"
#include "support/FakeDatabase.h"

namespace test {
namespace {

// The logger selection of the visit screen as the organization choice opens it.
class SelectionTest : public LoggerTest {
protected:
    // The base SetUp runs first, and its program is then replaced by one built over halven.
    void SetUp() override
    {
        LoggerTest::SetUp();
        // The demo HALVEN answers, or a server that refuses every query while failSelects.
        halven.unanswered = [](const FakeDatabase::Call& c) {
            return Database::sqliteDemo()->runner().select(c.connection, c.sql, c.params);
        };
        tp = std::make_unique<TestProgram>(Options{.db = &halven});
        rl::frmLogon& logon = program().frmLogon();
        logon.txtOracleID.setText(Database::sqliteDemo()->user());
        logon.txtOraclePassWord.setText(Database::sqliteDemo()->password());
        logon.lblOrganizationSelect.setCaption("REEDBAY ");
        program().work().organization = rl::work::Organization("REEDBAY ");
        logon.txtNewFile.setText("sonde.txt");
        // The logger file starts empty so a test can see whether a header was written.
        writeBytes(tp->path(kLoggerFile), "");
        rl::frmStart& s = start();
        program().document().loggerWork = true;
        s.frameStart.setVisible(false);
        s.frameDataLogger.setVisible(true);
        s.show();
    }

    // The program goes before the database it was given.
    void TearDown() override { tp.reset(); }

    rl::frmStart& start() { return program().frmStart(); }

    // Picks every row whose column 1 holds id; an id that is not in the grid picks nothing.
    void pickInstallation(const std::string& id)
    {
        ui::BoundGrid& g = start().MSHFlexInstallationID;
        for (int r = 0; r < g.rows(); ++r)
            if (g.textMatrix(r, 1) == id)
                user().pickRow(g, r);
    }

    // As a member of the derived fixture it is destroyed before the base fixture's tp, which is
    // why TearDown resets tp first.
    FakeDatabase halven;
};

TEST_F(SelectionTest, ADatabaseThatFailsLeavesTheChoiceAndTheFileAsTheyWere)
{
    rl::frmStart& s = start();
    // With every query failing, the first Next shows the error frame and no installation grid.
    halven.failSelects = true;
    user().click(s.cmdLoggerNext);
    EXPECT_TRUE(s.frameDatabaseError.seen());
    EXPECT_FALSE(s.MSHFlexInstallationID.visible());
    user().click(s.cmdDatabaseErrorOK);

    halven.failSelects = false;
    user().click(s.cmdLoggerNext);
    pickInstallation("SONDE-01");
    user().pickRow(s.MSHFlexOperatingPeriod, 2);
    // Only the query behind Continue fails here. No header is written, the start screen stays,
    // Continue stays on and the chosen operating period is kept.
    halven.failSelects = true;
    user().click(s.cmdDataLoggerContinue);
    EXPECT_TRUE(s.frameDatabaseError.seen());
    EXPECT_EQ(loggerFile(), "") << "no header without the groups to go on with";
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(s.cmdDataLoggerContinue.enabled());
    EXPECT_EQ(s.lblSelectedOperatingPeriodLog.caption(), "SONDE01_2024C.TXT");
}

TEST_F(SelectionTest, AnotherInstallationAsksForItsOwnOperatingPeriod)
{
    rl::frmStart& s = start();
    user().click(s.cmdLoggerNext);
    pickInstallation("SONDE-01");
    user().pickRow(s.MSHFlexOperatingPeriod, 0);
    ASSERT_TRUE(s.cmdDataLoggerContinue.enabled());
    // Picking another installation clears the chosen operating period and turns Continue off until
    // one of its own is picked.
    pickInstallation("TEMP-07");
    EXPECT_EQ(s.lblSelectedInstallationId.caption(), "TEMP-07");
    EXPECT_EQ(s.lblModel.caption(), "HOBO Pendant UA-001");
    EXPECT_EQ(s.lblSelectedOperatingPeriodLog.caption(), "");
    EXPECT_FALSE(s.cmdDataLoggerContinue.enabled());
    // Dates as the screens hold them, times of day only.
    EXPECT_EQ(s.MSHFlexOperatingPeriod.textMatrix(0, 1), "06-01-2024");
    EXPECT_EQ(s.MSHFlexOperatingPeriod.textMatrix(0, 2), "00:00:00");
    EXPECT_EQ(s.MSHFlexOperatingPeriod.textMatrix(0, 4), "00:00:00");

    // An installation without operating periods offers none to pick.
    pickInstallation("SPARE-03");
    // SPARE-03 has no operating periods, so picking row 0 selects nothing and Continue stays off.
    user().pickRow(s.MSHFlexOperatingPeriod, 0);
    EXPECT_FALSE(s.cmdDataLoggerContinue.enabled());
}

}  // namespace
}  // namespace test
