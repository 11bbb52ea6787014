/*
 * Covers program start-up and the logon screen. This includes the working folders made on first
 * start, a missing root, and removal of temporary files left by a rewrite that was killed. It also
 * covers the stand-alone or connected choice, the logon and its failures, the password's single
 * shared copy and its wiping, the core-dump guard, and the Files and Setup menus. Plain TEST cases
 * build their own Platform or TestProgram over a temporary drive, while fixtures derived from
 * StartupFixture use its tp, user and db members and helpers such as chooseConnected, logOn and
 * startConnected. SecondCopy runs a function as a second copy that the test can wait on or crash.
 */
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "db/OdbcQueryRunner.h"
#include "support/Database.h"
#include "support/RealFaults.h"

namespace fs = std::filesystem;

namespace test {
namespace {

// The complete set of folders a first start must create under c:\reedlark. The snapshot size check
// relies on this list, and it counts import and import/organization as separate entries.
const std::vector<std::string> kFolders = {
    "batchfile", "charlogger",          "charfield", "charsample", "loggerfile",
    "import",    "import/organization", "gear",      "convert",    "kav"};

// Every path under a folder with its last write time: what "nothing changed" means.
std::map<std::string, fs::file_time_type> snapshot(const fs::path& root)
{
    std::map<std::string, fs::file_time_type> out;
    // Keys are paths relative to root, so two snapshots compare equal only when the same entries
    // exist with unchanged write times.
    for (const auto& e : fs::recursive_directory_iterator(root))
        out[fs::relative(e.path(), root).string()] = e.last_write_time();
    return out;
}

TEST(StartUp, FirstStartCreatesTheWorkingFoldersAndASecondChangesNothing)
{
    TempDir drive;
    // Both starts see the same fixed date.
    platform::FixedClock clock({2026, 12, 12});
    // Only the root exists at first, so everything beneath it must come from the first start.
    fs::create_directories(drive.path() / "reedlark");
    {
        platform::Platform platform(drive.path(), clock, nullptr);
        rl::Program program(platform);
        program.start();
        EXPECT_FALSE(program.ended());
        EXPECT_TRUE(program.frmLogon().visible());
        // The current directory is reported in the program's drive form, although the files live
        // in the temporary directory.
        EXPECT_EQ(platform.paths().currentDir(), "c:\\reedlark");
    }
    for (const auto& f : kFolders)
        EXPECT_TRUE(fs::is_directory(drive.path() / "reedlark" / f)) << f;
    // Nothing else: no datalogger folder, no files.
    EXPECT_EQ(snapshot(drive.path() / "reedlark").size(), kFolders.size());

    // This snapshot covers the whole drive, so an entry created beside reedlark also counts as a
    // change.
    const auto before = snapshot(drive.path());
    platform::Platform platform(drive.path(), clock, nullptr);
    rl::Program program(platform);
    program.start();
    EXPECT_FALSE(program.ended());
    EXPECT_EQ(program.frmLogon().fault(), "");
    EXPECT_EQ(snapshot(drive.path()), before);
}

TEST(StartUp, MissingRootEndsWithThePathErrorAndCreatesNothing)
{
    // makeRoot false leaves the drive empty. The start must end with a reason that names the root,
    // and it must write nothing.
    TestProgram tp(Options{.makeRoot = false});
    tp.program.start();
    EXPECT_TRUE(tp.program.ended());
    EXPECT_NE(tp.program.endReason().find("c:\\reedlark"), std::string::npos);
    EXPECT_FALSE(tp.program.frmLogon().visible());
    EXPECT_TRUE(fs::is_empty(tp.drive.path()));
}

// A copy of the program that stopped in the middle of a rewrite (a crash, a power cut) left its
// temporary file beside the file; the next start removes it from every folder of the program,
// the folders of an organization's lists too, but leaves one that a running copy still writes,
// and every file of the person's, one named like the program's temporary files too.
TEST(StartUp, AStartRemovesTheTemporaryFilesAStoppedCopyLeft)
{
    TestProgram tp;
    const fs::path root = tp.drive.path() / "reedlark";
    auto files = [&](const char* folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root / folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // A rewrite stopped for good (kill -9) once its temporary file is part written.
    auto stopped = [&](const std::string& p) {
        SecondCopy copy([&](const std::function<void()>& ready) {
            // The rewrite emits one line to its temporary file, then ready signals the test and
            // pause blocks. The crash therefore lands after a partial write and before the rewrite
            // finishes.
            tp.platform.files().rewrite(p, [&](const auto& emit) {
                emit("Record Date,08-01-2024,");
                ready();
                ::pause();
            });
        });
        ASSERT_TRUE(copy.waitReady());
        copy.crash();
        copy.wait();
    };
    // import/REEDBAY/projects stands for an organization's list folder, which must be cleaned the
    // same way as the fixed folders.
    for (const char* folder : {"loggerfile", "batchfile", "import/REEDBAY/projects"})
        fs::create_directories(root / folder);
    stopped("c:\\reedlark\\loggerfile\\sonde.txt");
    stopped("c:\\reedlark\\import\\REEDBAY\\projects\\RIVMON.txt");
    // The first file only shares the prefix; the second has exactly the shape of a temporary name.
    // The read-back at the end checks that its content is untouched.
    writeBytes(root / "batchfile" / "~reedlark-notes.txt", "the person's\r\n");
    writeBytes(root / "batchfile" / "~reedlark-a1b2c3", "the person's\r\n");
    // This copy stays paused across the start, so its temporary file is still being written while
    // the cleanup runs.
    SecondCopy running([&](const std::function<void()>& ready) {
        tp.platform.files().rewrite("c:\\reedlark\\batchfile\\june.txt", [&](const auto& emit) {
            emit("being written");
            ready();
            ::pause();
        });
    });
    ASSERT_TRUE(running.waitReady());
    // Three entries before the start: the person's two files and the running copy's temporary
    // file.
    ASSERT_EQ(files("batchfile").size(), 3u);

    tp.program.start();
    EXPECT_TRUE(files("loggerfile").empty());
    EXPECT_TRUE(files("import/REEDBAY/projects").empty());
    EXPECT_EQ(files("batchfile").size(), 3u) << "the running copy's file and the person's stay";
    EXPECT_EQ(readBytes(root / "batchfile" / "~reedlark-a1b2c3"), "the person's\r\n");
}

class ModeChoice : public StartupFixture {};

TEST_F(ModeChoice, TheTwoBoxesActAsOneChoice)
{
    tp.program.start();
    auto& f = logon();
    // Right after start only the version frame shows. The continue button and both warnings wait
    // until a box is checked.
    EXPECT_TRUE(f.frameVersion.seen());
    EXPECT_FALSE(f.cmdHalvenContinue.visible());
    EXPECT_FALSE(f.lblWarning.visible());
    EXPECT_FALSE(f.lblNotConnectedWarning.visible());

    user.click(f.chkStandAlone);
    EXPECT_TRUE(f.lblNotConnectedWarning.seen());
    EXPECT_FALSE(f.lblWarning.visible());
    EXPECT_TRUE(f.cmdHalvenContinue.seen());

    // Checking the other box unchecks the first, so at most one box is on, and each box shows its
    // own warning label.
    user.click(f.chkHalvenConnect);
    EXPECT_EQ(f.chkStandAlone.value(), 0);
    EXPECT_TRUE(f.lblWarning.seen());
    EXPECT_FALSE(f.lblNotConnectedWarning.visible());
    EXPECT_TRUE(f.cmdHalvenContinue.seen());

    // Unchecking the only box takes the button away but leaves its explanation.
    user.click(f.chkHalvenConnect);
    EXPECT_FALSE(f.cmdHalvenContinue.visible());
    EXPECT_TRUE(f.lblWarning.seen());
}

TEST_F(ModeChoice, StandAloneHandsOverToTheStandAloneScreen)
{
    tp.program.start();
    user.click(logon().chkStandAlone);
    user.click(logon().cmdHalvenContinue);
    EXPECT_FALSE(logon().visible());
    EXPECT_TRUE(tp.program.frmStandAlone().visible());
    // The choice stays recorded on the logon screen after the screen hides.
    EXPECT_EQ(logon().chkStandAlone.value(), 1);
}

TEST_F(ModeChoice, BeforeALogonOnlyExitHelpAndAboutCanBeUsed)
{
    chooseConnected();
    auto& f = logon();
    EXPECT_TRUE(f.frameOracleLogon.seen());
    EXPECT_FALSE(f.frameVersion.visible());
    // Choosing the connected mode opens the logon frame with the focus in the user box.
    EXPECT_EQ(f.focused(), &f.txtOracleID);
    for (ui::Menu* m : {&f.mnuFiles, &f.mnuSetup}) {
        EXPECT_FALSE(m->usable()) << m->name();
        // A disabled menu cannot be opened: the simulated user throws UserError instead of running
        // the handler. The same holds for mnuNewBatch, an item inside Files.
        EXPECT_THROW(user.openMenu(*m), ui::UserError) << m->name();
    }
    EXPECT_THROW(user.openMenu(f.mnuNewBatch), ui::UserError);
    for (ui::Menu* m : {&f.mnuExit, &f.mnuHelp, &f.mnuAbout})
        EXPECT_TRUE(m->usable()) << m->name();

    user.openMenu(f.mnuAbout);
    EXPECT_TRUE(f.frameAbout.seen());
    user.click(f.mnuAboutClose);
    EXPECT_FALSE(f.frameAbout.visible());

    user.openMenu(f.mnuExit);
    // Exit is one of the allowed items, and it ends the program directly.
    EXPECT_TRUE(tp.program.ended());
}

class Logon : public StartupFixture {};

TEST_F(Logon, OkIsOfferedOnlyWhileBothBoxesHoldText)
{
    chooseConnected();
    auto& f = logon();
    EXPECT_EQ(f.txtOraclePassWord.passwordChar(), '*');
    // Ok appears only while both boxes hold text. This is checked after each edit, including a
    // backspace that empties the user box and a clear of the password box.
    user.type(f.txtOracleID, "r");
    EXPECT_FALSE(f.cmdUIDok.visible());
    user.type(f.txtOraclePassWord, "x");
    EXPECT_TRUE(f.cmdUIDok.seen());
    user.type(f.txtOracleID, "\b");
    EXPECT_FALSE(f.cmdUIDok.visible());
    user.type(f.txtOracleID, "a");
    user.clear(f.txtOraclePassWord);
    EXPECT_FALSE(f.cmdUIDok.visible());
}

TEST_F(Logon, SuccessEnablesTheMenusAndKeepsTheCredentials)
{
    startConnected();
    auto& f = logon();
    // Exactly one logon reached the database, carrying the data source, the user and the password
    // that the fixture typed.
    ASSERT_EQ(db.logons.size(), 1u);
    EXPECT_EQ(db.logons[0].connect, "DSN=halven");
    EXPECT_EQ(db.logons[0].user, "ranger");
    EXPECT_EQ(db.logons[0].password, "s3cret;pw");
    // The screen is not left busy, the logon and retry frames are gone, and all three menus can be
    // opened.
    EXPECT_FALSE(f.busy());
    EXPECT_FALSE(f.frameOracleLogon.visible());
    EXPECT_FALSE(f.frameTryAgain.visible());
    for (ui::Menu* m : {&f.mnuFiles, &f.mnuEdit, &f.mnuSetup})
        EXPECT_TRUE(m->usable()) << m->name();
    EXPECT_EQ(f.txtOracleID.text(), "ranger");
    EXPECT_EQ(f.txtOraclePassWord.text(), "s3cret;pw");
    // Every later query connects as the user the logon proved.
    EXPECT_EQ(tp.program.work().credentials.user, "ranger");
    EXPECT_EQ(tp.program.work().credentials.password, "s3cret;pw");
}

// The password is kept once: the logon and every query after it share the program's one copy
// (not one each), and the program's end overwrites it, with the text of the box it was typed in.
TEST_F(Logon, ThePasswordIsKeptOnceAndWipedAtTheEnd)
{
    startConnected();
    newFile(logon().mnuNewBatch, "june");
    user.click(logon().cmdFormatNext);
    newFile(logon().mnuNewKAV, "july");
    user.click(logon().cmdFormatNext);
    // This is a reference, not a copy. The address comparisons below check that each query's
    // connection and the logon record point at this same text.
    const base::Secret& kept = tp.program.work().credentials.password;
    ASSERT_EQ(kept, "s3cret;pw");
    // The two new files opened after the logon give at least two queries to check.
    ASSERT_GE(db.calls.size(), 2u);
    for (const auto& call : db.calls)
        EXPECT_EQ(&call.connection.password.text(), &kept.text()) << "a copy of its own";
    EXPECT_EQ(&db.logons[0].password.text(), &kept.text());

    // After end every holder reads empty, including the logon screen's password box.
    tp.program.end();
    EXPECT_EQ(logon().txtOraclePassWord.text(), "");
    for (const auto& call : db.calls)
        EXPECT_EQ(call.connection.password, "") << "every holder reads it wiped";
    EXPECT_EQ(db.logons[0].password, "");
}

// The program keeps itself out of core dumps: a crash leaves no file holding the password.
TEST(Process, KeepsItselfOutOfCoreDumps)
{
    SecondCopy copy([](const std::function<void()>&) {
        // Runs inside the second copy. keepOutOfCoreDumps must succeed and prctl must report the
        // process as not dumpable; otherwise it throws, and the test expects wait to return 0.
        if (!platform::keepOutOfCoreDumps() || ::prctl(PR_GET_DUMPABLE) != 0)
            throw std::runtime_error("dumpable");
    });
    EXPECT_EQ(copy.wait(), 0);
}

TEST_F(Logon, AWrongPasswordShowsTheErrorPageAndItsOkStartsAgain)
{
    chooseConnected();
    auto& f = logon();
    // With a wrong password the fixed retry text appears, the logon frame hides and Files stays
    // disabled.
    logOn("ranger", "guess");
    EXPECT_FALSE(f.busy());
    EXPECT_TRUE(f.frameTryAgain.seen());
    EXPECT_EQ(f.lblTryAgain.caption(),
              "There is an error with either your Oracle user id or Password.  Please try again");
    EXPECT_FALSE(f.frameOracleLogon.visible());
    EXPECT_FALSE(f.mnuFiles.enabled());

    // OK on the retry page empties both boxes, hides Ok and puts the focus in the user box. The
    // next logOn then uses the fixture's default credentials.
    user.click(f.cmdTryAgainOK);
    EXPECT_FALSE(f.frameTryAgain.visible());
    EXPECT_TRUE(f.frameOracleLogon.seen());
    EXPECT_EQ(f.txtOracleID.text(), "");
    EXPECT_EQ(f.txtOraclePassWord.text(), "");
    EXPECT_FALSE(f.cmdUIDok.visible());
    EXPECT_EQ(f.focused(), &f.txtOracleID);

    logOn();
    EXPECT_TRUE(f.mnuFiles.enabled());
}

TEST_F(Logon, AFailedTestDisablesTheMenusAfterAnEarlierSuccess)
{
    startConnected();
    auto& f = logon();
    // No step offers the page again once logged on; the rule still holds for the handler.
    f.frameOracleLogon.setVisible(true);
    // The stored password no longer matches the one still in the boxes, so the repeated logon
    // fails.
    db.account->password = "changed";
    user.click(f.cmdUIDok);
    EXPECT_TRUE(f.frameTryAgain.seen());
    for (ui::Menu* m : {&f.mnuFiles, &f.mnuEdit, &f.mnuSetup})
        EXPECT_FALSE(m->enabled()) << m->name();
    EXPECT_TRUE(tp.program.work().credentials.user.empty()) << "a failed logon proves nobody";
    EXPECT_TRUE(tp.program.work().credentials.password.empty());
}

TEST_F(Logon, NoDatabaseAtAllIsALogonError)
{
    // A second TestProgram, driven through logOnIn, whose failed logon must land on the same retry
    // page.
    TestProgram none;
    logOnIn(none, "ranger", "pw");
    auto& f = none.program.frmLogon();
    EXPECT_TRUE(f.frameTryAgain.seen());
    EXPECT_FALSE(f.mnuFiles.enabled());
}

TEST_F(Logon, AMissingDataSourceIsToldBeneathTheErrorPage)
{
    // The real runner, pointed at a data source no odbc.ini defines.
    Database::sqliteDemo();
    // Maps the program's data source name to one the ODBC driver manager cannot resolve, so the
    // connect fails with the driver manager's own error.
    db::OdbcQueryRunner missing(std::map<std::string, std::string>{{"halven", "no_such_source"}});
    TestProgram other{Options{.db = &missing}};
    logOnIn(other);
    auto& f = other.program.frmLogon();
    EXPECT_TRUE(f.frameTryAgain.seen());
    EXPECT_EQ(f.lblTryAgain.caption(),
              "There is an error with either your Oracle user id or Password.  Please try again");
    EXPECT_TRUE(f.lblTryAgainReason.seen());
    // The reason line carries the driver manager's state IM002, and it must not contain any of the
    // password.
    EXPECT_NE(f.lblTryAgainReason.caption().find("IM002"), std::string::npos)
        << f.lblTryAgainReason.caption();
    EXPECT_EQ(f.lblTryAgainReason.caption().find("s3cret"), std::string::npos);

    // A wrong password keeps the page and says so beneath it.
    chooseConnected();
    logOn("ranger", "guess");
    EXPECT_NE(logon().lblTryAgainReason.caption().find("logon denied"), std::string::npos);
}

class Menus : public StartupFixture {};

TEST_F(Menus, ChoosingAFilesItemNotOpeningTheMenuClearsTheOrganizationAndFileInformation)
{
    startConnected();
    newFile(logon().mnuNewBatch, "june");
    user.click(logon().cmdFormatNext);
    user.pickRow(logon().MSHFlexOrganization, orgRow("21NC01"));
    ASSERT_NE(fileType().lblFileName.caption(), "");
    start().lblALP.setCaption("TRANSECT");

    // mnuNewFile only opens the Files menu, so nothing is cleared. mnuKAV is an item, and choosing
    // it clears the organization, the start screen's lblALP and the file-type labels.
    user.openMenu(logon().mnuNewFile);
    EXPECT_NE(logon().lblOrganizationSelect.caption(), "");
    EXPECT_EQ(start().lblALP.caption(), "TRANSECT");
    EXPECT_NE(fileType().lblFileName.caption(), "");

    user.openMenu(logon().mnuKAV);
    EXPECT_EQ(logon().lblOrganizationSelect.caption(), "");
    EXPECT_EQ(logon().lblOrganizationNameDisplay.caption(), "");
    EXPECT_EQ(start().lblALP.caption(), "");
    EXPECT_EQ(fileType().lblFileName.caption(), "");
    EXPECT_EQ(fileType().lblFileType.caption(), "");
}

TEST_F(Menus, SetUpOpensTheExportScreenOnItsOrganizationStep)
{
    startConnected();
    // Seeds the export screen with a checked option and a listed file; opening the screen must
    // reset both.
    auto& exp = tp.program.frmPreferencesExport();
    exp.optSpecies.setValue(true);
    exp.lstCreatedFiles.addItem("c:\\reedlark\\import\\old.txt");

    user.openMenu(logon().mnuReferenceLists);
    EXPECT_FALSE(logon().visible());
    EXPECT_TRUE(exp.visible());
    EXPECT_TRUE(exp.frameSelectOrganization.seen());
    EXPECT_FALSE(exp.optSpecies.value());
    EXPECT_EQ(exp.lstCreatedFiles.listCount(), 0);
    EXPECT_FALSE(exp.cmdContinue.enabled());
    EXPECT_EQ(db.calls.back().connection.connect, "DSN=halven");
    EXPECT_EQ(db.calls.back().connection.user, "ranger");
    // The organization grid holds three rows, and none of them may carry the id ZZZZZZZZ.
    ASSERT_EQ(exp.MSHFlexOrganization.rows(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_NE(exp.MSHFlexOrganization.textMatrix(r, 0), "ZZZZZZZZ");
}

TEST_F(Menus, ADatabaseFailureAtSetUpIsToldAndTheStartScreenStays)
{
    startConnected();
    // Every select fails. The message names the database and, like the logon reason, contains no
    // password text; its OK button closes it.
    db.failSelects = true;
    user.openMenu(logon().mnuReferenceLists);
    EXPECT_FALSE(tp.program.ended());
    EXPECT_TRUE(logon().visible());
    EXPECT_TRUE(logon().frameMessage.seen());
    EXPECT_NE(logon().lblMessage.caption().find("HALVEN database"), std::string::npos);
    EXPECT_EQ(logon().lblMessage.caption().find("s3cret"), std::string::npos);
    user.click(logon().cmdMessageOK);
    EXPECT_FALSE(logon().frameMessage.visible());
}

}  // namespace
}  // namespace test
