/*
 * Drives the data logger results screen through the LoggerTest fixture as a person would.
 * putSource places an instrument file in the convert folder and open shows the screen. choose,
 * convert and user() click, pick and type, and loggerFile reads back what was written so it can be
 * compared with golden files. Each test checks the logger file together with which frames, labels
 * and buttons are shown, visible or enabled after the step. Tests that loop over cases call SetUp
 * again at the top of each pass, so one case's files and screen state do not carry into the next.
 */
#include "LoggerFixture.h"
#include "support/FaultyDevice.h"

#include <sys/stat.h>

#include <functional>

namespace test {
namespace {

// A full conversion must equal the golden converted file byte for byte. The screen then leaves
// View and Convert off, turns Continue on and shows the more-data choice.
TEST_F(LoggerTest, AConvertedFileHoldsTheRunsHeaderAndEveryReadingAsTheLoggerFileHasThem)
{
    putSource("cases.txt", golden("loggers/cases-source.txt"));
    rl::frmDataLoggerResults& r = open();
    convert("cases.txt");

    EXPECT_EQ(loggerFile(), golden("loggers/cases-converted.txt"));
    // The converted file is named by its full program path, which shows that putSource puts files
    // under c:\reedlark\convert.
    EXPECT_EQ(r.lblSelectedFileConverted.caption(), "c:\\reedlark\\convert\\cases.txt");
    EXPECT_TRUE(r.lblConvertedFile.seen());
    EXPECT_TRUE(r.frameEnterMoreData.seen());
    EXPECT_FALSE(r.frameLogDateTime.visible());
    EXPECT_FALSE(r.lblRowID.visible());
    EXPECT_FALSE(r.cmdView.enabled());
    EXPECT_FALSE(r.cmdConvert.enabled());
    EXPECT_TRUE(r.cmdContinue.enabled()) << "readings were converted";
    // This count is tied to the golden files, so editing either of them can change it.
    EXPECT_EQ(r.lstLoggerFile.listCount(), 16) << "the display shows every line";
}

TEST_F(LoggerTest, AnInstrumentFileOfOnlyItsHeaderGivesTheHeaderRowIdsAndEnd)
{
    // Three lines with mixed CR LF and LF endings are taken as the instrument's header alone, so
    // the conversion has header rows but no reading.
    putSource("empty.txt", "a\r\nb\nc\r\n");
    rl::frmDataLoggerResults& r = open();
    convert("empty.txt");
    // The output is the run's header, built from the document's logger values as the fixture
    // leaves them, followed directly by END with nothing between.
    EXPECT_EQ(loggerFile(),
              "Organization ID,REEDBAY,\r\nInstallation ID,SONDE-01,\r\nOp Log,SONDE01_2024B.TXT,"
              "\r\nChar Group ID,LOGGER1,\r\nRow Id,LWT,LDO,LPH,LSC,\r\nEND\r\n");
    // With no reading there is nothing to type, so Continue stays off and the message frame
    // explains why; the check finds it by the substring "holds no reading".
    EXPECT_FALSE(r.cmdContinue.enabled()) << "no reading, nothing to type";
    EXPECT_TRUE(r.frameMessage.seen()) << "a conversion without a reading is told";
    EXPECT_NE(r.lblMessage.caption().find("holds no reading"), std::string::npos);
}

// A line break inside a header value from the database is written as a blank: it never adds
// a line, such as an end mark or a false reading, to the logger file.
TEST_F(LoggerTest, ALineBreakInAHeaderValueAddsNoLine)
{
    putSource("empty.txt", "a\r\nb\nc\r\n");
    // Each CR and each LF becomes one blank, so "S\r\nEND" is written as "S  END" with two blanks
    // and "LOG\nGER1" as "LOG GER1". Commas inside a value are not touched, so
    // "P\r\nResult,1,999," ends in two commas once the field's own comma follows it.
    program().document().logger = {.installation = "S\r\nEND",
                                   .operatingPeriod = "P\r\nResult,1,999,",
                                   .group = "LOG\nGER1",
                                   .rowIds = {"LWT\rLDO"}};
    open();
    convert("empty.txt");
    EXPECT_EQ(loggerFile(),
              "Organization ID,REEDBAY,\r\nInstallation ID,S  END,\r\nOp Log,P  Result,1,999,,"
              "\r\nChar Group ID,LOG GER1,\r\nRow Id,LWT LDO,\r\nEND\r\n");
}

// Whatever fails on the way, the logger file stays as it was and the person is told.
TEST_F(LoggerTest, AConversionThatFailsLeavesTheOldFileWhole)
{
    // The source path as the program names it; both read failures quote it in their message.
    const std::string source = "c:\\reedlark\\convert\\road.txt";
    // A file that cannot be read is named, and why; one that cannot be written is told so.
    const std::string unread = "The instrument file " + source + " could not be read";
    // step picks which device operation FaultyDevice fails. source changes the instrument file
    // after it was displayed and before Convert. told is a substring the message must hold.
    struct Case {
        const char* what;
        FaultyDevice::Step step;
        std::function<void(const std::filesystem::path&)> source;
        std::string told;
    };
    // For the device faults the source file is left as it is.
    auto none = [](const std::filesystem::path&) {};
    for (const Case& c :
         {Case{"source removed after display", FaultyDevice::Step::None,
               [](const std::filesystem::path& p) { std::filesystem::remove(p); },
               unread +
                   ", so nothing was converted and the logger file was not changed. (Cannot "
                   "read " +
                   source + ": No such file or directory)"},
          Case{"source replaced by a pipe", FaultyDevice::Step::None,
               [](const std::filesystem::path& p) {
                   // The pipe takes the source's place under the same name, so the message must
                   // report that it is not a plain file.
                   std::filesystem::remove(p);
                   ::mkfifo(p.c_str(), 0644);
               },
               unread +
                   ", so nothing was converted and the logger file was not changed. (Cannot "
                   "read " +
                   source + ": it is not a plain file)"},
          Case{"disk full", FaultyDevice::Step::Write, none, "could not be written"},
          Case{"rename refused", FaultyDevice::Step::Rename, none, "could not be written"}}) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, so a fault or a removed file from the previous pass does
        // not carry over.
        SetUp();
        putSource("road.txt", golden("loggers/road-source.txt"));
        rl::frmDataLoggerResults& r = open();
        choose("road.txt");
        // View comes before the fault is installed and before the source is changed, so the
        // display succeeds and only Convert meets the failure.
        user().click(r.cmdView);
        FaultyDevice disk;
        disk.failing = c.step;
        // From here on the program's file operations go through disk, which fails at the chosen
        // step.
        tp->platform.setDevice(disk);
        c.source(tp->path(source));
        user().click(r.cmdConvert);
        // Whichever step failed, the logger file keeps the contents the fixture wrote.
        EXPECT_EQ(loggerFile(), "header and group lines\r\n");
        EXPECT_TRUE(r.frameMessage.seen());
        EXPECT_NE(r.lblMessage.caption().find(c.told), std::string::npos) << r.lblMessage.caption();
        EXPECT_FALSE(r.frameEnterMoreData.visible());
        EXPECT_TRUE(r.cmdConvert.enabled()) << "it can be tried again";
        // The system device is put back, so the next pass does not start with the faulty device in
        // place.
        tp->platform.setDevice(platform::Device::system());
    }
}

TEST_F(LoggerTest, TheFolderListOpensOnTheConvertFolderAndListsNoHiddenFolders)
{
    // Hidden folders, named with a leading dot, sit at the drive top and under reedlark beside one
    // visible folder. This checks that the folder list leaves them out at every level.
    for (const char* folder : {"c:\\.cache", "c:\\reedlark\\.trash", "c:\\Sondes"})
        std::filesystem::create_directories(tp->path(folder));
    putSource("road.txt", golden("loggers/road-source.txt"));
    rl::frmDataLoggerResults& r = open();
    // The folder list opens on the convert folder, and the file list shows only the source put
    // there.
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark\\convert");
    EXPECT_EQ(r.fileLogger.items(), (Items{"road.txt"}));
    user().pick(r.dirLoggerFile, "..");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark");
    // From reedlark the hidden .trash is left out, while the ".." entry for going up is kept.
    const Items inRoot = r.dirLoggerFile.items();
    EXPECT_EQ(std::count(inRoot.begin(), inRoot.end(), ".trash"), 0);
    EXPECT_EQ(inRoot.front(), "..") << "the way up stays";
    user().pick(r.dirLoggerFile, "..");
    const Items top = r.dirLoggerFile.items();
    EXPECT_EQ(std::count(top.begin(), top.end(), ".cache"), 0);
    // At the drive top the visible Sondes folder is listed once and .cache not at all.
    EXPECT_EQ(std::count(top.begin(), top.end(), "Sondes"), 1);

    // Without the convert folder the drive opens on its top.
    SetUp();
    // With the convert folder gone, opening falls back to the drive top without showing any
    // message.
    std::filesystem::remove_all(tp->path("c:\\reedlark\\convert"));
    EXPECT_EQ(open().dirLoggerFile.path(), "c:\\");
    EXPECT_FALSE(results().frameMessage.visible());
}

// A folder opens on one click, as a file is picked on one: down into a folder of the instrument
// files, a file there displayed and converted, and up again.
TEST_F(LoggerTest, OneClickOpensAFolder)
{
    // A subfolder holds its own subfolder and an instrument file, beside another file placed
    // directly in convert, so going down and up shows different file lists.
    std::filesystem::create_directories(tp->path("c:\\reedlark\\convert\\2024\\May"));
    writeBytes(tp->path("c:\\reedlark\\convert\\2024\\sonde.txt"),
               golden("loggers/road-source.txt"));
    putSource("other.txt", "a\r\nb\r\nc\r\n");
    rl::frmDataLoggerResults& r = open();
    user().pick(r.dirLoggerFile, "2024");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark\\convert\\2024");
    // The folder list holds the way up and the subfolders; files appear only in the file list.
    EXPECT_EQ(r.dirLoggerFile.items(), (Items{"..", "May"}));
    EXPECT_EQ(r.fileLogger.items(), (Items{"sonde.txt"}));
    choose("sonde.txt");
    EXPECT_EQ(r.lblSelectedFile.caption(), "c:\\reedlark\\convert\\2024\\sonde.txt");
    user().click(r.cmdView);
    user().click(r.cmdConvert);
    // The same bytes as road.txt give the golden converted file, so converting from a subfolder
    // does not change the result.
    EXPECT_EQ(loggerFile(), golden("loggers/converted.txt"));

    user().pick(r.dirLoggerFile, "..");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark\\convert");
    EXPECT_EQ(r.fileLogger.items(), (Items{"other.txt"}));
    // No message may come from the whole walk; if one does, its caption is printed.
    EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
}

TEST_F(LoggerTest, AnotherDriveOrFolderTakesBackTheDisplayedFile)
{
    putSource("road.txt", golden("loggers/road-source.txt"));
    rl::frmDataLoggerResults& r = open();
    choose("road.txt");
    user().click(r.cmdView);
    // Convert is on only after a file is displayed; it must be on here for the checks below to see
    // it taken back.
    ASSERT_TRUE(r.cmdConvert.enabled());
    // Up to the top of the drive and down into another folder.
    ASSERT_EQ(r.dirLoggerFile.list(0), "..");
    user().pick(r.dirLoggerFile, "..");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark");
    user().pick(r.dirLoggerFile, "..");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\");
    // At the drive top there is no way up, so the first entry is something other than "..".
    EXPECT_NE(r.dirLoggerFile.list(0), "..");
    user().pick(r.dirLoggerFile, "reedlark");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark");
    // Coming back to reedlark by another route still drops the displayed file: Convert goes off
    // and the selected file is blank.
    EXPECT_FALSE(r.cmdConvert.enabled());
    EXPECT_EQ(r.lblSelectedFile.caption(), "");

    // A drive that cannot be read: a message, and the folder list stays where it was.
    r.Drive1.addItem("e:");
    // Picking the unreadable drive must leave both the drive box and the folder list on c:, not
    // half switched.
    user().pick(r.Drive1, "e:");
    EXPECT_TRUE(r.frameMessage.seen());
    EXPECT_EQ(r.Drive1.drive(), "c:");
    EXPECT_EQ(r.dirLoggerFile.path(), "c:\\reedlark");
}

TEST_F(LoggerTest, ContinueMakesAMissingLoggerFileAndLeavesAnExistingOneAlone)
{
    rl::frmDataLoggerResults& r = open();
    // true runs first because the false pass removes the logger file, so the order cannot be
    // swapped.
    for (bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "file there" : "file missing");
        if (!exists)
            std::filesystem::remove(tp->path(kLoggerFile));
        // Continue hides the date frame and turns itself off, as checked below, so both are set
        // again before each click.
        r.frameLogDateTime.setVisible(true);
        r.cmdContinue.setEnabled(true);
        user().click(r.cmdContinue);
        EXPECT_TRUE(std::filesystem::exists(tp->path(kLoggerFile)));
        // An existing file keeps its fixture contents; a missing one is made empty.
        EXPECT_EQ(loggerFile(), exists ? "header and group lines\r\n" : "");
        EXPECT_TRUE(r.cmdSave.seen());
        EXPECT_TRUE(r.MSFlexresult.seen());
        EXPECT_FALSE(r.cmdContinue.enabled());
        EXPECT_FALSE(r.frameLogDateTime.visible());
    }
}

