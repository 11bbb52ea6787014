/*
 * Checks the program's screen registry. Screens are created on first access and then kept, and the
 * data-entry screen can be dropped and rebuilt fresh. Ending the program closes open files and
 * records why. Every control can be looked up by screen name and control name.
 */
#include <gtest/gtest.h>

#include "context/AllScreens.h"
#include "support/TestProgram.h"

namespace {

TEST(ProgramTest, ScreensAreMadeAtFirstTouch)
{
    test::TestProgram tp;
    // A fresh program has none of its named screens loaded.
    for (const std::string& name : rl::Program::screenNames())
        EXPECT_FALSE(tp.program.isLoaded(name)) << name;
    ui::Form& start = tp.program.frmStart();
    EXPECT_TRUE(start.loaded());
    EXPECT_TRUE(tp.program.isLoaded("frmStart"));
    // A second access returns the same object, not a new screen.
    EXPECT_EQ(&start, &tp.program.frmStart());
    EXPECT_EQ(tp.program.form("frmStart"), &start);
    // An unknown name gives nullptr. Only frmStart is loaded afterward, so this lookup creates no
    // screen.
    EXPECT_EQ(tp.program.form("frmNothing"), nullptr);
    EXPECT_EQ(tp.program.loadedForms().size(), 1u);
    EXPECT_EQ(rl::Program::screenNames().size(), 18u);
}

TEST(ProgramTest, DataEntryCanBeDiscardedAndComesBackFresh)
{
    test::TestProgram tp;
    int discarded = 0;
    // The hook must fire exactly once, and only for the data-entry screen.
    tp.program.onFormDiscarded = [&](ui::Form& f) {
        EXPECT_EQ(f.name(), "frmDataEntry");
        ++discarded;
    };
    tp.program.frmDataEntry().setCaption("changed");
    tp.program.unloadDataEntry();
    EXPECT_EQ(discarded, 1);
    EXPECT_FALSE(tp.program.isLoaded("frmDataEntry"));
    // The caption set before the unload is gone, so the next access builds a new screen rather
    // than reusing the old one.
    EXPECT_NE(tp.program.frmDataEntry().caption(), "changed");
    EXPECT_TRUE(tp.program.frmDataEntry().loaded());
}

TEST(ProgramTest, EndingClosesFilesAndIsAState)
{
    test::TestProgram tp;
    tp.platform.file1().openAppend("c:\\reedlark\\a.txt");
    // The text is written without a line end. After end() the file is closed, and its contents
    // must be exactly this text.
    tp.platform.file1().write("no line end yet");
    EXPECT_FALSE(tp.program.ended());
    tp.program.end("Exit");
    EXPECT_TRUE(tp.program.ended());
    EXPECT_EQ(tp.program.endReason(), "Exit");
    EXPECT_FALSE(tp.platform.file1().isOpen());
    EXPECT_EQ(tp.file("c:\\reedlark\\a.txt"), "no line end yet");
}

TEST(ProgramTest, ControlsAreFoundByScreenAndName)
{
    test::TestProgram tp;
    for (const std::string& name : rl::Program::screenNames()) {
        // form() returns a screen for every listed name, even on a program that has not touched
        // any of them.
        ui::Form* f = tp.program.form(name);
        ASSERT_NE(f, nullptr);
        for (ui::Control* c : f->controls())
            EXPECT_EQ(tp.program.find(name, c->name()), c);
        EXPECT_EQ(tp.program.find(name, "noSuchControl"), nullptr);
    }
}

}  // namespace
