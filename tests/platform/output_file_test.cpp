// The output file under other programs and crashes: a link put in the file's place, a copy
// killed in the first block of a new file, an identical copy put in the place of a file whose
// block was cut short.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "context/AllScreens.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "support/RealFaults.h"
#include "support/TestProgram.h"

namespace fs = std::filesystem;

namespace test {
namespace {

const std::string kBatch = "c:\\reedlark\\batchfile\\b.txt";
const std::string kKav = "c:\\reedlark\\kav\\r.txt";
const std::vector<std::string> kFirstLines = {"Organization ID,REEDBAY,", "Trip ID,RB-2024-SPRING,",
                                              "#301", "Station ID,RB-RIV-001     ,"};
const std::string kFirstBytes =
    "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\n"
    "Station ID,RB-RIV-001     ,\r\n";

ino_t inodeOf(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The disk of a copy that stops for good once `bytes` bytes of a block reached the file.
class StopsInBlock : public platform::Device {
public:
    StopsInBlock(const fs::path& file, long bytes, std::function<void()> ready)
        : m_inode(inodeOf(file)), m_bytes(bytes), m_ready(std::move(ready))
    {
    }
    long write(int fd, const char* data, std::size_t size) override
    {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_ino == m_inode &&
            m_written + static_cast<long>(size) >= m_bytes) {
            Device::write(fd, data, static_cast<std::size_t>(m_bytes - m_written));
            m_ready();
            ::pause();
        }
        const long n = Device::write(fd, data, size);
        if (::fstat(fd, &st) == 0 && st.st_ino == m_inode && n > 0)
            m_written += n;
        return n;
    }

private:
    ino_t m_inode;
    long m_bytes;
    long m_written = 0;
    std::function<void()> m_ready;
};

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(run.path("c:\\reedlark") / "batchfile");
        fs::create_directories(run.path("c:\\reedlark") / "kav");
    }
    platform::Paths& paths() { return run.platform.paths(); }
    // A copy of the program killed after `bytes` bytes of the block reached the file `p`.
    void killedInBlock(const std::string& p, const std::vector<std::string>& block, long bytes)
    {
        SecondCopy killed([&](const std::function<void()>& ready) {
            StopsInBlock disk(run.path(p), bytes, ready);
            platform::OutputFile out(paths());
            out.setDevice(disk);
            out.openAppendExisting(p);
            out.writeBlock(block);
        });
        ASSERT_TRUE(killed.waitReady());
        killed.crash();
        killed.wait();
    }
    // What a start of the program on the same root tells the person ("" when nothing).
    std::string toldAtStart()
    {
        platform::Platform again(run.drive.path(), run.clock, nullptr);
        rl::Program program(again);
        program.start();
        auto& logon = program.frmLogon();
        return logon.frameMessage.visible() ? logon.lblMessage.caption() : "";
    }
    // The program's own files anywhere on the drive.
    std::vector<fs::path> leftovers()
    {
        std::vector<fs::path> left;
        for (const auto& e : fs::recursive_directory_iterator(run.drive.path()))
            if (e.path().filename().string().starts_with("~reedlark-"))
                left.push_back(e.path());
        return left;
    }
    TestProgram run;
};

