/*
 * Tests the platform layer against a scratch folder that stands for drive C: mapping program paths
 * onto it, the single output file's writes and appends, whole-file rewrites that keep the old file
 * when any step fails, syncs left for later, read-only files, line reading and folder listings.
 * Each test gets a new PlatformTest whose Files and OutputFile are built on the same Paths, so
 * both resolve program paths the same way. A FaultyDevice set on files or file1 fails one chosen
 * step with a chosen errno, so a test can check both the message and what stays on disk. One test
 * runs this binary again as the user nobody so that permission checks apply.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Platform.h"
#include "support/FaultyDevice.h"
#include "support/TestProgram.h"

namespace fs = std::filesystem;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    test::TempDir drive;
    // Declared before files and file1 because both are built from it, and members are initialized
    // in declaration order.
    platform::Paths paths{drive.path()};
    platform::Files files{paths};
    platform::OutputFile file1{paths};
};

TEST_F(PlatformTest, ProgramPathsMapUnderDriveC)
{
    // Only BatchFile exists, and the expected paths take its on-disk spelling: an existing folder
    // is matched without regard to case, while the missing kav keeps the program's spelling.
    fs::create_directories(drive.path() / "reedlark" / "BatchFile");
    struct Case {
        std::string programPath;
        fs::path expected;
    } cases[] = {
        {"c:\\reedlark\\batchfile\\a.txt", drive.path() / "reedlark/BatchFile/a.txt"},
        {"C:\\REEDLARK\\kav\\b.txt", drive.path() / "reedlark/kav/b.txt"},
        {"c:/reedlark/x", drive.path() / "reedlark/x"},
        {"c:\\..\\..\\etc\\passwd", drive.path() / "etc/passwd"},
    };
    // The last case shows that ".." cannot climb above the drive root: c:\..\..\etc\passwd lands
    // at drive/etc/passwd.
    for (const Case& c : cases)
        EXPECT_EQ(paths.map(c.programPath), c.expected) << c.programPath;
    EXPECT_THROW(paths.map("d:\\data\\x.txt"), platform::FileError);
}

TEST_F(PlatformTest, RelativePathsFollowTheCurrentDirectory)
{
    // chDir refuses a folder that is not there, so the folder is made first.
    EXPECT_THROW(paths.chDir("c:\\reedlark"), platform::FileError);  // not there yet
    fs::create_directories(drive.path() / "reedlark" / "kav");
    paths.chDir("c:\\reedlark");
    EXPECT_EQ(paths.map("kav\\a.txt"), drive.path() / "reedlark/kav/a.txt");
    // A leading backslash starts at the drive root and ignores the current directory.
    EXPECT_EQ(paths.map("\\other"), drive.path() / "other");
}

TEST_F(PlatformTest, FileOneWritesWindowsLinesAndAppends)
{
    fs::create_directories(drive.path() / "reedlark");
    const std::string p = "c:\\reedlark\\out.txt";
    // write adds no line end, so the two writes and writeLine("") make the one line "Row Id,12,"
    // ended by CR LF.
    file1.openAppend(p);  // creates the file
    file1.write("Row Id,");
    file1.write("12,");
    file1.writeLine("");
    // The UTF-8 é and € reach the disk as the single bytes E9 and 80.
    file1.writeLine("Caf\xC3\xA9 \xE2\x82\xAC");  // UTF-8 inside, Windows-1252 on disk
    // Flushed as written: readable before close.
    EXPECT_EQ(test::readBytes(paths.map(p)), "Row Id,12,\r\nCaf\xE9 \x80\r\n");
    file1.close();
    file1.openAppend(p);
    file1.writeLine("END");
    file1.close();
    EXPECT_EQ(test::readBytes(paths.map(p)), "Row Id,12,\r\nCaf\xE9 \x80\r\nEND\r\n");
    // openOutput empties the file, even when nothing is written before close.
    file1.openOutput(p);
    file1.close();
    EXPECT_EQ(test::readBytes(paths.map(p)), "");
}

TEST_F(PlatformTest, FailedWritesAreReported)
{
    EXPECT_THROW(file1.writeLine("nothing open"), platform::FileError);
    // openAppend makes a missing file but not its missing folders.
    EXPECT_THROW(file1.openAppend("c:\\missing\\folder\\a.txt"), platform::FileError);
    // A device (one that is always full) is no output file.
    fs::create_symlink("/dev/full", drive.path() / "full.txt");
    EXPECT_THROW(file1.openAppend("c:\\full.txt"), platform::FileError);
    EXPECT_THROW(file1.writeLine("lost"), platform::FileError);
}

TEST_F(PlatformTest, RewriteReplacesWholeOrLeavesTheOldFile)
{
    const fs::path real = drive.path() / "data.txt";
    const std::string old = "Organization ID,RB,\r\nEND\r\n";
    test::writeBytes(real, old);
    // Each case fails one step with the given errno; the message is matched as a substring because
    // the system's error text follows it.
    test::FaultyDevice disk;
    files.setDevice(disk);
    struct Case {
        test::FaultyDevice::Step step;
        int error;
        const char* told;
    } cases[] = {
        {test::FaultyDevice::Step::Write, ENOSPC, "Cannot write c:\\data.txt: No space"},
        {test::FaultyDevice::Step::Flush, EIO, "Cannot write c:\\data.txt: Input/output error"},
        {test::FaultyDevice::Step::Rename, EXDEV, "Cannot replace c:\\data.txt: Invalid cross"},
        {test::FaultyDevice::Step::Lock, EWOULDBLOCK, "c:\\data.txt is in use by another copy"},
    };
    for (const Case& c : cases) {
        disk.failing = c.step;
        disk.error = c.error;
        try {
            files.rewrite("c:\\data.txt", {"half"});
            ADD_FAILURE() << c.told;
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
        }
        EXPECT_EQ(test::readBytes(real), old);
        // A count of 1 means data.txt is the folder's only entry, so no half-written file is left
        // beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(drive.path()), fs::directory_iterator()), 1);
    }
    // A disk that fills up after the first block of a long file.
    disk.failing = test::FaultyDevice::Step::Write;
    // The first write passes and every later one fails; the 20000 lines are meant to need more
    // than one write.
    disk.writesBeforeFailing = 1;
    EXPECT_THROW(files.rewrite("c:\\data.txt", std::vector<std::string>(20000, "a line")),
                 platform::FileError);
    EXPECT_EQ(test::readBytes(real), old);

    disk.failing = test::FaultyDevice::Step::None;
    files.rewrite("c:\\data.txt", {"Organization ID,RB,", "# END"});
    EXPECT_EQ(test::readBytes(real), "Organization ID,RB,\r\n# END\r\n");
    // A missing file is made; a link that leads out of the root is never followed.
    files.rewrite("c:\\new.txt", {"x"});
    EXPECT_EQ(test::readBytes(drive.path() / "new.txt"), "x\r\n");
    fs::create_symlink(drive.path() / "outside.txt", drive.path() / "link.txt");
    EXPECT_THROW(files.rewrite("c:\\link.txt", {"x"}), platform::FileError);
    EXPECT_FALSE(fs::exists(drive.path() / "outside.txt"));
}

// Many files written in one go are made durable together: a sync that fails is told once and
// names the file, while a write that fails still keeps the old file.
TEST_F(PlatformTest, RewritesSyncedTogetherAtTheEnd)
{
    const fs::path real = drive.path() / "data.txt";
    test::writeBytes(real, "old\r\n");
    test::FaultyDevice disk;
    files.setDevice(disk);
    // With Durable::AtSync a failing flush does not stop either rewrite, and both files already
    // hold their new contents; the failure shows only at syncRewritten.
    disk.failing = test::FaultyDevice::Step::Flush;
    files.rewrite("c:\\data.txt", {"new"}, platform::Durable::AtSync);
    files.rewrite("c:\\fresh.txt", {"made"}, platform::Durable::AtSync);
    EXPECT_EQ(test::readBytes(real), "new\r\n");
    EXPECT_EQ(test::readBytes(drive.path() / "fresh.txt"), "made\r\n");
    try {
        files.syncRewritten();
        ADD_FAILURE() << "a failed sync passed";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "Cannot write c:\\data.txt: Input/output error");
    }
    EXPECT_NO_THROW(files.syncRewritten()) << "told once";

    disk.failing = test::FaultyDevice::Step::Write;
    EXPECT_THROW(files.rewrite("c:\\data.txt", {"half"}, platform::Durable::AtSync),
                 platform::FileError);
    EXPECT_EQ(test::readBytes(real), "new\r\n");
    disk.failing = test::FaultyDevice::Step::None;
    files.rewrite("c:\\data.txt", {"last"}, platform::Durable::AtSync);
    EXPECT_NO_THROW(files.syncRewritten());
    EXPECT_EQ(test::readBytes(real), "last\r\n");
    // Two entries, data.txt and fresh.txt: the failed AtSync rewrite left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(drive.path()), fs::directory_iterator()), 2);
}

// A file replaced through its own Rewrite, to be synced later, is synced with the rest.
TEST_F(PlatformTest, ARewriteLeftForTheSyncIsSynced)
{
    test::writeBytes(drive.path() / "data.txt", "old\r\n");
    test::FaultyDevice disk;
    files.setDevice(disk);
    // The temporary Rewrite is destroyed at the end of this statement, and the flush is failed
    // only afterwards, so the error must come from the file it left for the sync.
    platform::Rewrite(files, "c:\\data.txt")
        .replaceFrom([](const auto& emit) { emit("new"); }, platform::Durable::AtSync);
    disk.failing = test::FaultyDevice::Step::Flush;
    EXPECT_THROW(files.syncRewritten(), platform::FileError);
}

// Runs this very test again as an unprivileged user, where the system's own permission checks
// apply (root writes anything). Returns false when this process is to run the test itself.
bool ranAsAnotherUser(const std::string& test)
{
    // Returns false unless the process runs as root; REEDLARK_AS_USER marks the child run and
    // stops it from starting another.
    if (::geteuid() != 0 || std::getenv("REEDLARK_AS_USER"))
        return false;
    // Without setpriv the test runs here as root.
    if (std::system("command -v setpriv > /dev/null") != 0)
        return false;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // The child runs only this test, its output is discarded, and an exit status of 0 means it
    // passed; the child builds its own fixture and drive.
    const std::string command =
        "REEDLARK_AS_USER=1 setpriv --reuid=65534 --regid=65534 "
        "--clear-groups '" +
        self + "' --gtest_filter='" + test + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "as the user nobody: " << command;
    return true;
}

TEST_F(PlatformTest, AReadOnlyFileIsNeverRewritten)
{
    if (ranAsAnotherUser("PlatformTest.AReadOnlyFileIsNeverRewritten"))
        return;
    const fs::path real = drive.path() / "data.txt";
    test::writeBytes(real, "kept\r\n");
    // Root could write to this file anyway, hence the run as nobody above.
    fs::permissions(real, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        files.rewrite("c:\\data.txt", {"changed"});
        ADD_FAILURE() << "rewritten";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The file c:\\data.txt is read-only, so it was not changed.");
    }
    EXPECT_EQ(test::readBytes(real), "kept\r\n");
    // The rewrite must not have changed the mode bits to get write access.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(PlatformTest, FileOneReportsAFailedWriteAndNothingAfterIt)
{
    test::FaultyDevice disk;
    file1.setDevice(disk);
    // Lines are flushed as written, so "kept" stays on disk after the later write fails.
    file1.openAppend("c:\\out.txt");
    file1.writeLine("kept");
    disk.failing = test::FaultyDevice::Step::Write;
    disk.error = ENOSPC;
    EXPECT_THROW(file1.writeLine("lost"), platform::FileError);
    file1.close();
    EXPECT_EQ(test::readBytes(drive.path() / "out.txt"), "kept\r\n");
}

TEST_F(PlatformTest, ReadLinesTakesCrLfAndLfAndWindows1252)
{
    // "b\n\r\n" gives "b" and then an empty line, and the last line is read although it has no
    // line end.
    test::writeBytes(drive.path() / "list.txt", "a\r\nb\n\r\nCaf\xE9\x80");
    // The name is found without regard to case, as LIST.TXT.
    EXPECT_EQ(files.readLines("c:\\LIST.TXT"),
              (std::vector<std::string>{"a", "b", "", "Caf\xC3\xA9\xE2\x82\xAC"}));
    EXPECT_THROW(files.readLines("c:\\none.txt"), platform::FileError);
    // A pipe of that name is told at once, never waited on.
    ASSERT_EQ(::mkfifo((drive.path() / "pipe.txt").c_str(), 0644), 0);
    EXPECT_THROW(files.readLines("c:\\pipe.txt"), platform::FileError);
    EXPECT_THROW(files.rewrite("c:\\pipe.txt", {"x"}), platform::FileError);
}

TEST_F(PlatformTest, FoldersAndListings)
{
    files.createDirectory("c:\\reedlark");
    files.createDirectory("c:\\reedlark");  // already there: nothing happens
    EXPECT_THROW(files.createDirectory("c:\\no\\such"), platform::FileError);
    files.createEmpty("c:\\reedlark\\b.txt");
    files.createEmpty("c:\\reedlark\\A.txt");
    files.createDirectory("c:\\reedlark\\kav");
    auto names = files.listFiles("c:\\reedlark");
    // listFiles gives no fixed order, hence the sort; it lists only files, and listDirs lists only
    // folders.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "b.txt"}));
    EXPECT_EQ(files.listDirs("c:\\reedlark"), (std::vector<std::string>{"kav"}));
    EXPECT_TRUE(files.exists("c:\\reedlark\\a.TXT"));
    // A link that leads nowhere is an entry of that name all the same.
    fs::create_symlink(drive.path() / "gone.txt", drive.path() / "reedlark" / "link.txt");
    EXPECT_TRUE(files.exists("c:\\reedlark\\link.txt"));
    EXPECT_THROW(files.createEmpty("c:\\reedlark\\link.txt"), platform::FileError);
    EXPECT_THROW(files.createEmpty("c:\\reedlark\\b.txt"), platform::FileError);
    EXPECT_FALSE(fs::exists(drive.path() / "gone.txt"));
    names = files.listFiles("c:\\reedlark");
    EXPECT_EQ(names.size(), 3u);
    fs::remove(drive.path() / "reedlark" / "link.txt");
    // Removal also ignores case, and removing the same file a second time throws.
    files.removeFile("c:\\reedlark\\a.txt");
    EXPECT_FALSE(files.exists("c:\\reedlark\\A.txt"));
    EXPECT_THROW(files.removeFile("c:\\reedlark\\A.txt"), platform::FileError);
}

}  // namespace
