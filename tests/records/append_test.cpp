// Appending blocks to an output file: whole or not at all, "END" on a line of its own, and one
// lock shared with every other writer of the file.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace test