// Another program replaces the picked batch or KAV file by a link to a file outside the working
// root, after the pick or while another copy holds the file: the next block is refused as for a
// file that vanished, whichever way the file is opened, and nothing is written anywhere.
TEST_F(OutputFileTest, ALinkPutInThePickedFilesPlaceIsRefusedAndNothingIsWritten)
{
    const fs::path outside = run.drive.path() / "elsewhere" / "theirs.txt";
    fs::create_directories(outside.parent_path());
    using Open = void (platform::OutputFile::*)(const std::string&);
    struct Case {
        const char* what;
        std::string file;
        Open open;
        bool whileHeld;  // the link is made while another copy holds the file
        bool leadsNowhere;
    } cases[] = {
        {"a batch file, added to", kBatch, &platform::OutputFile::openAppendExisting, false, false},
        {"a KAV file, added to", kKav, &platform::OutputFile::openAppendExisting, false, false},
        {"a file made when missing", kBatch, &platform::OutputFile::openAppend, false, false},
        {"a file emptied", kKav, &platform::OutputFile::openOutput, false, false},
        {"a link that leads nowhere", kBatch, &platform::OutputFile::openAppend, false, true},
        {"while another copy held it", kBatch, &platform::OutputFile::openAppendExisting, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = run.path(c.file);
        writeBytes(file, kFirstBytes);
        writeBytes(outside, "theirs\r\n");
        // Picked: the file was opened and is there.
        platform::OutputFile out(paths());
        out.openAppendExisting(c.file);
        out.close();
        const auto putLink = [&] {
            fs::remove(file);
            fs::create_symlink(c.leadsNowhere ? outside.parent_path() / "none.txt" : outside, file);
        };
        {
            SecondCopy other =
                c.whileHeld ? holdLock(file, 400, putLink) : SecondCopy([](auto&) {});
            if (c.whileHeld)
                ASSERT_TRUE(other.waitReady());
            else
                putLink();
            try {
                (out.*c.open)(c.file);
                out.writeBlock({"Comment,VIA LINK,"});
                ADD_FAILURE() << "written through the link";
            } catch (const platform::FileError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Cannot open " + c.file + ": the file is no longer there");
            }
            EXPECT_EQ(other.wait(), 0);
        }
        EXPECT_FALSE(out.isOpen());
        EXPECT_EQ(readBytes(outside), "theirs\r\n");
        EXPECT_TRUE(fs::is_symlink(file)) << "the link is left as it is";
        EXPECT_EQ(leftovers(), std::vector<fs::path>{});
        fs::remove(file);
    }
}

// Another program replaces a folder between the working root and the picked file (or the file
// a writer is to make) by a link to a folder elsewhere (holding a file of the same name where the
// picked one was there): every
// writer refuses as for a file that is no longer there, and nothing lands anywhere, neither in
// the folder the link leads to nor in the folder put aside. The root itself may be reached
// through a link, as a home folder often is.
TEST_F(OutputFileTest, AFolderReplacedByALinkAfterThePickIsNeverWrittenThrough)
{
    const fs::path root = run.path("c:\\reedlark");
    const fs::path elsewhere = run.drive.path() / "elsewhere";
    using Write = std::function<void(platform::Platform&, const std::string&)>;
    const Write append = [](platform::Platform& p, const std::string& f) {
        p.file1().openAppendExisting(f);
        p.file1().writeBlock({"Comment,VIA LINK,"});
    };
    const Write made = [](platform::Platform& p, const std::string& f) {
        p.file1().openAppend(f);
        p.file1().writeBlock({"Comment,VIA LINK,"});
    };
    const Write emptied = [](platform::Platform& p, const std::string& f) {
        p.file1().openOutput(f);
    };
    const Write rewritten = [](platform::Platform& p, const std::string& f) {
        p.files().rewrite(f, {"Comment,VIA LINK,"});
    };
    const Write created = [](platform::Platform& p, const std::string& f) {
        p.files().createEmpty(f);
    };
    const std::string deep = "c:\\reedlark\\kav\\lists\\r.txt";
    struct Case {
        const char* what;
        std::string file;
        std::string folder;  // below the root, replaced by the link
        const Write& write;
        bool there;  // the file is there, picked, when the link is made
        std::string told;
    } cases[] = {
        {"a batch file, added to", kBatch, "batchfile", append, true, "the file is no longer there"},
        {"a KAV file, added to", kKav, "kav", append, true, "the file is no longer there"},
        {"a file made when missing", kBatch, "batchfile", made, false, "the file is no longer there"},
        {"a file emptied", kKav, "kav", emptied, true, "the file is no longer there"},
        {"a file rewritten whole", kBatch, "batchfile", rewritten, true, "the file is no longer there"},
        {"a new file made whole", kBatch, "batchfile", rewritten, false,
         "its folder is no longer there"},
        {"a new empty file", kKav, "kav", created, false, "its folder is no longer there"},
        {"a folder above the file's folder", deep, "kav", append, true, "the file is no longer there"},
        {"the file's folder below another", deep, "kav/lists", rewritten, true,
         "the file is no longer there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = run.path(c.file);
        const fs::path linked = root / c.folder;
        fs::create_directories(file.parent_path());
        if (c.there)
            writeBytes(file, kFirstBytes);
        platform::Platform& p = run.platform;
        if (c.there) {
            // Picked: the file was opened and is there.
            p.file1().openAppendExisting(c.file);
            p.file1().close();
        }
        // The folder put aside, a link to one elsewhere with a file of the same name in its place.
        const fs::path aside = linked.string() + ".aside";
        fs::rename(linked, aside);
        const fs::path theirs = elsewhere / file.lexically_relative(linked);
        fs::create_directories(theirs.parent_path());
        if (c.there)
            writeBytes(theirs, "theirs\r\n");
        fs::create_directory_symlink(elsewhere, linked);
        try {
            c.write(p, c.file);
            ADD_FAILURE() << "written through the link";
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file + ": " + c.told), std::string::npos)
                << e.what();
        }
        p.closeAll();
        if (c.there)
            EXPECT_EQ(readBytes(theirs), "theirs\r\n");
        else
            EXPECT_FALSE(fs::exists(theirs));
        EXPECT_EQ(fs::exists(aside / file.lexically_relative(linked)), c.there);
        if (c.there)
            EXPECT_EQ(readBytes(aside / file.lexically_relative(linked)), kFirstBytes);
        EXPECT_TRUE(fs::is_symlink(linked)) << "the link is left as it is";
        EXPECT_EQ(leftovers(), std::vector<fs::path>{});
        fs::remove(linked);
        fs::remove_all(elsewhere);
        fs::remove_all(aside);
        fs::create_directories(run.path("c:\\reedlark") / "batchfile");
        fs::create_directories(run.path("c:\\reedlark") / "kav");
    }

    // The root reached through a link: every writer goes on, a block's note beside its file.
    fs::rename(root, run.drive.path() / "home-elsewhere");
    fs::create_directory_symlink(run.drive.path() / "home-elsewhere", root);
    platform::Platform& p = run.platform;
    p.files().createEmpty(kBatch);
    append(p, kBatch);
    p.closeAll();
    rewritten(p, kKav);
    EXPECT_EQ(readBytes(run.drive.path() / "home-elsewhere" / "batchfile" / "b.txt"),
              "Comment,VIA LINK,\r\n");
    EXPECT_EQ(readBytes(run.drive.path() / "home-elsewhere" / "kav" / "r.txt"),
              "Comment,VIA LINK,\r\n");
    EXPECT_EQ(leftovers(), std::vector<fs::path>{});
}

