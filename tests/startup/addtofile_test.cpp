/*
 * Drives Add To File on an existing batch or KAV file from a logged-on start and checks both the
 * bytes on disk and the screens. For a batch file, the program reads the trip header, asks the
 * database for the trip and its projects, and rewrites the file with its end marks retired before
 * opening the visit screen. The tests also cover refused headers, database and disk failures at
 * each rewrite step, byte preservation, file modes, and files changed by another program while a
 * query is pending. KAV files are never rewritten; they go back to an organization pick instead.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "StartupFixture.h"
#include "records/Append.h"
#include "support/FaultyDevice.h"
#include "support/RealFaults.h"

namespace fs = std::filesystem;

namespace test {
namespace {

// A Windows-style path, used both to place the file through tp.path and as the name the program
// must quote in its messages.
const char* const kBatch = "c:\\reedlark\\batchfile\\june.txt";

// Each test starts logged on. addTo then opens the menu, picks the file by name and clicks Add To
// File, as a person would.
class AddToFile : public StartupFixture {
protected:
    void SetUp() override { startConnected(); }
    void put(const std::string& p, const std::string& bytes) { writeBytes(tp.path(p), bytes); }
    // View or Delete, pick the file, Add To File.
    void addTo(ui::Menu& menu, const std::string& name)
    {
        user.openMenu(menu);
        user.pick(logon().fileListExisting, name);
        user.click(logon().cmdAdd);
    }
};

// Expected: "END", "  END  ", " # END" and the final unterminated "END" each become "# END" with
// CRLF, the last one gaining a line end. Lower-case "end" and "ENDING,1," are left as they are.
TEST_F(AddToFile, ABatchFileLosesItsEndMarksAndTheTripContinuesOnTheVisitScreen)
{
    // Lower-case organization, a Windows-1252 byte, end marks of every spacing, no final line end.
    const std::string before =
        "Organization ID,21nc01,\r\n"
        "Trip ID,Spring-24,\r\n"
        "#301\r\n"
        "Station ID,RIVER 1,\r\n"
        "Comment,Caf\xE9 au lait,\r\n"
        "END\r\n"
        "  END  \r\n"
        " # END\r\n"
        "end\r\n"
        "ENDING,1,\r\n"
        "Activity ID,A2,*ADD\r\n"
        "END";
    put(kBatch, before);
    // Leftovers from an earlier trip, planted so the test can show that continuing replaces the
    // name and empties the project list.
    start().lstProjects.addItem("OLDPROJ \t\tA project of another trip");
    start().lblTripSelectName.setCaption("an earlier trip's name");

    addTo(logon().mnuBatch, "june.txt");

    EXPECT_EQ(tp.file(kBatch),
              "Organization ID,21nc01,\r\n"
              "Trip ID,Spring-24,\r\n"
              "#301\r\n"
              "Station ID,RIVER 1,\r\n"
              "Comment,Caf\xE9 au lait,\r\n"
              "# END\r\n"
              "# END\r\n"
              "# END\r\n"
              "end\r\n"
              "ENDING,1,\r\n"
              "Activity ID,A2,*ADD\r\n"
              "# END\r\n");
    auto& f = logon();
    // The organization is shown upper-cased from the file's "21nc01", while the trip ID keeps the
    // file's own case.
    EXPECT_EQ(f.lblOrganizationSelect.caption(), "21NC01");
    EXPECT_EQ(f.lblTripSelect.caption(), "Spring-24");
    EXPECT_EQ(f.lblTripNumber.caption(), "301");
    EXPECT_EQ(f.lblSelectedFile.caption(), "june.txt");
    EXPECT_EQ(f.txtNewFile.text(), "");

    auto& s = start();
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(s.frameStart.seen());
    EXPECT_EQ(s.lblOrganizationIdDisplay.caption(), "21NC01");
    EXPECT_EQ(s.lblTripSelect.caption(), "Spring-24");
    EXPECT_EQ(tp.program.document().context.tripNumber, "301");
    // The file's trip as the database names it.
    EXPECT_EQ(s.lblTripSelectName.caption(), "Spring round");
    EXPECT_EQ(s.lblTripStartDate.caption(), "04-15-2024");
    // Continuing a batch file answers the more-data question Yes and leaves the date-change and
    // visit-number controls hidden.
    EXPECT_EQ(tp.program.document().answers.moreData, rl::work::Answer::Yes);
    EXPECT_FALSE(s.frameChangeDate.visible());
    EXPECT_FALSE(s.txtVisitNumber.visible());
    EXPECT_FALSE(s.cmdVisitCheck.enabled());

    // The trip's projects and the trip, asked with the values read back from the file.
    const FakeDatabase::Call* projects = db.last("tsrtpa");
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(projects->params, (std::vector<std::string>{"21NC01", "21NC01", "301"}));
    EXPECT_EQ(projects->connection.user, "ranger");
    const FakeDatabase::Call* trip = db.last("tsrtrip");
    ASSERT_NE(trip, nullptr);
    // The by-number trip lookup is the source of "Spring round" and of "04-15-2024", which is the
    // database's 2024-04-15 reformatted.
    EXPECT_EQ(trip->params, (std::vector<std::string>{"21NC01", "301"}));
    EXPECT_EQ(trip->connection.user, "ranger");
    auto& grid = s.MSHFlexProjects;
    EXPECT_TRUE(grid.seen());
    // The links for trip 301 give projects 12 and 11, sorted by padded code; the blank padding
    // stays in the grid cell.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), "AMBIENT ");
    EXPECT_EQ(grid.textMatrix(1, 0), "LAKES   ");
    EXPECT_EQ(s.lstProjects.listCount(), 0);
    EXPECT_FALSE(s.lstProjects.visible());
}

TEST_F(AddToFile, AFileNotBegunForAnExistingTripIsRefusedAndLeftAsItWas)
{
    // Each file lacks something an existing-trip header needs: the first is marked *ADD for a new
    // trip, the second stops after two lines, the third is empty, and the fourth has a Station
    // line where the "#" number line belongs.
    const std::string files[] = {
        // begun for a new trip
        "Organization ID,21NC01,\r\nTrip ID,NEW-1,*ADD,\r\nTrip Start Date,04-15-2024,\r\nEND\r\n",
        // too short
        "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n",
        "",
        // no trip number line
        "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\nStation ID,R1,\r\nEND\r\n",
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes);
        put(kBatch, bytes);
        addTo(logon().mnuBatch, "june.txt");
        EXPECT_EQ(tp.file(kBatch), bytes);
        EXPECT_TRUE(logon().visible());
        EXPECT_TRUE(logon().frameMessage.seen());
        EXPECT_FALSE(logon().lblMessage.caption().empty());
        EXPECT_FALSE(start().visible());
        // No header value is taken from a refused file.
        EXPECT_EQ(logon().lblOrganizationSelect.caption(), "");
        user.click(logon().cmdMessageOK);
    }
}

TEST_F(AddToFile, ADatabaseOrDiskFailureIsToldAndTheFileStaysWhole)
{
    const std::string bytes = "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\nEND\r\n";
    put(kBatch, bytes);
    // Only the project query fails: the header has already been read, yet the bytes must come back
    // unchanged.
    db.failOn = "FROM tsrtpa";
    addTo(logon().mnuBatch, "june.txt");
    EXPECT_EQ(tp.file(kBatch), bytes);
    EXPECT_TRUE(logon().frameMessage.seen());
    EXPECT_FALSE(start().visible());
    user.click(logon().cmdMessageOK);

    // Every step of the rewrite failing in turn: told, the file whole, no stray file left.
    db.failOn.clear();
    FaultyDevice disk;
    tp.platform.setDevice(disk);
    // The file stays picked after the message, so each round clicks Add again. Lock fails with
    // EWOULDBLOCK and must be reported as in use; the other steps fail with ENOSPC, whose strerror
    // text begins "No space".
    for (auto step : {FaultyDevice::Step::Write, FaultyDevice::Step::Flush,
                      FaultyDevice::Step::Rename, FaultyDevice::Step::Lock}) {
        disk.failing = step;
        disk.error = step == FaultyDevice::Step::Lock ? EWOULDBLOCK : ENOSPC;
        user.click(logon().cmdAdd);
        EXPECT_EQ(tp.file(kBatch), bytes);
        ASSERT_TRUE(logon().frameMessage.seen());
        const std::string message = logon().lblMessage.caption();
        EXPECT_NE(message.find(kBatch), std::string::npos) << message;
        // "Success" is glibc's strerror text for error number 0, so its absence shows that the
        // failing step's own error number reached the message.
        EXPECT_EQ(message.find("Success"), std::string::npos) << message;
        EXPECT_NE(message.find(step == FaultyDevice::Step::Lock ? "in use" : "No space"),
                  std::string::npos)
            << message;
        EXPECT_TRUE(logon().visible());
        EXPECT_FALSE(start().visible());
        // Exactly one entry must remain in the batch folder: june.txt itself, with no partial copy
        // left by the failed step.
        EXPECT_EQ(std::distance(fs::directory_iterator(tp.path("c:\\reedlark\\batchfile")),
                                fs::directory_iterator()),
                  1);
        user.click(logon().cmdMessageOK);
    }
}

TEST_F(AddToFile, EveryByteItDidNotMeanToChangeComesBack)
{
    // The five bytes Windows-1252 leaves undefined, and the rest of the upper half.
    std::string odd = "Comment,";
    // Appends the 128 bytes 0x80 through 0xFF after "Comment,". The expected file differs from the
    // input only in the retired END.
    for (int b = 0x80; b <= 0xFF; ++b)
        odd += static_cast<char>(b);
    const std::string head = "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\n";
    put(kBatch, head + odd + "\r\nEND\r\n");
    addTo(logon().mnuBatch, "june.txt");
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(tp.file(kBatch), head + odd + "\r\n# END\r\n");
}

TEST_F(AddToFile, AReadOnlyFileIsRefusedAndKeepsItsMode)
{
    const std::string bytes = "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\nEND\r\n";
    put(kBatch, bytes);
    const fs::path onDisk = tp.path(kBatch);
    // Mode 0444. The check masks with perms::all so that only permission bits are compared.
    fs::permissions(onDisk, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    addTo(logon().mnuBatch, "june.txt");
    EXPECT_EQ(tp.file(kBatch), bytes);
    EXPECT_EQ(fs::status(onDisk).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(logon().frameMessage.seen());
    EXPECT_EQ(logon().lblMessage.caption(),
              "The file " + std::string(kBatch) + " is read-only, so it was not changed.");
    EXPECT_FALSE(start().visible());
    user.click(logon().cmdMessageOK);

    // A writable file keeps its own mode through the rewrite.
    fs::permissions(onDisk, fs::perms::owner_read | fs::perms::owner_write);
    user.click(logon().cmdAdd);
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(fs::status(onDisk).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// The file is not held while the database answers: a line another program adds meanwhile is
// kept; a file whose trip changed or that was removed meanwhile is left as it is.
TEST_F(AddToFile, AFileChangedOrRemovedWhileTheDatabaseAnswersIsLeftAsItIs)
{
    const std::string bytes = "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\nEND\r\n";
    const fs::path onDisk = tp.path(kBatch);
    // what labels the trace, meanwhile runs once during the first query, after is the expected
    // file (empty when it should be gone), and continues says whether the visit screen should
    // open.
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        std::string after;
        bool continues;
    } cases[] = {
        {"another trip",
         [&] {
             // Same header shape but another trip, so the file no longer matches the header that
             // was read.
             writeBytes(onDisk, "Organization ID,21NC01,\r\nTrip ID,FALL-24,\r\n#302\r\nEND\r\n");
         },
         "Organization ID,21NC01,\r\nTrip ID,FALL-24,\r\n#302\r\nEND\r\n", false},
        {"deleted", [&] { fs::remove(onDisk); }, "", false},
        {"appended", [&] { std::ofstream(onDisk, std::ios::app) << "Station ID,R2,\r\n"; },
         "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\n# END\r\nStation ID,R2,\r\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kBatch, bytes);
        // Once, while the first query is asked.
        db.duringSelect = [&c, done = false]() mutable {
            if (!done)
                c.meanwhile();
            done = true;
        };
        addTo(logon().mnuBatch, "june.txt");
        db.duringSelect = nullptr;
        EXPECT_EQ(tp.file(kBatch), c.after);
        // A file deleted meanwhile must stay deleted; it is not re-created from the copy that was
        // read.
        EXPECT_EQ(fs::exists(onDisk), !c.after.empty());
        EXPECT_EQ(start().visible(), c.continues);
        // In the appended case "# END" replaces the END and the line added meanwhile stays after
        // it, so the rewrite worked from the file as it stood after the append.
        if (c.continues)
            continue;  // the last case
        ASSERT_TRUE(logon().frameMessage.seen());
        EXPECT_NE(logon().lblMessage.caption().find("by another program meanwhile"),
                  std::string::npos)
            << logon().lblMessage.caption();
        user.click(logon().cmdMessageOK);
    }
}

// A slow database holds no other copy of the program back: the file is locked only while it
// is rewritten, so another copy saves to it while this one waits for its answer.
TEST_F(AddToFile, AnotherCopySavesToTheFileWhileTheDatabaseAnswers)
{
    const std::string bytes = "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\nEND\r\n";
    put(kBatch, bytes);
    // Clears itself first so later queries in this Add start no further copy. The other copy's
    // append must finish, with wait giving 0, while this copy is still inside its query.
    db.duringSelect = [&] {
        db.duringSelect = nullptr;
        SecondCopy other([&](const std::function<void()>&) {
            rl::records::appendLinesTo(tp.platform, kBatch, {"Station ID,R2,"});
        });
        EXPECT_EQ(other.wait(), 0) << "the other copy could not save";
    };
    addTo(logon().mnuBatch, "june.txt");
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(
        tp.file(kBatch),
        "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\n# END\r\nStation ID,R2,\r\n");
}

TEST_F(AddToFile, AKavFileIsLeftAsItIsAndTheOrganizationIsAskedAgainWithAWarning)
{
    const std::string kav = "c:\\reedlark\\kav\\june.txt";
    // A tilde-separated KAV file whose last line has no line end; Add must leave its bytes exactly
    // as they were.
    const std::string bytes = "21NC01~R1~1~A1~result\r\nno line end";
    put(kav, bytes);
    addTo(logon().mnuKAV, "june.txt");
    auto& f = logon();
    EXPECT_EQ(tp.file(kav), bytes);
    EXPECT_FALSE(f.frameFiles.visible());
    EXPECT_TRUE(f.FrameOrganization.seen());
    EXPECT_TRUE(f.frameOrgDisplay.seen());
    EXPECT_TRUE(f.lblKAVWarning.seen());
    EXPECT_EQ(f.lblSelectedFile.caption(), "june.txt");
    // Three organization rows out of the four stored. After the pick and Continue the visit screen
    // opens, and the file is still untouched.
    EXPECT_EQ(f.MSHFlexOrganization.rows(), 3);

    user.pickRow(f.MSHFlexOrganization, orgRow("21NC01"));
    user.click(f.cmdKavContinue);
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(tp.file(kav), bytes);
}

// An earlier KAV file's organization pick leaves the file added to no "Continue =>": it waits
// for this file's own pick.
TEST_F(AddToFile, AKavFileWaitsForItsOwnOrganizationAfterAnEarlierKavFile)
{
    const std::string kav = "c:\\reedlark\\kav\\june.txt";
    put(kav, "21NC01~R1~1~A1~result\r\n");
    // A new KAV file "may" gets 21NC01 picked, which enables Continue; adding to june.txt must
    // disable it again until an organization is picked for this file.
    newFile(logon().mnuNewKAV, "may");
    user.click(logon().cmdFormatNext);
    user.pickRow(logon().MSHFlexOrganization, orgRow("21NC01"));
    ASSERT_TRUE(logon().cmdKavContinue.usable());

    addTo(logon().mnuKAV, "june.txt");
    auto& f = logon();
    EXPECT_TRUE(f.FrameOrganization.seen());
    EXPECT_FALSE(f.cmdKavContinue.usable());
    user.pickRow(f.MSHFlexOrganization, orgRow("21NC01"));
    user.click(f.cmdKavContinue);
    EXPECT_TRUE(start().visible());
}

}  // namespace
}  // namespace test
