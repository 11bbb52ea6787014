/*
 * Checks how the program's screens are rendered as Qt windows. The logon screen must open in a
 * window titled with its caption, and windows must follow screens as they are made, shown,
 * unloaded and ended. Every named screen must show without fault, lay out tidily and be saved as a
 * PNG for a person to look over. The front end's layout tables may name only controls that exist
 * on their screen. Each test builds its own TestProgram and, apart from the last, a Renderer over
 * it, calling sync after each change so the windows catch up with the screens.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "WindowChecks.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "gui/Turns.h"
#include "support/TestProgram.h"

namespace {

// Returns <build>/screens, making it first if needed; mkpath also succeeds when the folder already
// exists.
QString screensFolder()
{
    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

TEST(Screens, TheProgramStartsInAWindow)
{
    test::TestProgram t;
    gui::Renderer renderer(t.program);
    t.program.start();
    renderer.sync();
    gui::FormWindow* logon = renderer.window(t.program.frmLogon());
    ASSERT_NE(logon, nullptr);
    EXPECT_TRUE(logon->isVisible());
    EXPECT_EQ(logon->windowTitle().toStdString(), t.program.frmLogon().caption());
}

TEST(Screens, WindowsComeAndGoWithTheScreens)
{
    test::TestProgram t;
    gui::Renderer renderer(t.program);
    t.program.start();
    renderer.sync();

    // A screen made later gets its window; shown, hidden and discarded as the program says.
    ui::Form& entry = t.program.frmDataEntry();
    // The form is made on first access, and its window exists before the form is shown.
    ASSERT_NE(renderer.window(entry), nullptr);
    entry.show();
    renderer.sync();
    EXPECT_TRUE(renderer.window(entry)->isVisible());
    // Unloading discards the window, so the renderer finds none for the old form.
    t.program.unloadDataEntry();
    EXPECT_EQ(renderer.window(entry), nullptr);
    ui::Form& fresh = t.program.frmDataEntry();
    // Reaching the form again makes a new one, and a new window with it.
    EXPECT_NE(renderer.window(fresh), nullptr);

    // Counts programEnded from here on; ending must emit it exactly once and hide the logon
    // window.
    QSignalSpy ended(&renderer, &gui::Renderer::programEnded);
    t.program.end("Exit");
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(renderer.window(t.program.frmLogon())->isVisible());
}

// Every screen drawn, for a person to look over: <build>/screens/<screen>.png. Every screen is
// laid out once, with a place for every page it shows.
TEST(Screens, EveryScreenIsDrawn)
{
    test::TestProgram t;
    gui::Renderer renderer(t.program);
    t.program.start();
    renderer.sync();
    const QString dir = screensFolder();
    for (const std::string& name : rl::Program::screenNames()) {
        SCOPED_TRACE(name);
        ui::Form* form = nullptr;
        // Stops the test at the first screen that cannot be made.
        ASSERT_NO_THROW(form = t.program.form(name));
        ASSERT_NE(form, nullptr);
        form->show();
        renderer.sync();
        gui::FormWindow* w = renderer.window(*form);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // An empty fault means the screen raised none while being shown.
        EXPECT_EQ(form->fault(), "");
        guitest::expectTidy(w->surface(), QString::fromStdString(name));
        EXPECT_TRUE(w->placesFixed());
        const QImage shot = guitest::grabWhole(w, w->surface());
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + "/" + QString::fromStdString(name) + ".png"));
        // Each screen is hidden before the next one is shown, and its window must follow.
        form->hide();
        renderer.sync();
        EXPECT_FALSE(w->isVisible());
    }
}

// What the front end knows of a screen's pages, columns, lists under their captions and
// button captions names controls of that screen.
TEST(Screens, TheLayoutDataNamesControlsOfItsScreen)
{
    test::TestProgram t;
    t.program.start();
    // Needs no renderer: only the layout tables and the program's controls are compared.
    for (const std::string& name : rl::Program::screenNames()) {
        std::vector<std::string> named;
        for (const std::vector<std::string>& turns : gui::turnsOf(name))
            named.insert(named.end(), turns.begin(), turns.end());
        for (const auto& [frame, heads] : gui::columnsOf(name)) {
            named.push_back(frame);
            named.insert(named.end(), heads.begin(), heads.end());
        }
        for (const std::string& list : gui::underCaptionOf(name))
            named.push_back(list);
        for (const std::string& frame : gui::firstOf(name))
            named.push_back(frame);
        for (const auto& [button, label] : gui::buttonCaptionsOf(name)) {
            named.push_back(button);
            named.push_back(label);
        }
        for (const std::string& control : named)
            EXPECT_NE(t.program.find(name, control), nullptr) << name << "." << control;
    }
}
