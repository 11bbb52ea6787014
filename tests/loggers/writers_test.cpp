// The portable data logger's block and the typed readings' record, written from a document's
// values alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loggers/LoggerFile.h"
#include "records/PortableLogger.h"
#include "support/TestProgram.h"
#include "work/Document.h"

namespace test {
namespace {

// A document whose output is a batch file of this run, and the platform it is written on.
class LoggerWritersTest : public ::testing::Test {
protected:
    // Program paths; tp.path maps them into the test's drive.
    static constexpr const char* kBatchFile = "c:\\reedlark\\batchfile\\portable.txt";
    static constexpr const char* kLoggerFile = "c:\\reedlark\\loggerfile\\typed.txt";

    // Batch format, the organization and the logger run's values together make the header that the
    // readings test expects.
    void SetUp() override
    {
        document.format.batch = true;
        document.organization = rl::work::Organization("REEDBAY ");
        document.logger = {.installation = "SONDE-01",
                           .operatingPeriod = "SONDE01_2024B.TXT",
                           .group = "LOGGER1",
                           .rowIds = {"LWT", "LDO", "LPH", "LSC"}};
    }

    // The file named `programPath`, there with `bytes`, and named as the work's new file.
    void file(const char* programPath, const char* name, const std::string& bytes)
    {
        // The file's folder is created and the bytes are written. output.created is then set to
        // name, which is the file the writers open.
        std::filesystem::create_directories(tp.path(programPath).parent_path());
        writeBytes(tp.path(programPath), bytes);
        document.output.created = name;
    }

    TestProgram tp;
    // Reused across the cases of a test; each case sets the value it checks before writing.
    rl::work::Document document;
};

// A Block is built in order from the group, the line count, the row IDs and the lines, each line
// being a number, a label and readings.
TEST_F(LoggerWritersTest, APortableBlockIsAppendedAsItsValuesWereEntered)
{
    using Block = rl::work::PortableBlock;
    struct Case {
        const char* what;
        Block block;
        std::string lines;
    };
    const std::vector<std::string> ids = {"LWT", "LDO", "LPH"};
    // An empty group drops the Char Group ID line, and " 1 " is written as 1. No row IDs give a
    // bare "Row ID,". Every line ends in a comma and CR LF.
    for (const Case& c : {
             Case{"no group, no lines", Block{"", "0", ids, {}},
                  "Data Line Count,0,\r\nRow ID,LWT,LDO,LPH,\r\n"},
             Case{"a group, the count trimmed", Block{"LOGGER1", " 1 ", ids, {{"1", "upstream", {"11.8", "9.6", "7.2"}}}},
                  "Char Group ID,LOGGER1,\r\nData Line Count,1,\r\nRow ID,LWT,LDO,LPH,\r\n"
                  "Result,1,upstream,11.8,9.6,7.2,\r\n"},
             // A blank reading or label keeps its place between its commas.
             Case{"blank readings and labels", Block{"LOGGER1", "2", ids, {{"1", "", {"", "9.6", ""}}, {"2", "pool", {"", "", ""}}}},
                  "Char Group ID,LOGGER1,\r\nData Line Count,2,\r\nRow ID,LWT,LDO,LPH,\r\n"
                  "Result,1,,,9.6,,\r\nResult,2,pool,,,,\r\n"},
             Case{"several lines, no row IDs", Block{"", "3", {}, {{"1", "a", {}}, {"2", "b", {}}, {"3", "c", {}}}},
                  "Data Line Count,3,\r\nRow ID,\r\nResult,1,a,\r\nResult,2,b,\r\nResult,3,c,\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        // Each pass rewrites the batch file with one line first, so the block is checked as
        // appended after content that was already there.
        file(kBatchFile, "portable.txt", "Organization ID,REEDBAY,\r\n");
        document.portableBlock = c.block;
        rl::records::appendPortableBlock(tp.platform, document);
        EXPECT_EQ(tp.file(kBatchFile), "Organization ID,REEDBAY,\r\n" + c.lines);
    }
}

TEST_F(LoggerWritersTest, APortableBlockForAFileNoLongerThereIsRefusedAndNothingMade)
{
    file(kBatchFile, "portable.txt", "");
    // The file is made and then removed, so output.created names a file that is no longer there.
    std::filesystem::remove(tp.path(kBatchFile));
    document.portableBlock = {"LOGGER1", "0", {"LWT"}, {}};
    // Appending must throw FileError, and the file must not be made anew.
    EXPECT_THROW(rl::records::appendPortableBlock(tp.platform, document), platform::FileError);
    EXPECT_FALSE(std::filesystem::exists(tp.path(kBatchFile)));
}

TEST_F(LoggerWritersTest, TypedReadingsAreWrittenUnderTheRunsHeaderAsAConversionWritesThem)
{
    using Readings = rl::work::LoggerReadings;
    // Built from the organization and the logger values that SetUp puts in the document.
    const std::string header =
        "Organization ID,REEDBAY,\r\nInstallation ID,SONDE-01,\r\nOp Log,SONDE01_2024B.TXT,\r\n"
        "Char Group ID,LOGGER1,\r\nRow Id,LWT,LDO,LPH,LSC,\r\n";
    struct Case {
        const char* what;
        Readings readings;
        std::string record;
    };
    for (const Case& c : {
             // "071504" becomes 07-15-2004 and the five-digit time "83000" is padded to 083000. In
             // the next case "71504" also gives 07-15-2004, and the time "0" gives 000000. With
             // nothing typed, the date field is empty and the time is still 000000.
             Case{"every reading", Readings{"071504", "83000", {"12.5", "8.1", "7.2", "312"}},
                  "Record Date,07-15-2004,\r\nResult,083000,12.5,8.1,7.2,312,\r\n"},
             // A blank keeps its column; blanks after the last reading are left out, a lone
             // zero is the logger file's zero.
             Case{"blanks and a zero", Readings{"71504", "0", {"", "0", "", ""}},
                  "Record Date,07-15-2004,\r\nResult,000000,,000000,\r\n"},
             Case{"no reading typed", Readings{"", "", {"", "", "", ""}},
                  "Record Date,,\r\nResult,000000,\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        // The file starts with other content; the expected text shows that it is replaced, not
        // appended to.
        file(kLoggerFile, "typed.txt", "header and group lines\r\n");
        document.loggerReadings = c.readings;
        rl::loggers::writeLoggerReadings(tp.platform, document);
        EXPECT_EQ(tp.file(kLoggerFile), header + c.record) << "a new file is written afresh";
    }
}

}  // namespace
}  // namespace test
