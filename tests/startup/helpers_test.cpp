/*
 * Checks the background tiling helper, the help menu, the help file kept in the source tree and
 * the File Info screen. The tiling test works on bare forms; the rest use a StartupFixture whose
 * program each test starts itself. A help viewer installed on the platform receives the help
 * file's path. Without one, the program's own help screen loads the file's text. File Info is
 * driven through the work's fileInfo, which showFileInfo and fileInfoCommitted copy into the
 * screen's labels.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "common/Tiling.h"
#include "navigation/StartupRoutes.h"

namespace test {
namespace {

TEST(TileBackground, CoversTheWholeAreaColumnByColumn)
{
    ui::Environment env;
    ui::Form form(env, "frmTest");
    ui::Image image(form, "Image1");
    // A 96 pixel picture gives tiles 1440 twips wide and high, as the size checks below expect.
    image.setPicture("tile", 96, 96);  // 1440 twips

    // With 2880 twips across, tiles start at x 0, 1440 and 2880. Rows start at y 0 and 1440
    // because 1500 is more than one tile high. That gives six tiles, listed column by column with
    // y changing fastest.
    form.setSize(2880, 1500);
    const auto tiles = rl::TileBackground(form, image);
    // Right edge exactly on a tile boundary still gets its (clipped) tile.
    std::vector<std::pair<int, int>> at;
    for (const auto& t : tiles) {
        at.emplace_back(t.x, t.y);
        EXPECT_EQ(t.width, 1440);
        EXPECT_EQ(t.height, 1440);
    }
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{
                      {0, 0}, {0, 1440}, {1440, 0}, {1440, 1440}, {2880, 0}, {2880, 1440}}));

    // A picture of zero size yields no tiles.
    image.setPicture("none", 0, 0);
    EXPECT_TRUE(rl::TileBackground(form, image).empty());
}

// A help viewer that records each path it is asked to show, in call order.
struct RecordingViewer : platform::HelpViewer {
    std::vector<std::string> opened;
    void showHelp(const std::string& p) override { opened.push_back(p); }
};

class Help : public StartupFixture {};

TEST_F(Help, ThePlatformsViewerGetsTheHelpFile)
{
    RecordingViewer viewer;
    // Installed before start so the help menu finds it. The viewer lives on this test's stack, so
    // it must outlive every call the program makes to it here.
    tp.platform.setHelp(&viewer);
    tp.program.start();
    user.openMenu(logon().mnuHelp);
    // The viewer gets the installed path exactly once, and the help screen is never even loaded.
    EXPECT_EQ(viewer.opened, std::vector<std::string>{"c:\\reedlark\\REEDlark.HLP"});
    EXPECT_FALSE(tp.program.isLoaded("frmHelp"));
}

TEST_F(Help, WithoutAViewerTheHelpScreenShowsTheFile)
{
    // Written with CRLF line ends, which the help box is expected to show as bare LF.
    writeBytes(tp.path("c:\\reedlark\\REEDlark.HLP"), "Reedlark Help\r\nFiles > New\r\n");
    tp.program.start();
    user.openMenu(logon().mnuHelp);
    auto& help = tp.program.frmHelp();
    EXPECT_TRUE(help.visible());
    EXPECT_EQ(help.txtHelp.text(), "Reedlark Help\nFiles > New\n");
    // The help screen opens beside the logon screen rather than replacing it.
    EXPECT_TRUE(logon().visible());
    user.click(help.cmdClose);
    EXPECT_FALSE(help.visible());
}

TEST_F(Help, AMissingHelpFileIsToldOnTheHelpScreen)
{
    tp.program.start();
    user.openMenu(logon().mnuHelp);
    auto& help = tp.program.frmHelp();
    EXPECT_TRUE(help.visible());
    // With no file written, the help text names the missing path and the program keeps running.
    EXPECT_NE(help.txtHelp.text().find("c:\\reedlark\\REEDlark.HLP"), std::string::npos);
    EXPECT_FALSE(tp.program.ended());
}

TEST_F(Help, EveryScreenOfTheRoadOpensTheSameHelpAndTheFileInfo)
{
    writeBytes(tp.path("c:\\reedlark\\REEDlark.HLP"), "Reedlark Help\r\n");
    tp.program.start();
    struct Screen {
        ui::Form& form;
        ui::Menu& help;
        ui::Menu& fileInfo;
    };
    auto& p = tp.program;
    const Screen screens[] = {
        {p.frmNewTrip(), p.frmNewTrip().mnuHelp, p.frmNewTrip().mnuFileInfo},
        {p.frmStart(), p.frmStart().mnuHelp, p.frmStart().mnuFileInfo},
        {p.frmActivity(), p.frmActivity().mnuHelp, p.frmActivity().mnuFileInfo},
        {p.frmProject(), p.frmProject().mnuHelp, p.frmProject().mnuFileInfo},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.form.name());
        // Both targets are hidden at the start of each pass, so the visibility checks can only
        // pass through this screen's own menus.
        p.frmHelp().hide();
        fileType().hide();
        s.form.show();
        user.openMenu(s.help);
        EXPECT_TRUE(p.frmHelp().visible());
        EXPECT_EQ(p.frmHelp().txtHelp.text(), "Reedlark Help\n");
        user.openMenu(s.fileInfo);
        EXPECT_TRUE(fileType().visible());
        // Neither menu hides the screen it was opened from.
        EXPECT_TRUE(s.form.visible());
        s.form.hide();
    }
}

// Every screen of the road paints its own tile picture over its whole area.
TEST_F(Help, ScreensOfTheRoadHaveATiledBackground)
{
    tp.program.start();
    const std::vector<std::pair<ui::Form*, ui::Image*>> screens = {
        {&logon(), &logon().Image1},
        {&tp.program.frmNewTrip(), &tp.program.frmNewTrip().Image1},
        {&fileType(), &fileType().Image1},
        {&tp.program.frmStart(), &tp.program.frmStart().Image1},
        {&tp.program.frmActivity(), &tp.program.frmActivity().Image1},
        {&tp.program.frmProject(), &tp.program.frmProject().Image1}};
    for (auto [form, image] : screens) {
        form->setSize(3000, 2000);
        const auto tiles = rl::TileBackground(*form, *image);
        EXPECT_EQ(tiles.size(), 6u) << form->name();           // 3 columns of 2 tiles of 1440 twips
        EXPECT_EQ(form->background(), image) << form->name();  // what a front end paints
    }
}

TEST(HelpFile, TheInstalledHelpTextIsThere)
{
    // REEDLARK_SOURCE_DIR is a macro naming the source tree, so this reads the help file from
    // there and not from the test drive.
    const std::string text =
        readBytes(std::string(REEDLARK_SOURCE_DIR) + "/data/root/REEDlark.HLP");
    EXPECT_NE(text.find("Reedlark"), std::string::npos);
}

class FileInfo : public StartupFixture {};

// File Info shows the file the work holds each time it is opened, and an open one follows a
// file committed while it stays open.
TEST_F(FileInfo, ShowsTheFileTheWorkHoldsWhenOpened)
{
    rl::frmFileType& info = tp.program.frmFileType();
    struct Case {
        rl::work::FileInfo held;
    };
    for (const Case& c : {Case{{"c:\\reedlark\\kav\\june.txt", "KAV File"}},
                          Case{{"spring", "HALVEN Batch File"}}, Case{{"", ""}}}) {
        SCOPED_TRACE(c.held.name);
        // Hidden at the start of each case so showFileInfo opens it afresh.
        info.hide();
        tp.program.work().fileInfo = c.held;
        rl::showFileInfo(tp.program);
        EXPECT_EQ(info.lblFileName.caption(), c.held.name);
        EXPECT_EQ(info.lblFileType.caption(), c.held.type);
        // Left open: a file committed now shows at once.
        tp.program.work().fileInfo = {"kept.txt", "KAV File"};
        // Only the route is called here, not showFileInfo, so the screen that is already open must
        // take the work's new value by itself.
        rl::routes::fileInfoCommitted(tp.program);
        EXPECT_EQ(info.lblFileName.caption(), "kept.txt");
        user.click(info.cmdClose);
        EXPECT_FALSE(info.visible());
    }
}

}  // namespace
}  // namespace test
