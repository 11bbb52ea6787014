#include <filesystem>

#include "RoadFixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// An output file that another program replaces by a link to a file outside the working root
// after the person picked it.
class LinkedFileRoad : public Road {};

// The Save of a batch file's results or a KAV file's records that finds a link in the picked
// file's place is refused as for a file that is no longer there: nothing lands in the file the
// link leads to, and the link is left as it is.
TEST_P(LinkedFileRoad, ASaveThroughALinkPutInThePickedFilesPlaceIsRefused)
{
    for (const bool kav : {false, true}) {
        SCOPED_TRACE(kav ? "a KAV file" : "a batch file");
        SetUp();
        startConnected();
        const std::string picked =
            kav ? "c:\\reedlark\\kav\\lakes.txt" : "c:\\reedlark\\batchfile\\spring.txt";
        if (kav) {
            riverKavVisit("lakes");
            activity("RIV2-F1", false, "Routine Msr/Obs");
            user().openMenu(program().frmSample().mnuExit);
            saveDetails();
        } else {
            newFile(logon().mnuNewBatch, "spring");
            pickOrganization();
            existingTrip("RB-2024-SPRING");
            riverMeasurementDetails();
        }
        toGroup("FIELDWAT");
        const std::string had = tp->file(picked);
        rl::frmDataEntry& entry = program().frmDataEntry();
        ASSERT_TRUE(entry.visible());
        user().typeInto(entry.MSFlexresult, "14.5");

        const fs::path file = tp->path(picked);
        const fs::path outside = tp->drive.path() / "elsewhere.txt";
        writeBytes(outside, "theirs\r\n");
        fs::rename(file, tp->drive.path() / "kept.txt");
        fs::create_symlink(outside, file);
        user().click(entry.cmdSave);
        user().click(entry.cmdTempSave);

        EXPECT_FALSE(entry.frameEnterMoreData.seen());
        ASSERT_TRUE(entry.frameMessage.seen());
        EXPECT_NE(entry.lblMessage.caption().find(picked + ": the file is no longer there"),
                  std::string::npos)
            << entry.lblMessage.caption();
        EXPECT_EQ(readBytes(outside), "theirs\r\n");
        EXPECT_EQ(readBytes(tp->drive.path() / "kept.txt"), had);
        EXPECT_TRUE(fs::is_symlink(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LinkedFileRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
