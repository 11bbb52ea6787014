// Files under real faults: another copy of the program, a crash in the middle of a rewrite, line
// ends of every kind, a file cut short while it is read, and very long names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/Text.h"
#include "platform/FileLines.h"
#include "platform/Platform.h"
#include "support/RealFaults.h"
#include "support/TestProgram.h"

namespace fs = std::filesystem;

namespace test {
namespace {

class FaultsTest : public ::testing::Test {
protected:
    fs::path real(const std::string& name) { return drive.path() / name; }
    TempDir drive;
    platform::Paths paths{drive.path()};
    platform::Files files{paths};
};

std::vector<std::string> viewed(const platform::FileLines& view)
{
    std::vector<std::string> lines;
    for (int i = 0; i < view.count(); ++i)
        lines.push_back(view.line(i));
    return lines;
}

// LF, CR LF and a lone CR each end a line, also where a read cuts a CR LF in two; the view that
// reads lines when shown finds exactly the lines the streaming reader finds.
TEST_F(FaultsTest, EveryKindOfLineEndEndsOneLineInBothReaders)
{
    const std::string chunk(65535, 'p');  // a CR LF that the reader's 64 kB cut in two
    std::string many;
    for (int i = 0; i < 1200; ++i)
        many += std::to_string(i) + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"\r\r\n\n\r", {"", "", "", ""}},
        {"08-01-24\t1200\t7\r08-01-24\t1300\t8\r", {"08-01-24\t1200\t7", "08-01-24\t1300\t8"}},
        {chunk + "\r\nnext\r\n", {chunk, "next"}},
        {chunk + "\rnext", {chunk, "next"}},
        {"Caf\xE9\r\n", {"Caf\xC3\xA9"}},
        {many, {}},
    };
    for (int i = 0; i < 1200; ++i)
        cases[8].lines.push_back(std::to_string(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        writeBytes(real("list.txt"), c.bytes);
        EXPECT_EQ(files.readLines("c:\\list.txt"), c.lines);
        const platform::FileLines view(files, "c:\\list.txt");
        EXPECT_EQ(viewed(view), c.lines);
        EXPECT_EQ(view.line(view.count()), "");
        EXPECT_EQ(view.line(-1), "");
    }
    // A very long line is shown by its start.
    writeBytes(real("long.txt"), std::string(300000, 'x') + "\r\nshort\r\n");
    const platform::FileLines view(files, "c:\\long.txt");
    EXPECT_EQ(view.line(0), std::string(platform::FileLines::kLongestLine, 'x'));
    EXPECT_EQ(view.line(1), "short");
    EXPECT_THROW(platform::FileLines(files, "c:\\none.txt"), platform::FileError);
    fs::create_directory(real("folder.txt"));
    EXPECT_THROW(platform::FileLines(files, "c:\\folder.txt"), platform::FileError);
}

// A file that becomes shorter while it is read is told, never taken as whole with a cut last
// line.
TEST_F(FaultsTest, AFileCutShortWhileReadIsTold)
{
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "08-01-24\t1200\t7.25\t8.1\r\n";
    writeBytes(real("sonde.txt"), bytes);
    try {
        files.forEachLine("c:\\sonde.txt", [&](std::string&&) {
            if (fs::file_size(real("sonde.txt")) > 100)
                fs::resize_file(real("sonde.txt"), 100);
        });
        ADD_FAILURE() << "a cut file read as whole";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot read c:\\sonde.txt: the file became shorter while it was read");
    }
}

// A rewritten file keeps its permissions, and the rewrite looks at the file again once it holds
// the lock: what another copy added or put in its place meanwhile is what it rewrites.
TEST_F(FaultsTest, ARewriteKeepsPermissionsAndTakesTheFileAsTheLockFindsIt)
{
    writeBytes(real("a.txt"), "one\r\n");
    ASSERT_EQ(::chmod(real("a.txt").c_str(), 0640), 0);
    files.rewrite("c:\\a.txt", {"two"});
    EXPECT_EQ(fs::status(real("a.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        std::string seen;
    } cases[] = {
        {"a line added", [&] { writeBytes(real("a.txt"), "two\r\nadded\r\n"); }, "two|added|"},
        {"the file replaced",
         [&] {
             writeBytes(real("new.txt"), "replaced\r\n");
             fs::rename(real("new.txt"), real("a.txt"));
         },
         "replaced|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(real("a.txt"), "two\r\n");
        SecondCopy other = holdLock(real("a.txt"), 400, c.meanwhile);
        ASSERT_TRUE(other.waitReady());
        platform::Rewrite rewrite(files, "c:\\a.txt");
        std::string seen;
        rewrite.replace([&](std::string&& line) {
            seen += line + "|";
            return line;
        });
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(other.wait(), 0);
    }
}

// A copy of the program killed in the middle of a rewrite leaves its temporary file under a
// name no list shows; the next start removes it, but never one that a running copy still
// writes, nor a file of the person's.
TEST_F(FaultsTest, ARewriteKilledHalfwayLeavesNothingAListShowsAndStartUpRemovesIt)
{
    writeBytes(real("sonde.txt"), "old\r\n");
    auto halfway = [&](const std::function<void()>& ready) {
        files.rewrite("c:\\sonde.txt", [&](const std::function<void(const std::string&)>& emit) {
            for (int i = 0; i < 20000; ++i)
                emit("Record Date,08-01-2024,");
            ready();
            ::pause();
        });
    };
    SecondCopy killed(halfway);
    ASSERT_TRUE(killed.waitReady());
    killed.crash();
    killed.wait();
    SecondCopy running(halfway);
    ASSERT_TRUE(running.waitReady());
    writeBytes(real("~reedlark-notes.txt"), "the person's\r\n");

    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(drive.path()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left.size(), 4u) << "two temporary files beside the file and the person's";
    for (const std::string& name : left) {
        if (name.starts_with("~reedlark-") && name.size() == 16) {
            for (const char* pattern : {"*.txt*", "*.*", "*.txt"})
                EXPECT_FALSE(base::wildcardMatch(pattern, name)) << name;
        }
    }
    std::vector<std::string> listed = files.listFiles("c:\\");
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"sonde.txt", "~reedlark-notes.txt"}));

    files.removeLeftovers("c:\\");
    int temporary = 0;
    for (const auto& e : fs::directory_iterator(drive.path()))
        temporary += e.path().filename().string().size() == 16 ? 1 : 0;
    EXPECT_EQ(temporary, 1) << "the running copy's file stays";
    EXPECT_EQ(readBytes(real("sonde.txt")), "old\r\n");
    EXPECT_EQ(readBytes(real("~reedlark-notes.txt")), "the person's\r\n");
}

// Any name the new-file step accepts (up to 255 bytes with ".txt") can be rewritten: the
// temporary name does not grow with it.
TEST_F(FaultsTest, TheLongestNameCanBeRewritten)
{
    const std::string name = std::string(251, 'n') + ".txt";
    writeBytes(real(name), "END\r\n");
    files.rewrite("c:\\" + name, {"# END"});
    EXPECT_EQ(readBytes(real(name)), "# END\r\n");
}

}  // namespace
}  // namespace test
