// Files under real faults: another copy of the program, a crash in the middle of a rewrite, line
// ends of every kind, a file cut short while it is read, and very long names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/Text.h"
#include "platform/FileLines.h"
#include "platform/Platform.h"
#include "support/FaultyDevice.h"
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

// "~reedlark-", six characters, "-" and the eight digits of the mark.
constexpr std::size_t kTemporaryName = 25;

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
    // A very long line is shown by its start, wherever in a read chunk it begins.
    const std::string longest(platform::FileLines::kLongestLine, 'x');
    for (const std::string& before : {std::string(), std::string("short\r\n")}) {
        SCOPED_TRACE(before);
        writeBytes(real("long.txt"), before + std::string(300000, 'x') + "\r\nshort\r\n");
        const platform::FileLines view(files, "c:\\long.txt");
        const std::vector<std::string> lines =
            before.empty() ? std::vector<std::string>{longest, "short"}
                           : std::vector<std::string>{"short", longest, "short"};
        EXPECT_EQ(viewed(view), lines);
    }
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
        if (name.starts_with("~reedlark-") && name.size() == kTemporaryName) {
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
        temporary += e.path().filename().string().size() == kTemporaryName ? 1 : 0;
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

// What another program does to a file between the rewrite's read and its rename is kept: a
// line added with the file's time put back, a file made where a new one was being made.
TEST_F(FaultsTest, AFileChangedOrMadeMeanwhileIsLeftAsItIs)
{
    // Adds a line and puts the file's times back, as a copy tool that keeps times does.
    auto addKeepingTime = [&] {
        SecondCopy other([&](const std::function<void()>&) {
            struct stat st {};
            ::stat(real("a.txt").c_str(), &st);
            writeBytes(real("a.txt"), "one\r\nadded\r\n");
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            if (::utimensat(AT_FDCWD, real("a.txt").c_str(), times, 0) != 0)
                throw std::runtime_error("times");
        });
        EXPECT_EQ(other.wait(), 0);
    };
    writeBytes(real("a.txt"), "one\r\n");
    platform::Rewrite rewrite(files, "c:\\a.txt");
    EXPECT_THROW(rewrite.replaceFrom([&](const auto& emit) {
        emit("changed");
        addKeepingTime();
    }),
                 platform::FileRefused);
    EXPECT_EQ(readBytes(real("a.txt")), "one\r\nadded\r\n");

    // Made by another copy at the last moment, just before the new file takes its place.
    FaultyDevice disk;
    files.setDevice(disk);
    disk.beforeRename = [&] {
        SecondCopy other(
            [&](const std::function<void()>&) { writeBytes(real("new.txt"), "theirs\r\n"); });
        EXPECT_EQ(other.wait(), 0);
    };
    try {
        files.rewrite("c:\\new.txt", {"ours"});
        ADD_FAILURE() << "another copy's new file replaced";
    } catch (const platform::FileRefused& e) {
        EXPECT_STREQ(e.what(),
                     "The file c:\\new.txt was made by another program meanwhile, so it "
                     "was left as it is.");
    }
    EXPECT_EQ(readBytes(real("new.txt")), "theirs\r\n");
    EXPECT_EQ(files.listFiles("c:\\").size(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(drive.path()), fs::directory_iterator()), 2)
        << "no temporary file left";
}

// Start-up removes only the temporary files its mark proves the program's own and no copy
// holds, in every folder the program writes into; a look-alike stays, wherever it is.
TEST_F(FaultsTest, StartUpRemovesOnlyItsOwnStaleTemporariesInEveryFolder)
{
    const char* folders[] = {"reedlark", "reedlark/batchfile", "reedlark/import/RB/projects",
                             "reedlark/import/RB/characteristics"};
    std::vector<fs::path> stale;
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        fs::create_directories(real(folder));
        writeBytes(real(folder) / "list.txt", "old\r\n");
        std::string p = "c:\\" + std::string(folder) + "\\list.txt";
        std::replace(p.begin(), p.end(), '/', '\\');
        SecondCopy killed([&](const std::function<void()>& ready) {
            files.rewrite(p, [&](const auto& emit) {
                emit("new");
                ready();
                ::pause();
            });
        });
        ASSERT_TRUE(killed.waitReady());
        killed.crash();
        killed.wait();
        for (const auto& e : fs::directory_iterator(real(folder)))
            if (e.path().filename().string().size() == kTemporaryName)
                stale.push_back(e.path());
        // A person's files under names like the program's.
        for (const char* name : {"~reedlark-abc123", "~reedlark-abc123-0badf00d", "~reedlark-x"})
            writeBytes(real(folder) / name, "the person's\r\n");
    }
    ASSERT_EQ(stale.size(), std::size(folders));
    // A copy of a stale temporary file is no longer the program's.
    fs::copy_file(stale[0],
                  real("reedlark") / ("~reedlark-zzzzzz-" +
                                      stale[0].string().substr(stale[0].string().size() - 8)));

    EXPECT_TRUE(files.removeLeftovers("c:\\reedlark").empty());
    for (const fs::path& p : stale)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const char* folder : folders) {
        EXPECT_EQ(readBytes(real(folder) / "list.txt"), "old\r\n");
        for (const char* name : {"~reedlark-abc123", "~reedlark-abc123-0badf00d", "~reedlark-x"})
            EXPECT_EQ(readBytes(real(folder) / name), "the person's\r\n") << folder << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(real("reedlark")), fs::directory_iterator()),
              1 + 2 + 3 + 1)
        << "the copy stays";
}

// Another copy that starts while a rewrite makes its temporary file never takes it: the file is
// locked before any other copy can see it, and every rewrite goes through.
TEST_F(FaultsTest, AnotherCopyStartingMeanwhileFailsNoRewrite)
{
    writeBytes(real("a.txt"), "old\r\n");
    FaultyDevice disk;
    files.setDevice(disk);
    int starts = 0;
    disk.beforeLock = [&] {
        SecondCopy starting([&](const std::function<void()>&) { files.removeLeftovers("c:\\"); });
        EXPECT_EQ(starting.wait(), 0);
        ++starts;
    };
    for (const char* text : {"one", "two", "three"}) {
        files.rewrite("c:\\a.txt", {text});
        EXPECT_EQ(readBytes(real("a.txt")), std::string(text) + "\r\n");
    }
    files.rewrite("c:\\b.txt", {"new"});
    EXPECT_EQ(readBytes(real("b.txt")), "new\r\n");
    EXPECT_GE(starts, 4) << "a start at the moment each temporary file was made";
}

}  // namespace
}  // namespace test
