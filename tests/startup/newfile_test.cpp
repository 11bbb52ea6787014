/*
 * Drives the logon form's new-file pages for batch, KAV and data-logger files, with program paths
 * mapped onto a test drive by tp.path and a database that records its calls. Each test starts
 * connected. Choosing a new-file menu shows the name box, and Accept appends ".txt". Accept
 * refuses unsafe names and asks before replacing a name that exists or is a link; otherwise it
 * creates the empty file in that format's folder and records it for File Info. Batch and KAV then
 * show a save-format page whose Next reads the organization list, while a logger file skips that
 * page, stays open for appending and is closed on Exit.
 */
#include <filesystem>

#include "StartupFixture.h"
#include "common/HelpAndFileInfo.h"

namespace fs = std::filesystem;

namespace test {
namespace {

class NewFile : public StartupFixture {
protected:
    // Every test here starts from a connected program.
    void SetUp() override { startConnected(); }
    // Maps a program path such as c:\reedlark\kav\june.txt to its place on the test drive.
    fs::path onDisk(const std::string& p) { return tp.path(p); }
    void put(const std::string& p, const std::string& bytes) { writeBytes(onDisk(p), bytes); }
};

// One entry per parameterised run. label names the run, and menu is a member pointer to the logon
// menu that starts it. folder ends in a backslash so a file name can be appended. fileType and
// choice are the captions expected on File Info and on the save-format page.
struct Format {
    const char* label;
    ui::Menu rl::frmLogon::*menu;
    const char* folder;
    const char* fileType;
    const char* choice;
};

class NewFileFormats : public NewFile, public ::testing::WithParamInterface<Format> {};

TEST_P(NewFileFormats, AcceptCreatesTheEmptyFileAndNextOpensTheOrganizations)
{
    const Format& fmt = GetParam();
    auto& f = logon();
    user.openMenu(f.*fmt.menu);
    EXPECT_TRUE(f.txtNewFile.seen());
    EXPECT_FALSE(f.cmdAccept.enabled());
    // Accept stays disabled and focus sits in the empty name box until something is typed.
    EXPECT_EQ(f.focused(), &f.txtNewFile);
    user.type(f.txtNewFile, "june");
    EXPECT_TRUE(f.cmdAccept.usable());
    user.click(f.cmdAccept);

    const std::string path = std::string(fmt.folder) + "june.txt";
    // The typed "june" is stored as "june.txt", and Accept is disabled again until the name
    // changes.
    EXPECT_EQ(f.txtNewFile.text(), "june.txt");
    EXPECT_FALSE(f.cmdAccept.enabled());
    EXPECT_TRUE(fs::exists(onDisk(path)));
    EXPECT_EQ(tp.file(path), "");
    EXPECT_EQ(fileType().lblFileName.caption(), path);
    EXPECT_EQ(fileType().lblFileType.caption(), fmt.fileType);
    EXPECT_TRUE(f.FrameSaveFormat.seen());
    EXPECT_EQ(f.lblChoice.caption(), fmt.choice);
    // Batch and KAV files are only created, never held open; only the logger route leaves file1
    // open.
    EXPECT_FALSE(tp.platform.file1().isOpen());

    // Lines written meanwhile survive "Next =>": it does not make the file again.
    put(path, "kept\r\n");
    user.click(f.cmdFormatNext);
    EXPECT_EQ(tp.file(path), "kept\r\n");
    EXPECT_FALSE(f.frameFiles.visible());
    EXPECT_TRUE(f.FrameOrganization.seen());
    EXPECT_TRUE(f.frameOrgDisplay.seen());
    auto& grid = f.MSHFlexOrganization;
    // The grid holds three organization rows, each code padded to eight characters, with a 1300
    // twip code column and a 4000 twip name column.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(0, 0), "11NPSWRD");
    EXPECT_EQ(grid.textMatrix(1, 0), "21NC01  ");
    EXPECT_EQ(grid.textMatrix(2, 0), "31ISWC  ");
    EXPECT_EQ(grid.colWidth(0), 1300);
    EXPECT_EQ(grid.colWidth(1), 4000);
    // The last query is checked for its two parameters and for the password on the connection it
    // used.
    EXPECT_EQ(db.calls.back().params, (std::vector<std::string>{"ZZZZZZZZ", "ZZZZZZZZ"}));
    EXPECT_EQ(db.calls.back().connection.password, "s3cret;pw");

    // File Info shows the same.
    rl::frmFileType& info = tp.program.frmFileType();
    // File Info opened by hand after Next shows, and its Close button hides it again.
    rl::showFileInfo(tp.program);
    EXPECT_TRUE(info.visible());
    user.click(info.cmdClose);
    EXPECT_FALSE(info.visible());
}

// The last argument names each run after its label, so the runs appear as
// Formats/NewFileFormats.<test>/Batch and /KAV.
INSTANTIATE_TEST_SUITE_P(Formats, NewFileFormats,
                         ::testing::Values(Format{"Batch", &rl::frmLogon::mnuNewBatch,
                                                  "c:\\reedlark\\batchfile\\", "HALVEN Batch File",
                                                  "Batch File"},
                                           Format{"KAV", &rl::frmLogon::mnuNewKAV,
                                                  "c:\\reedlark\\kav\\", "KAV File", "KAV"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NewFile, TheFormatFlagsFollowTheMenuAndPlaceTheVisitContinueButton)
{
    auto& f = logon();
    user.openMenu(f.mnuNewKAV);
    // Held by reference, so after the second menu below the same object shows the batch flags.
    const rl::work::Format& format = tp.program.work().format;
    EXPECT_TRUE(format.kav);
    EXPECT_FALSE(format.batch);
    EXPECT_TRUE(format.saveKav);
    // Each format moves the start screen's Save button to its own place and makes a different
    // button the default.
    EXPECT_EQ(start().cmdSave.top(), 5160);
    EXPECT_EQ(start().cmdSave.left(), 10560);
    EXPECT_TRUE(start().cmdKavNext.isDefault());
    EXPECT_FALSE(start().txtVisitNumber.visible());

    user.openMenu(f.mnuNewBatch);
    EXPECT_TRUE(format.batch);
    EXPECT_FALSE(format.kav);
    EXPECT_FALSE(format.saveKav);
    EXPECT_EQ(start().cmdSave.top(), 7560);
    EXPECT_EQ(start().cmdSave.left(), 10680);
    EXPECT_TRUE(start().cmdVisitCheck.isDefault());
    // A new batch file does not switch on logger work.
    EXPECT_FALSE(tp.program.document().loggerWork);
}

TEST_F(NewFile, AnExistingNameAsksBeforeReplacingEvenInAnotherLetterCase)
{
    const std::string old = "Organization ID,21NC01,\r\n";
    put("c:\\reedlark\\batchfile\\data.txt", old);
    put("c:\\reedlark\\kav\\june.txt", "kav record\r\n");
    auto& f = logon();
    // "Data" finds the existing data.txt although the letter case differs, so the replace question
    // comes up instead of the format page.
    newFile(f.mnuNewBatch, "Data");
    EXPECT_TRUE(f.frameAccept.seen());
    EXPECT_FALSE(f.FrameSaveFormat.visible());
    EXPECT_EQ(tp.file("c:\\reedlark\\batchfile\\data.txt"), old);
    // Nothing is created or recorded until the question is answered.
    EXPECT_EQ(fileType().lblFileName.caption(), "");

    user.click(f.cmdReplaceNo);
    EXPECT_FALSE(f.frameAccept.visible());
    // No clears the name, disables Accept and puts focus back in the box.
    EXPECT_EQ(f.txtNewFile.text(), "");
    EXPECT_FALSE(f.cmdAccept.enabled());
    EXPECT_EQ(f.focused(), &f.txtNewFile);

    user.type(f.txtNewFile, "data");
    user.click(f.cmdAccept);
    user.click(f.cmdReplaceYes);
    // Yes only moves on to the delete page naming the file, and the old content is untouched by
    // this step.
    EXPECT_TRUE(f.frameDelete.seen());
    EXPECT_FALSE(f.frameAccept.visible());
    EXPECT_EQ(f.lblSelectedFile.caption(), "data.txt");
    EXPECT_EQ(tp.file("c:\\reedlark\\batchfile\\data.txt"), old);

    // A name that exists only in the KAV folder is new for a batch file.
    user.clear(f.txtNewFile);
    user.type(f.txtNewFile, "june");
    user.click(f.cmdAccept);
    EXPECT_FALSE(f.frameAccept.visible());
    EXPECT_TRUE(f.FrameSaveFormat.seen());
    EXPECT_EQ(tp.file("c:\\reedlark\\kav\\june.txt"), "kav record\r\n");
    // The file was made in the batch folder, while the KAV file kept its line.
    EXPECT_TRUE(fs::exists(onDisk("c:\\reedlark\\batchfile\\june.txt")));
}

TEST_F(NewFile, EditingTheNameAfterAcceptHidesTheFormatPage)
{
    auto& f = logon();
    newFile(f.mnuNewBatch, "june");
    ASSERT_TRUE(f.FrameSaveFormat.seen());
    user.type(f.txtNewFile, "x");
    // Any edit after Accept takes the save-format page away until the name is accepted again.
    EXPECT_FALSE(f.FrameSaveFormat.visible());
    // Accept again appends a second ".txt", as typed.
    user.click(f.cmdAccept);
    EXPECT_EQ(f.txtNewFile.text(), "june.txtx.txt");
    EXPECT_TRUE(fs::exists(onDisk("c:\\reedlark\\batchfile\\june.txtx.txt")));
}

TEST_F(NewFile, NamesThatAreNotPlainFileNamesAreRefused)
{
    auto& f = logon();
    user.openMenu(f.mnuNewBatch);
    // Each name is refused for a different reason. The reasons are path separators or "..", a
    // drive prefix, and reserved device names in any letter case or with an extension. Others use
    // characters not allowed in file names, a TAB, or blanks only. The last is a 252 character
    // name that becomes 256 with ".txt".
    for (const std::string& bad : std::vector<std::string>{
             "..\\escape", "../escape", "a\\b", "a/b",     "c:june",     "..",
             "CON",        "con",       "Lpt1", "nul.old", "COM9",       "a*b",
             "a?b",        "a<b",       "a|b",  "a\"b",    "tab\there",  std::string(252, 'a'),
             "   ",        "COM0",      "lpt0", "CONIN$",  "conout$.txt"}) {
        // retype replaces the box's whole text, so each name is tried on its own.
        user.retype(f.txtNewFile, bad);
        user.click(f.cmdAccept);
        EXPECT_TRUE(f.frameNameError.seen()) << bad;
        EXPECT_FALSE(f.lblNameError.caption().empty()) << bad;
        // The refused name stays in the box as typed, with no ".txt" added.
        EXPECT_EQ(f.txtNewFile.text(), bad);
        EXPECT_FALSE(f.FrameSaveFormat.visible()) << bad;
    }
    EXPECT_TRUE(fs::is_empty(onDisk("c:\\reedlark\\batchfile")));
    // Neither "..\escape" nor "../escape" produced a file one folder up.
    EXPECT_FALSE(fs::exists(onDisk("c:\\reedlark\\escape.txt")));
    EXPECT_EQ(fileType().lblFileName.caption(), "");

    // The next keystroke takes the message away; a plain name then goes through.
    user.retype(f.txtNewFile, "COMPANY");
    EXPECT_FALSE(f.frameNameError.visible());
    user.click(f.cmdAccept);
    EXPECT_TRUE(fs::exists(onDisk("c:\\reedlark\\batchfile\\COMPANY.txt")));
}

TEST_F(NewFile, ALinkOfThatNameCountsAsAnExistingFileAndIsNeverFollowed)
{
    auto& f = logon();
    const fs::path outside = tp.drive.path() / "outside";
    for (auto [menu, folder] :
         {std::pair{&rl::frmLogon::mnuNewBatch, "c:\\reedlark\\batchfile\\"},
          std::pair{&rl::frmLogon::mnuDataLoggerNew, "c:\\reedlark\\loggerfile\\"}}) {
        fs::create_directories(onDisk(folder));
        // The link points into a folder that does not exist, so it dangles, yet it must still
        // count as a taken name.
        fs::create_symlink(outside / "y.txt", onDisk(folder) / "y.txt");
        newFile(f.*menu, "y");
        EXPECT_TRUE(f.frameAccept.seen()) << folder;
        // Raising the question never creates the link's target.
        EXPECT_FALSE(fs::exists(outside / "y.txt")) << folder;
        EXPECT_FALSE(tp.platform.file1().isOpen());
        user.click(f.cmdReplaceNo);
    }
    // Should the listing ever miss it, the file is still not made through the link.
    EXPECT_THROW(tp.platform.files().createEmpty("c:\\reedlark\\batchfile\\Y.txt"),
                 platform::FileError);
    EXPECT_THROW(tp.platform.file1().openAppend("c:\\reedlark\\batchfile\\y.txt"),
                 platform::FileError);
    // Not even the target's folder was created.
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(NewFile, ALoggerFileIsLeftOpenAndIsCompleteAfterExit)
{
    auto& f = logon();
    newFile(f.mnuDataLoggerNew, "probe");
    const std::string path = "c:\\reedlark\\loggerfile\\probe.txt";
    // The logger menu switches on both logger work and conversion.
    EXPECT_TRUE(tp.program.document().loggerWork);
    EXPECT_TRUE(tp.program.document().loggerConvert);
    EXPECT_FALSE(f.frameFiles.visible());
    EXPECT_TRUE(f.FrameOrganization.seen());
    // The save-format page is skipped and the organization list comes at once.
    EXPECT_FALSE(f.FrameSaveFormat.visible());
    EXPECT_EQ(f.MSHFlexOrganization.rows(), 3);
    EXPECT_EQ(fileType().lblFileName.caption(), path);
    EXPECT_EQ(fileType().lblFileType.caption(), "Automatic Data Logger File");
    ASSERT_TRUE(tp.platform.file1().isOpen());
    // file1 stays open on the new file so later writers can append to it.
    EXPECT_EQ(tp.platform.file1().path(), path);

    // What the data-logger header writer appends next.
    tp.platform.file1().writeLine("Organization ID,21NC01,");
    // Exit closes file1, and the appended line is on disk with a CRLF end.
    user.openMenu(f.mnuExit);
    EXPECT_TRUE(tp.program.ended());
    EXPECT_FALSE(tp.platform.file1().isOpen());
    EXPECT_EQ(tp.file(path), "Organization ID,21NC01,\r\n");
}

TEST_F(NewFile, AnExistingLoggerNameAsksBeforeReplacing)
{
    put("c:\\reedlark\\loggerfile\\probe.txt", "END\r\n");
    auto& f = logon();
    // "PROBE" finds probe.txt whatever the letter case.
    newFile(f.mnuDataLoggerNew, "PROBE");
    EXPECT_TRUE(f.frameAccept.seen());
    EXPECT_FALSE(f.FrameOrganization.visible());
    EXPECT_FALSE(tp.platform.file1().isOpen());
    EXPECT_EQ(tp.file("c:\\reedlark\\loggerfile\\probe.txt"), "END\r\n");
}

TEST_F(NewFile, ADatabaseFailureLeavesThePageAsItWas)
{
    auto& f = logon();
    newFile(f.mnuNewBatch, "june");
    // Set after the file exists, so only Next's organization query fails.
    db.failSelects = true;
    user.click(f.cmdFormatNext);
    EXPECT_FALSE(tp.program.ended());
    // The failure is shown in a message frame, and the save-format page stays so Next can be tried
    // again.
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_TRUE(f.FrameSaveFormat.seen());
    EXPECT_FALSE(f.FrameOrganization.visible());
    user.click(f.cmdMessageOK);

    // With queries working again, the same Next goes on to the organization page.
    db.failSelects = false;
    user.click(f.cmdFormatNext);
    EXPECT_TRUE(f.FrameOrganization.seen());

    // A logger file is not made when its organization list cannot be read.
    db.failSelects = true;
    newFile(f.mnuDataLoggerNew, "probe");
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_EQ(f.txtNewFile.text(), "probe");
    // The name stays in the box, and neither the file nor an open file1 is left behind.
    EXPECT_FALSE(fs::exists(onDisk("c:\\reedlark\\loggerfile\\probe.txt")));
    EXPECT_FALSE(tp.platform.file1().isOpen());
}

}  // namespace
}  // namespace test
