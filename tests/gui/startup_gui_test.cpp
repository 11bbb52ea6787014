/*
 * Clicks and types through the logon window's real Qt widgets against a fake database holding one
 * account, checking that the program's controls and the widgets stay in step. The first test goes
 * from the mode choice through a good logon, checks which menus become usable, saves a picture of
 * the logon page and checks that ending the program blanks the password. The second gives a wrong
 * password and checks that the try-again page clears both fields. clickOn is the shared click
 * helper: it asserts the widget is shown, then clicks near its left edge.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/FakeDatabase.h"
#include "support/TestProgram.h"

namespace {

// A database that takes one logon.
struct OneLogon : test::FakeDatabase {
    // The one account: a connection string, user "ranger" and password "pw".
    OneLogon() { account = base::Connection{"DSN=halven", "ranger", "pw"}; }
};

void clickOn(QWidget* w)
{
    // An ASSERT here returns only from this helper, so the calling test goes on.
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
}

// The mode choice and the logon, clicked and typed through the real widgets.
TEST(StartScreen, ModeChoiceAndLogonThroughTheWidgets)
{
    OneLogon db;
    test::TestProgram t{test::Options{.db = &db}};
    gui::Renderer renderer(t.program);
    t.program.start();
    renderer.sync();
    auto& f = t.program.frmLogon();
    gui::FormWindow* w = renderer.window(f);
    ASSERT_NE(w, nullptr);
    w->show();
    // Waits until the window is really on screen, so clicks reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    // Before a logon only Exit, Help and About can be used.
    EXPECT_FALSE(w->actionFor(f.mnuFiles)->isEnabled());
    EXPECT_FALSE(w->actionFor(f.mnuSetup)->isEnabled());
    EXPECT_TRUE(w->actionFor(f.mnuExit)->isEnabled());
    // The continue button stays hidden until a mode is chosen.
    EXPECT_FALSE(w->widgetFor(f.cmdHalvenContinue)->isVisible());

    clickOn(w->widgetFor(f.chkHalvenConnect));
    // The click reaches the program's control, whose value becomes 1.
    EXPECT_EQ(f.chkHalvenConnect.value(), 1);
    EXPECT_TRUE(static_cast<QCheckBox*>(w->widgetFor(f.chkHalvenConnect))->isChecked());
    EXPECT_TRUE(w->widgetFor(f.lblWarning)->isVisible());
    clickOn(w->widgetFor(f.cmdHalvenContinue));
    EXPECT_TRUE(f.frameOracleLogon.seen());
    EXPECT_TRUE(w->widgetFor(f.frameOracleLogon)->isVisible());
    // OK appears only once the id and password are typed.
    EXPECT_FALSE(w->widgetFor(f.cmdUIDok)->isVisible());

    auto* id = static_cast<QLineEdit*>(w->widgetFor(f.txtOracleID));
    auto* password = static_cast<QLineEdit*>(w->widgetFor(f.txtOraclePassWord));
    QTest::keyClicks(id, "ranger");
    QTest::keyClicks(password, "pw");
    EXPECT_EQ(f.txtOracleID.text(), "ranger");
    EXPECT_EQ(f.txtOraclePassWord.text(), "pw");
    EXPECT_NE(password->displayText(), "pw");  // masked
    EXPECT_TRUE(w->widgetFor(f.cmdUIDok)->isVisible());
    // Grabbed before OK is pressed, while the logon page is still up.
    QImage logonPage = w->grab().toImage();
    clickOn(w->widgetFor(f.cmdUIDok));

    EXPECT_TRUE(f.mnuFiles.enabled());
    EXPECT_TRUE(w->actionFor(f.mnuFiles)->isEnabled());
    EXPECT_TRUE(w->actionFor(f.mnuSetup)->isEnabled());
    EXPECT_FALSE(w->widgetFor(f.frameTryAgain)->isVisible());

    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    QDir().mkpath(dir);
    logonPage.save(dir + "/frmLogon-logon.png");

    // The end overwrites the password where the line holds it, and empties the line.
    const QString held = password->text();
    ASSERT_EQ(held, "pw");
    t.program.end();
    EXPECT_EQ(password->text(), "");
    // held shares the line's text, so an overwrite in place shows in it as two null characters,
    // while the emptied line reads "".
    EXPECT_EQ(held, QString(2, QChar())) << "overwritten where it lay";
}

TEST(StartScreen, AWrongPasswordShowsTheErrorPage)
{
    OneLogon db;
    test::TestProgram t{test::Options{.db = &db}};
    gui::Renderer renderer(t.program);
    t.program.start();
    renderer.sync();
    auto& f = t.program.frmLogon();
    gui::FormWindow* w = renderer.window(f);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    clickOn(w->widgetFor(f.chkHalvenConnect));
    clickOn(w->widgetFor(f.cmdHalvenContinue));
    QTest::keyClicks(w->widgetFor(f.txtOracleID), "ranger");
    QTest::keyClicks(w->widgetFor(f.txtOraclePassWord), "wrong");
    clickOn(w->widgetFor(f.cmdUIDok));
    // A wrong password shows the try-again frame and leaves Files disabled.
    EXPECT_TRUE(f.frameTryAgain.seen());
    EXPECT_TRUE(w->widgetFor(f.frameTryAgain)->isVisible());
    EXPECT_FALSE(w->actionFor(f.mnuFiles)->isEnabled());
    // Confirming the error empties both fields for a fresh try.
    clickOn(w->widgetFor(f.cmdTryAgainOK));
    EXPECT_EQ(static_cast<QLineEdit*>(w->widgetFor(f.txtOracleID))->text(), "");
    EXPECT_EQ(static_cast<QLineEdit*>(w->widgetFor(f.txtOraclePassWord))->text(), "");
}

}  // namespace
