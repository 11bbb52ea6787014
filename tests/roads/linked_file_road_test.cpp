#include <filesystem>
#include <functional>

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

// The folder of the picked file (batchfile, kav, loggerfile) replaced by a link to a folder
// elsewhere that holds a file of the same name, between the pick and the next write: batch
// Save, a KAV record, the portable Save and Convert each refuse as for a file that is no longer
// there. Nothing lands in the folder the link leads to, the folder put aside keeps the file as
// it was, and the link is left as it is.
TEST_P(LinkedFileRoad, AWriteThroughAFolderReplacedByALinkIsRefused)
{
    auto entryScreen = [this]() -> rl::frmDataEntry& { return program().frmDataEntry(); };
    auto typedResult = [&] {
        ASSERT_TRUE(entryScreen().visible());
        user().typeInto(entryScreen().MSFlexresult, "14.5");
    };
    auto saveResult = [&] {
        user().click(entryScreen().cmdSave);
        user().click(entryScreen().cmdTempSave);
    };
    auto entryTold = [&] {
        EXPECT_FALSE(entryScreen().frameEnterMoreData.seen());
        return entryScreen().frameMessage.seen() ? entryScreen().lblMessage.caption() : "";
    };
    auto portable = [this]() -> rl::frmPortableDataLogger& {
        return program().frmPortableDataLogger();
    };
    auto results = [this]() -> rl::frmDataLoggerResults& {
        return program().frmDataLoggerResults();
    };
    struct Case {
        const char* what;
        std::string picked;
        std::string folder;
        std::function<void()> reach;  // on to the step, everything before it written
        std::function<void()> write;
        std::function<std::string()> told;
    } cases[] = {
        {"a batch file's Save", "c:\\reedlark\\batchfile\\spring.txt", "batchfile",
         [&] {
             newFile(logon().mnuNewBatch, "spring");
             pickOrganization();
             existingTrip("RB-2024-SPRING");
             riverMeasurementDetails();
             toGroup("FIELDWAT");
             typedResult();
         },
         saveResult, entryTold},
        {"a KAV record", "c:\\reedlark\\kav\\lakes.txt", "kav",
         [&] {
             riverKavVisit("lakes");
             activity("RIV2-F1", false, "Routine Msr/Obs");
             user().openMenu(program().frmSample().mnuExit);
             saveDetails();
             toGroup("FIELDWAT");
             typedResult();
         },
         saveResult, entryTold},
        {"the portable Save", "c:\\reedlark\\batchfile\\portable.txt", "batchfile",
         [&] {
             springVisit("portable", "RB-RIV-002", "2");
             user().click(start().optChangeDateNo);
             user().click(start().cmdSave);
             activity("RIV2-P1", false, "Portable Data Logger");
             user().openMenu(program().frmSample().mnuExit);
             saveDetails();
             toGroup("LOGGER1");
             ASSERT_TRUE(portable().visible());
             user().type(portable().txtLines, "1");
             user().click(portable().cmdContinue);
             user().click(portable().cmdLinesContinue);
             ASSERT_TRUE(portable().cmdSave.usable());
         },
         [&] { user().click(portable().cmdSave); },
         [&] {
             EXPECT_FALSE(portable().frameMoreData.seen());
             return portable().frameMessage.seen() ? portable().lblMessage.caption() : "";
         }},
        {"Convert", "c:\\reedlark\\loggerfile\\sonde.txt", "loggerfile",
         [&] {
             fs::create_directories(tp->path("c:\\reedlark\\convert"));
             writeBytes(tp->path("c:\\reedlark\\convert\\sonde.txt"),
                        golden("loggers/road-source.txt"));
             user().openMenu(logon().mnuDataLoggerNew);
             user().type(logon().txtNewFile, "sonde");
             user().click(logon().cmdAccept);
             pickOrganization();
             user().click(start().cmdLoggerNext);
             user().pickRow(start().MSHFlexInstallationID,
                            rowOf(start().MSHFlexInstallationID, "SONDE-01", 1));
             user().pickRow(start().MSHFlexOperatingPeriod, 1);
             user().click(start().cmdDataLoggerContinue);
             ui::ListBox& groups = program().frmCharacteristicGroup().lstGroups;
             for (int i = 0; i < groups.listCount(); ++i)
                 if (groups.list(i).starts_with("LOGGER1\t"))
                     user().pick(groups, i);
             user().click(program().frmCharacteristicGroup().cmdLoggerNext);
             ASSERT_TRUE(results().visible());
             user().pick(results().fileLogger, "sonde.txt");
             user().click(results().cmdView);
             ASSERT_TRUE(results().cmdConvert.enabled());
         },
         [&] { user().click(results().cmdConvert); },
         [&] {
             EXPECT_FALSE(results().frameEnterMoreData.visible());
             return results().frameMessage.seen() ? results().lblMessage.caption() : "";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        startConnected();
        c.reach();
        const fs::path folder = tp->path("c:\\reedlark") / c.folder;
        const fs::path name = tp->path(c.picked).filename();
        const std::string had = tp->file(c.picked);
        ASSERT_TRUE(fs::is_regular_file(tp->path(c.picked)));

        const fs::path aside = tp->drive.path() / "put-aside";
        const fs::path elsewhere = tp->drive.path() / "elsewhere";
        fs::rename(folder, aside);
        fs::create_directories(elsewhere);
        writeBytes(elsewhere / name, "theirs\r\n");
        fs::create_directory_symlink(elsewhere, folder);
        c.write();

        const std::string told = c.told();
        EXPECT_NE(told.find(c.picked + ": the file is no longer there"), std::string::npos)
            << told;
        EXPECT_EQ(readBytes(elsewhere / name), "theirs\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
            << "nothing made beside it";
        EXPECT_EQ(readBytes(aside / name), had);
        EXPECT_TRUE(fs::is_symlink(folder));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LinkedFileRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