// A copy killed in the middle of the first block of a new file (the lines the program writes
// when a file is begun, which nobody entered as a block) is told as the file's first lines, with
// what became of the file: left empty, or begun since by another copy that saved to it. A block
// after the first lines is still one to enter again.
TEST_F(OutputFileTest, AKillInTheFirstBlockOfANewFileIsToldAsTheFilesFirstLines)
{
    const std::string stopped = "Reedlark stopped while it was saving to " + kBatch + ", so ";
    const std::string firstLost =
        stopped + "the file's first lines (beginning \"Organization ID,REEDBAY,\") were not saved";
    enum class First { Start, AnotherCopyOpens, AnotherCopySaves };
    struct Case {
        const char* what;
        std::string before;  // the file when the block began
        First first;
        std::string after;  // the file when the start tells it
        std::string told;
    } cases[] = {
        {"the next start", "", First::Start, "",
         firstLost + ", and the file was left empty. Please begin the file again as a new file."},
        {"another copy adds to the file first", "", First::AnotherCopyOpens, "",
         firstLost + ", and the file was left empty. Please begin the file again as a new file."},
        {"another copy saves to the file first", "", First::AnotherCopySaves, "Comment,LATER,\r\n",
         firstLost + ". The file now begins with what another copy of Reedlark saved to it "
                     "since, without them."},
        {"a later block", kFirstBytes, First::Start, kFirstBytes,
         stopped + "the block of lines beginning \"Organization ID,REEDBAY,\" was not saved; the "
                   "file holds everything before it. Please enter that block again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = run.path(kBatch);
        fs::remove(file);
        if (c.before.empty())
            run.platform.files().createEmpty(kBatch);  // as the new-file step makes it
        else
            writeBytes(file, c.before);
        killedInBlock(kBatch, kFirstLines, 30);
        ASSERT_EQ(readBytes(file), c.before + kFirstBytes.substr(0, 30));
        if (c.first == First::AnotherCopyOpens) {
            platform::Rewrite(run.platform.files(), kBatch).replace([](std::string&& l) {
                return l;
            });
        } else if (c.first == First::AnotherCopySaves) {
            platform::OutputFile out(paths());
            out.openAppendExisting(kBatch);
            out.writeBlock({"Comment,LATER,"});
        }
        EXPECT_EQ(toldAtStart(), c.told);
        EXPECT_EQ(readBytes(file), c.after);
        EXPECT_EQ(toldAtStart(), "") << "told once";
        EXPECT_EQ(leftovers(), std::vector<fs::path>{});
    }
}

// A note of a block cut short matches its file by the file's number on the disk, not only by
// its bytes: a copy with the very same bytes put in the file's place (a restore, a copy tool)
// is left whole, whether a start or another copy's save comes to it first.
TEST_F(OutputFileTest, ANoteDoesNotCutAnIdenticalCopyPutInTheFilesPlace)
{
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "the next start" : "another copy saves first");
        const fs::path file = run.path(kBatch);
        writeBytes(file, kFirstBytes);
        killedInBlock(kBatch, {"Station ID,RB-RIV-002,", "Visit Number,2,*ADD,"}, 20);
        const std::string left = readBytes(file);
        ASSERT_EQ(left, kFirstBytes + "Station ID,RB-RIV-00");
        const ino_t was = inodeOf(file);
        fs::copy_file(file, file.string() + ".copy");
        fs::rename(file.string() + ".copy", file);
        ASSERT_NE(inodeOf(file), was);
        ASSERT_EQ(readBytes(file), left);

        std::string expected = left;
        if (!atStart) {
            platform::OutputFile out(paths());
            out.openAppendExisting(kBatch);
            out.writeBlock({"Comment,LATER,"});
            expected += "\r\nComment,LATER,\r\n";
        }
        EXPECT_EQ(toldAtStart(), "Reedlark stopped while it was saving to " + kBatch +
                                     ", so the block of lines beginning \"Station ID,RB-RIV-002,\" "
                                     "was not saved. The file was changed, renamed or removed "
                                     "since, so it was left as it is.");
        EXPECT_EQ(readBytes(file), expected);
        EXPECT_EQ(leftovers(), std::vector<fs::path>{});
    }
}

}  // namespace
}  // namespace test