// Shown, the reading grid lays out the rows of the group the document holds, up to the first
// row without an ID; a connected run lists none of its own and the grid stays as it was.
TEST_F(LoggerTest, TheReadingGridIsDrawnFromTheGroupTheDocumentHolds)
{
    // mode and rows build the document, and drawn is the grid expected after the screen is shown.
    struct Case {
        const char* name;
        rl::work::Mode mode;
        std::vector<rl::work::GroupRow> rows;
        std::vector<std::string> drawn;  // "ID|name|units|result", one per grid row
    };
    // In the first case the row with an empty ID stops the drawing, so the "X" row after it is not
    // drawn. The third column comes out blank whatever units the row carries. In connected mode
    // the seeded OLD row is what remains.
    const std::vector<Case> cases{
        {"stand-alone",
         rl::work::Mode::StandAlone,
         {{"LWT", "Water temp", "deg C"}, {"LDO", "DO", "mg/l"}, {"", "Gap", ""}, {"X", "", ""}},
         {"LWT|Water temp||", "LDO|DO||"}},
        {"stand-alone, no rows", rl::work::Mode::StandAlone, {}, {}},
        {"connected", rl::work::Mode::Connected, {{"LWT", "Water temp", "deg C"}}, {"OLD|Old||9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rl::frmDataLoggerResults& r = results();
        // The screen is hidden first so that show below is a fresh showing. The grid is cleared
        // and seeded with an OLD row that only a redraw would remove.
        r.hide();
        r.MSFlexresult.setRows(0);
        r.MSFlexresult.addItem("OLD\tOld\t\t9");
        program().work().mode = c.mode;
        program().document().group = {
            .id = "LOG1", .rows = c.rows, .habitat = false, .labSample = false, .lineId = {}};
        // Showing the screen is what draws the grid from the document.
        r.show();
        std::vector<std::string> drawn;
        // Four columns are read from each row and joined with | so they can be compared with
        // drawn.
        for (int row = 0; row < r.MSFlexresult.rows(); ++row) {
            std::string line;
            for (int col = 0; col < 4; ++col)
                line += (col ? "|" : "") + r.MSFlexresult.textMatrix(row, col);
            drawn.push_back(line);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(LoggerTest, SaveWritesThisRunsHeaderAndTheTypedReadingsWithoutEnd)
{
    rl::frmDataLoggerResults& r = open();
    // Four rows, each a tab-separated ID, name and units, fill the grid before Continue.
    for (const char* row : {"LWT\tWater temperature\tdeg C", "LDO\tDissolved oxygen\tmg/l",
                            "LPH\tpH\tpH", "LSC\tConductance\tuS/cm"})
        r.MSFlexresult.addItem(row);
    r.cmdContinue.setEnabled(true);
    user().click(r.cmdContinue);
    // Continue puts the cursor on column 3, the result column, ready for typing.
    EXPECT_EQ(r.MSFlexresult.col(), 3);
    // Enter ends each entry and the lone Enter leaves a reading blank. The 0 after the last Enter
    // is typed but not ended, and the golden saved file fixes where each of these lands.
    user().typeInto(r.MSFlexresult, "12.5\r");
    user().typeInto(r.MSFlexresult, "\r");
    user().typeInto(r.MSFlexresult, "-0.4\r0");
    user().click(r.cmdSave);

    EXPECT_EQ(loggerFile(), golden("loggers/saved.txt"));
    EXPECT_FALSE(r.cmdSave.visible());
    EXPECT_TRUE(r.frameEnterMoreData.seen());
    // After a save the more-data choice shows and Continue is on again for another round.
    EXPECT_TRUE(r.cmdContinue.enabled());
}

TEST_F(LoggerTest, GoBackAndExitBothReturnToTheLoggerSelection)
{
    // The Go Back button and the Exit menu are checked in the same way.
    for (bool exitMenu : {false, true}) {
        SCOPED_TRACE(exitMenu ? "Exit" : "<= Go Back");
        rl::frmDataLoggerResults& r = open();
        rl::frmStart& start = program().frmStart();
        // loggerWork is set before leaving, so the check afterwards shows that leaving keeps it.
        program().document().loggerWork = true;
        if (exitMenu)
            user().openMenu(r.mnuExit);
        else
            user().click(r.cmdGoBack);
        EXPECT_FALSE(r.visible());
        // Still logger work, with the selection's way on.
        EXPECT_TRUE(program().document().loggerWork);
        EXPECT_TRUE(start.visible());
        // The start screen comes back on its data logger frame with Continue offered, not on its
        // first frame.
        EXPECT_TRUE(start.frameDataLogger.seen());
        EXPECT_TRUE(start.cmdDataLoggerContinue.seen());
        EXPECT_FALSE(start.frameStart.visible());
    }
}

TEST_F(LoggerTest, YesAndNoBothForgetTheConversionAndReturnToTheStartScreen)
{
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The fixture is reset each pass, because the previous pass left the screen hidden and the
        // form cleared.
        SetUp();
        putSource("road.txt", golden("loggers/road-source.txt"));
        rl::frmDataLoggerResults& r = open();
        // One grid row is added before converting, to show that Yes and No both keep the grid.
        r.MSFlexresult.addItem("LWT\tWater temperature\tdeg C");
        convert("road.txt");
        user().click(yes ? r.cmdEnterMoreDataYes : r.cmdEnterMoreDataNo);

        EXPECT_FALSE(r.visible());
        EXPECT_TRUE(program().frmLogon().visible());
        // Every label that named this file or run is blanked.
        for (ui::Label* l :
             {&r.lblSelectedFile, &r.lblInstallationID, &r.lblOperatingPeriodLogConvert,
              &r.lblStartDateTime, &r.lblStopDateTime, &r.lblSelectedFileConverted})
            EXPECT_EQ(l->caption(), "") << l->name();
        EXPECT_EQ(r.lstLoggerFile.listCount(), 0);
        EXPECT_FALSE(r.lblConvertedFile.visible());
        EXPECT_FALSE(r.frameEnterMoreData.visible());
        EXPECT_FALSE(r.cmdView.enabled());
        EXPECT_FALSE(r.cmdConvert.enabled());
        // What the next run may take up stays.
        EXPECT_TRUE(r.cmdContinue.enabled());
        EXPECT_EQ(r.MSFlexresult.rows(), 1);
        EXPECT_EQ(loggerFile(), golden("loggers/converted.txt"));
    }
}

}  // namespace
}  // namespace test
