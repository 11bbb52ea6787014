// Appending blocks to an output file: whole or not at all, "END" on a line of its own, and one
// lock shared with every other writer of the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "context/AllScreens.h"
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
    logon.chkBatch.setValue(1);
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

// A copy killed in the middle of a large block leaves no part of it: the next start, or the
// next open of the file, cuts the file back to where the block began and tells the person;
// the block saved again is there once.
TEST_F(AppendTest, ABlockCutShortByACrashIsTakenAwayAndTold)
{
    std::vector<std::string> block{"Data Line Count,10000,", "Row ID,LWT,LDO,LPH,"};
    for (int i = 0; i < 10000; ++i)
        block.push_back("Result,8000000,8188,12.5,mg,");
    const std::string before = "Organization ID,REEDBAY,\r\nResult,1,2,3,\r\n";
    struct Case {
        const char* stopped;
        long bytes;
    } points[] = {{"before its first line", 0},
                  {"in the middle of a line", 100003},
                  {"written, not yet durable", -1}};
    for (const Case& c : points) {
        for (const bool restart : {true, false}) {
            SCOPED_TRACE(std::string(c.stopped) + (restart ? ", next start" : ", next save"));
            TestProgram run;
            const fs::path file = run.path("c:\\reedlark") / "loggerfile" / "sonde.txt";
            writeBytes(file, before);
            SecondCopy killed([&](const std::function<void()>& ready) {
                StopsInBlock disk(file, c.bytes, ready);
                run.platform.setDevice(disk);
                rl::records::appendLinesTo(run.platform, kFile, block);
            });
            ASSERT_TRUE(killed.waitReady());
            killed.crash();
            killed.wait();
            if (c.bytes > 0) {
                ASSERT_GT(fs::file_size(file), before.size()) << "a part of the block is there";
            }

            const std::string told = "Reedlark stopped while it was saving to " + kFile +
                                     ", so the last block of lines was not saved";
            if (restart) {
                run.program.start();
                auto& logon = run.program.frmLogon();
                EXPECT_TRUE(logon.frameMessage.visible());
                EXPECT_EQ(logon.lblMessage.caption().rfind(told, 0), 0u)
                    << logon.lblMessage.caption();
            } else {
                try {
                    rl::records::appendLinesTo(run.platform, kFile, kBlock);
                    ADD_FAILURE() << "saved after a block cut short";
                } catch (const platform::FileRefused& e) {
                    EXPECT_EQ(std::string(e.what()).rfind(told, 0), 0u) << e.what();
                }
            }
            EXPECT_EQ(readBytes(file), before);
            rl::records::appendLinesTo(run.platform, kFile, kBlock);
            EXPECT_EQ(readBytes(file), before + kBlockBytes);
            EXPECT_EQ(run.platform.files().listFiles("c:\\reedlark\\loggerfile"),
                      std::vector<std::string>{"sonde.txt"});
            EXPECT_EQ(
                std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
                1)
                << "no note or temporary file left";
        }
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
