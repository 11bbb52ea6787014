// Appending blocks to an output file: whole or not at all, "END" on a line of its own, and one
// lock shared with every other writer of the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "context/AllScreens.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "records/Append.h"
#include "support/FaultyDevice.h"
#include "support/RealFaults.h"
#include "support/TestProgram.h"

namespace test {
namespace {

namespace fs = std::filesystem;

const std::string kFile = "c:\\reedlark\\loggerfile\\sonde.txt";
const std::vector<std::string> kBlock = {"Organization ID,REEDBAY,", "Row ID,LWT,",
                                         "Data Line Count,2,"};
const std::string kBlockBytes = "Organization ID,REEDBAY,\r\nRow ID,LWT,\r\nData Line Count,2,\r\n";

class AppendTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder()); }
    fs::path folder() { return tp.path("c:\\reedlark") / "loggerfile"; }
    fs::path real() { return folder() / "sonde.txt"; }
    void append() { rl::records::appendLinesTo(tp.program.platform(), kFile, kBlock); }
    TestProgram tp;
};

// A disk that fills up in the middle of a block: the part written is cut away again, the step
// is told, and the retry writes the block once. With root, a real small disk; else one that
// fails the same way.
TEST_F(AppendTest, ADiskFullInTheMiddleOfABlockLeavesNothingOfIt)
{
    for (const std::size_t left : {30u, 20u, 0u}) {
        SCOPED_TRACE(left);
        fs::remove_all(folder());
        fs::create_directories(folder());
        SmallDisk disk(folder(), 64 * 1024);
        FaultyDevice faulty;
        // The file's last page has `left` bytes free, and no other page is free.
        const std::string before(4096 - left - 2, 'h');
        writeBytes(real(), before + "\r\n");
        if (disk.mounted()) {
            disk.fill();
        } else {
            faulty.room = left;
            tp.platform.setDevice(faulty);
        }
        try {
            append();
            ADD_FAILURE() << "a block written past a full disk";
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("No space"), std::string::npos) << e.what();
        }
        EXPECT_EQ(readBytes(real()), before + "\r\n");
        // Room again: the block once.
        fs::remove(folder() / "filler");
        faulty.room.reset();
        append();
        EXPECT_EQ(readBytes(real()), before + "\r\n" + kBlockBytes);
        tp.platform.setDevice(platform::Device::system());
    }
}

