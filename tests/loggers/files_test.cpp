// Instrument files as instruments and disks leave them: any kind of line end, and files far
// larger than the memory the display may take.
#include <sys/resource.h>

#include "LoggerFixture.h"
#include "support/RealFaults.h"

namespace test {
namespace {

std::string withLineEnds(const std::string& crlf, const std::string& end)
{
    std::string out;
    for (std::size_t at = 0; at < crlf.size();) {
        const std::size_t nl = crlf.find("\r\n", at);
        out += crlf.substr(at, nl - at);
        if (nl == std::string::npos)
            break;
        out += end;
        at = nl + 2;
    }
    return out;
}

// An instrument that ends its lines with a lone CR, as old loggers do, gives the same readings
// as one that ends them with CR LF or LF; the display shows the same lines.
TEST_F(LoggerTest, EveryKindOfLineEndGivesTheSameReadings)
{
    const std::string source = golden("loggers/cases-source.txt");
    ASSERT_NE(source.find("\r\n"), std::string::npos);
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        SetUp();
        putSource("cases.txt", withLineEnds(source, end));
        rl::frmDataLoggerResults& r = open();
        choose("cases.txt");
        user().click(r.cmdView);
        EXPECT_EQ(r.lstLoggerFile.listCount(), 16);
        EXPECT_EQ(r.lstLoggerFile.list(1), "Date\tTime\tTemp\tDO\tpH\tCond");
        user().click(r.cmdConvert);
        EXPECT_EQ(loggerFile(), golden("loggers/cases-converted.txt"));
        EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
    }
}

// Another copy of the program writing the logger file is waited for a little; one that keeps it
// is told, the logger file stays as it was and the conversion can be tried again.
TEST_F(LoggerTest, ALoggerFileInUseByAnotherCopyIsToldAndTheScreenKept)
{
    putSource("road.txt", golden("loggers/road-source.txt"));
    rl::frmDataLoggerResults& r = open();
    choose("road.txt");
    user().click(r.cmdView);
    SecondCopy other = holdLock(tp->path(kLoggerFile), 6000);
    ASSERT_TRUE(other.waitReady());
    user().click(r.cmdConvert);
    EXPECT_TRUE(r.frameMessage.seen());
    EXPECT_NE(r.lblMessage.caption().find("is in use by another copy of Reedlark"),
              std::string::npos)
        << r.lblMessage.caption();
    EXPECT_EQ(loggerFile(), "header and group lines\r\n");
    EXPECT_FALSE(r.frameEnterMoreData.visible());
    EXPECT_TRUE(r.cmdConvert.enabled());
}

// Display => of an instrument file much larger than the memory left: the list reads the lines
// it shows, so the file is displayed and Convert => is offered. The display runs in a process
// of its own whose address space is capped, as ulimit -v caps it.
TEST_F(LoggerTest, AFileLargerThanTheMemoryLeftIsDisplayed)
{
    constexpr int kLines = 4'000'000;
    {
        std::string bytes = "Sonde 6600\r\nDate\tTime\tTemp\r\nMMDDYY\tHHMMSS\tC\r\n";
        bytes.reserve(static_cast<std::size_t>(kLines) * 24);
        for (int i = 3; i < kLines; ++i)
            bytes += "080124\t120000\t" + std::to_string(10000000 + i) + "\r\n";
        putSource("big.txt", bytes);
    }
    rl::frmDataLoggerResults& r = open();
    choose("big.txt");
    SecondCopy display([&](const std::function<void()>&) {
        // What the program holds now, and 64 MB more: the file alone is near 100 MB.
        rlimit cap{};
        ::getrlimit(RLIMIT_AS, &cap);
        long pages = 0;
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        cap.rlim_cur = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64u << 20);
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &cap) != 0)
            ::_exit(2);
        user().click(r.cmdView);
        const bool shown = r.lstLoggerFile.listCount() == kLines &&
                           r.lstLoggerFile.list(kLines - 1) == "080124\t120000\t13999999" &&
                           r.cmdConvert.enabled() && !r.frameMessage.seen();
        ::_exit(shown ? 0 : 1);
    });
    EXPECT_EQ(display.wait(), 0);
}

}  // namespace
}  // namespace test