// A file whose last line was left open (a crash of another program mid-line) gets its line end
// before anything follows: the block's first line stands on its own.
TEST_F(AppendTest, ALastLineLeftOpenIsEndedBeforeTheBlock)
{
    struct Case {
        const char* had;
        const char* then;
    } cases[] = {{"", ""}, {"a\r\n", "a\r\n"}, {"a", "a\r\n"}, {"a\r", "a\r"}, {"a\n", "a\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.had);
        writeBytes(real(), c.had);
        append();
        EXPECT_EQ(readBytes(real()), c.then + kBlockBytes);
    }
}

// "END" is written only after a whole line, and a failed one is taken back.
TEST_F(AppendTest, EndStandsOnALineOfItsOwn)
{
    auto& logon = tp.program.frmLogon();
    logon.chooseFormat(false);
    logon.txtNewFile.setText("spring.txt");
    const fs::path batch = tp.path("c:\\reedlark") / "batchfile" / "spring.txt";
    fs::create_directories(batch.parent_path());
    writeBytes(batch, "Organization ID,RB,\r\nResult,7");
    FaultyDevice disk;
    disk.room = 4;
    tp.platform.setDevice(disk);
    EXPECT_THROW(rl::records::appendEndLine(tp.program.platform(), tp.program.work()),
                 platform::FileError);
    EXPECT_EQ(readBytes(batch), "Organization ID,RB,\r\nResult,7");
    tp.platform.setDevice(platform::Device::system());
    rl::records::appendEndLine(tp.program.platform(), tp.program.work());
    EXPECT_EQ(readBytes(batch), "Organization ID,RB,\r\nResult,7\r\nEND\r\n");
}

// Another copy holding the file is waited for; one that keeps it is told, and nothing is
// written.
TEST_F(AppendTest, AnotherCopyHoldingTheFileIsWaitedForThenTold)
{
    writeBytes(real(), "head\r\n");
    {
        SecondCopy other = holdLock(real(), 400);
        ASSERT_TRUE(other.waitReady());
        append();
        EXPECT_EQ(other.wait(), 0);
    }
    EXPECT_EQ(readBytes(real()), "head\r\n" + kBlockBytes);

    SecondCopy keeps = holdLock(real(), 6000);
    ASSERT_TRUE(keeps.waitReady());
    try {
        append();
        ADD_FAILURE() << "written while another copy holds the file";
    } catch (const platform::FileRefused& e) {
        EXPECT_EQ(std::string(e.what()), "The file " + kFile +
                                             " is in use by another copy of Reedlark; please "
                                             "finish there first.");
    }
    EXPECT_EQ(readBytes(real()), "head\r\n" + kBlockBytes);
}

// A block appended while another copy rewrites the file (Add To File) lands in the new file:
// it is never lost with the old one.
TEST_F(AppendTest, ABlockAppendedDuringAnotherCopysRewriteIsKept)
{
    writeBytes(real(), "head\r\nEND\r\n");
    SecondCopy other([&](const std::function<void()>& ready) {
        platform::Rewrite rewrite(tp.platform.files(), kFile);
        ready();
        ::usleep(300 * 1000);
        rewrite.replace([](std::string&& line) { return line == "END" ? "# END" : line; });
    });
    ASSERT_TRUE(other.waitReady());
    append();
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(readBytes(real()), "head\r\n# END\r\n" + kBlockBytes);
}

// The disk of a copy that stops for good (kill -9) at a chosen point of a block: after `bytes`
// bytes of it reached the file, or when it is to be made durable (`bytes` < 0).
class StopsInBlock : public platform::Device {
public:
    StopsInBlock(const fs::path& file, long bytes, std::function<void()> ready)
        : m_bytes(bytes), m_ready(std::move(ready))
    {
        struct stat st {};
        ::stat(file.c_str(), &st);
        m_inode = st.st_ino;
    }
    long write(int fd, const char* data, std::size_t size) override
    {
        if (isFile(fd) && m_bytes >= 0 && m_written + static_cast<long>(size) >= m_bytes) {
            if (m_bytes > m_written)
                Device::write(fd, data, static_cast<std::size_t>(m_bytes - m_written));
            stop();
        }
        const long n = Device::write(fd, data, size);
        if (isFile(fd) && n > 0)
            m_written += n;
        return n;
    }
    int flush(int fd) override
    {
        if (isFile(fd) && m_bytes < 0)
            stop();
        return Device::flush(fd);
    }

private:
    bool isFile(int fd) const
    {
        struct stat st {};
        return ::fstat(fd, &st) == 0 && st.st_ino == m_inode;
    }
    void stop()
    {
        m_ready();
        ::pause();
    }
    long m_bytes;
    long m_written = 0;
    std::function<void()> m_ready;
    ino_t m_inode = 0;
};

// A large block of logger readings, and what the person reads of it.
std::vector<std::string> largeBlock()
{
    std::vector<std::string> block{"Data Line Count,10000,", "Row ID,LWT,LDO,LPH,"};
    for (int i = 0; i < 10000; ++i)
        block.push_back("Result,8000000,8188,12.5,mg,");
    return block;
}
const std::string kLargeBlockTold = "the block of lines beginning \"Data Line Count,10000,\"";

// A copy of the program killed after `bytes` bytes of the large block reached `kFile` (when it
// is to be made durable, for `bytes` < 0).
void crashInBlock(TestProgram& run, long bytes)
{
    const fs::path file = run.path(kFile);
    SecondCopy killed([&](const std::function<void()>& ready) {
        StopsInBlock disk(file, bytes, ready);
        run.platform.setDevice(disk);
        rl::records::appendLinesTo(run.platform, kFile, largeBlock());
    });
    ASSERT_TRUE(killed.waitReady());
    killed.crash();
    killed.wait();
}

// What a start of the program on the same root tells the person ("" when nothing).
std::string toldAtStart(TestProgram& run)
{
    platform::Platform again(run.drive.path(), run.clock, nullptr);
    rl::Program program(again);
    program.start();
    auto& logon = program.frmLogon();
    return logon.frameMessage.visible() ? logon.lblMessage.caption() : "";
}

// The program's own files anywhere below the working root.
std::vector<fs::path> leftovers(TestProgram& run)
{
    std::vector<fs::path> left;
    for (const auto& e : fs::recursive_directory_iterator(run.path("c:\\reedlark")))
        if (e.path().filename().string().starts_with("~reedlark-"))
            left.push_back(e.path());
    return left;
}

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A copy killed in the middle of a large block leaves no part of it: the next start cuts the
// file back to where the block began and tells its person, naming the file and the block;
// another copy that saves to the file or adds to it first cuts the block away without a word to
// its own person (who never entered it) and leaves the telling to the next start. Nothing is
// told twice and no note stays.
TEST_F(AppendTest, ABlockCutShortByACrashIsTakenAwayAndToldAtTheNextStart)
{
    const std::string before = "Organization ID,REEDBAY,\r\nResult,1,2,3,\r\n";
    struct Case {
        const char* stopped;
        long bytes;
    } points[] = {{"before its first line", 0},
                  {"in the middle of a line", 100003},
                  {"written, not yet durable", -1}};
    enum class First { Start, Save, AddToFile };
    for (const Case& c : points) {
        for (const First first : {First::Start, First::Save, First::AddToFile}) {
            SCOPED_TRACE(std::string(c.stopped) + (first == First::Start  ? ", next start"
                                                   : first == First::Save ? ", another copy saves"
                                                                          : ", another copy adds"));
            TestProgram run;
            // The other copy, running since before the crash.
            run.program.start();
            const fs::path file = run.path(kFile);
            writeBytes(file, before);
            crashInBlock(run, c.bytes);
            if (c.bytes > 0) {
                ASSERT_GT(fs::file_size(file), before.size()) << "a part of the block is there";
            }
            std::string expected = before;
            if (first == First::Save) {
                rl::records::appendLinesTo(run.platform, kFile, kBlock);
                expected += kBlockBytes;
            } else if (first == First::AddToFile) {
                platform::Rewrite(run.platform.files(), kFile).replace([](std::string&& line) {
                    return line;
                });
            }
            if (first != First::Start) {
                EXPECT_FALSE(run.program.frmLogon().frameMessage.visible());
                EXPECT_EQ(readBytes(file), expected);
            }
            EXPECT_EQ(toldAtStart(run), "Reedlark stopped while it was saving to " + kFile +
                                            ", so " + kLargeBlockTold +
                                            " was not saved; the file holds everything before "
                                            "it. Please enter that block again.");
            EXPECT_EQ(readBytes(file), expected);
            EXPECT_EQ(toldAtStart(run), "") << "told once";
            rl::records::appendLinesTo(run.platform, kFile, kBlock);
            EXPECT_EQ(readBytes(file), expected + kBlockBytes);
            EXPECT_EQ(run.platform.files().listFiles("c:\\reedlark\\loggerfile"),
                      std::vector<std::string>{"sonde.txt"});
            EXPECT_EQ(entriesIn(file.parent_path()), 1u) << "no note or temporary file left";
            EXPECT_EQ(leftovers(run), std::vector<fs::path>{}) << "nor one below the root";
        }
    }
}

// A start while another copy is in the middle of a block leaves the block and its note alone:
// only once that copy is gone does a start settle it.
TEST_F(AppendTest, AStartLeavesTheBlockOfACopyStillWritingIt)
{
    TestProgram run;
    const fs::path file = run.path(kFile);
    writeBytes(file, "Organization ID,REEDBAY,\r\n");
    SecondCopy writing([&](const std::function<void()>& ready) {
        StopsInBlock disk(file, 100003, ready);
        run.platform.setDevice(disk);
        rl::records::appendLinesTo(run.platform, kFile, largeBlock());
    });
    ASSERT_TRUE(writing.waitReady());
    const std::string partly = readBytes(file);
    EXPECT_EQ(toldAtStart(run), "");
    EXPECT_EQ(readBytes(file), partly);
    EXPECT_EQ(leftovers(run).size(), 1u) << "its note stays";
    writing.crash();
    writing.wait();
    EXPECT_NE(toldAtStart(run), "");
    EXPECT_EQ(readBytes(file), "Organization ID,REEDBAY,\r\n");
}

// A note cuts only the very file it was made for: a file renamed, restored, replaced or removed
// between the crash and the next start is left exactly as it is, and the person is told that
// the block was not saved. The file that now has the name takes the next block.
TEST_F(AppendTest, ANoteCutsOnlyTheFileItWasMadeFor)
{
    const std::string before = "Organization ID,REEDBAY,\r\n";
    const std::string restored = "Organization ID,REEDBAY,\r\n" + std::string(1558, 'r') + "\r\n";
    const std::string newBatch = "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#17\r\n";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> meanwhile;
        std::optional<std::string> atName;  // the file that has the name at the next start
        bool renamedKept;                   // the file itself, under another name, as it was
    } cases[] = {
        {"renamed", [](const fs::path& f) { fs::rename(f, f.string() + ".bak"); }, std::nullopt,
         true},
        {"removed", [](const fs::path& f) { fs::remove(f); }, std::nullopt, false},
        {"a restored copy put in its place",
         [&](const fs::path& f) {
             writeBytes(f.string() + ".new", restored);
             fs::rename(f.string() + ".new", f);
         },
         restored, false},
        {"a restored copy written over it", [&](const fs::path& f) { writeBytes(f, restored); },
         restored, false},
        {"renamed, and a new file given its name",
         [&](const fs::path& f) {
             fs::rename(f, f.string() + ".bak");
             writeBytes(f, newBatch);
         },
         newBatch, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram run;
        const fs::path file = run.path(kFile);
        writeBytes(file, before);
        crashInBlock(run, 100003);
        const std::string left = readBytes(file);
        c.meanwhile(file);

        EXPECT_EQ(toldAtStart(run), "Reedlark stopped while it was saving to " + kFile + ", so " +
                                        kLargeBlockTold +
                                        " was not saved. The file was changed, renamed or "
                                        "removed since, so it was left as it is.");
        EXPECT_EQ(fs::exists(file), c.atName.has_value());
        if (c.atName) {
            EXPECT_EQ(readBytes(file), *c.atName);
            rl::records::appendLinesTo(run.platform, kFile, kBlock);
            EXPECT_EQ(readBytes(file), *c.atName + kBlockBytes);
        }
        if (c.renamedKept) {
            EXPECT_EQ(readBytes(file.string() + ".bak"), left);
        }
        EXPECT_EQ(toldAtStart(run), "") << "told once";
        EXPECT_EQ(leftovers(run), std::vector<fs::path>{});
    }
}

// A batch file of the work, named as the new-file step names it, with these bytes.
fs::path batchFileOf(TestProgram& run, const std::string& bytes)
{
    auto& logon = run.program.frmLogon();
    logon.chooseFormat(false);
    logon.txtNewFile.setText("spring.txt");
    const fs::path batch = run.path("c:\\reedlark") / "batchfile" / "spring.txt";
    fs::create_directories(batch.parent_path());
    writeBytes(batch, bytes);
    return batch;
}

// A full disk still takes "END" where its five bytes fit in the file's last page, without a
// note (there is no room for one anywhere); what does not fit is refused and leaves the file as
// it was. With root, a real small disk under the whole root; else one that fails the same way.
TEST_F(AppendTest, AFullDiskTakesWhatFitsInTheFilesLastPage)
{
    struct Case {
        std::size_t left;  // bytes free in the file's last page
        bool written;
    } cases[] = {{30, true}, {5, true}, {4, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        TestProgram run;
        SmallDisk disk(run.path("c:\\reedlark"), 64 * 1024);
        FaultyDevice faulty;
        const std::string before = std::string(4096 - c.left - 2, 'r') + "\r\n";
        const fs::path batch = batchFileOf(run, before);
        if (disk.mounted()) {
            disk.fill();
        } else {
            faulty.full = true;
            run.platform.setDevice(faulty);
        }
        if (c.written) {
            rl::records::appendEndLine(run.platform, run.program.work());
            EXPECT_EQ(readBytes(batch), before + "END\r\n");
        } else {
            EXPECT_THROW(rl::records::appendEndLine(run.platform, run.program.work()),
                         platform::FileError);
            EXPECT_EQ(readBytes(batch), before);
        }
        EXPECT_EQ(leftovers(run), std::vector<fs::path>{});
    }
}

// A writable batch file in a folder that takes no new file is still added to: its note is kept
// below the working root, and a crash in the middle of the block is set right from there at the
// next start. The folder is made read-only for a copy that runs as another user where the tests
// run as root (root writes into any folder).
TEST_F(AppendTest, AFileInAReadOnlyFolderIsAddedToWithItsNoteBelowTheRoot)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed in the middle of the block" : "saved");
        TestProgram run;
        const std::string before = "Organization ID,REEDBAY,\r\n";
        const fs::path batch = batchFileOf(run, before);
        fs::permissions(run.drive.path(), fs::perms(0755));
        fs::permissions(run.path("c:\\reedlark"), fs::perms(0777));
        fs::permissions(batch, fs::perms(0666));
        fs::permissions(batch.parent_path(), fs::perms(0555));
        const std::vector<std::string> block = killed ? largeBlock() : kBlock;
        SecondCopy copy([&](const std::function<void()>& ready) {
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                throw std::runtime_error("no other user");
            StopsInBlock stops(batch, 100003, ready);
            if (killed)
                run.platform.setDevice(stops);
            rl::records::appendLines(run.platform, run.program.work(), block);
        });
        if (killed) {
            ASSERT_TRUE(copy.waitReady());
            EXPECT_EQ(entriesIn(batch.parent_path()), 1u) << "no note in the folder";
            EXPECT_EQ(leftovers(run).size(), 1u) << "the note below the root";
            copy.crash();
            copy.wait();
            EXPECT_NE(toldAtStart(run).find("Please enter that block again."), std::string::npos);
            EXPECT_EQ(readBytes(batch), before);
        } else {
            EXPECT_EQ(copy.wait(), 0);
            EXPECT_EQ(readBytes(batch), before + kBlockBytes);
        }
        EXPECT_EQ(leftovers(run), std::vector<fs::path>{});
        fs::permissions(batch.parent_path(), fs::perms(0755));
    }
}

// An output file replaced by a pipe, a folder or a device is refused at once with the message
// of the other file steps, whatever the size of the block: nothing waits for a reader.
TEST_F(AppendTest, APathThatIsNoPlainFileIsRefusedWithoutWaiting)
{
    const std::vector<std::string> large(10000, "Result,8000000,8188,12.5,mg,");
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(real().c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directory(real()); }},
        {"a device", [&] { fs::create_symlink("/dev/null", real()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real());
        c.make();
        for (const auto& lines : {kBlock, large}) {
            try {
                rl::records::appendLinesTo(tp.program.platform(), kFile, lines);
                ADD_FAILURE() << "written to " << c.what;
            } catch (const platform::FileError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Cannot write " + kFile + ": it is not a plain file");
            }
        }
        EXPECT_FALSE(fs::is_regular_file(real()));
    }
}

}  // namespace
}  // namespace test
