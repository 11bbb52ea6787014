// Instrument files as instruments and disks leave them: any kind of line end, and files far
// larger than the memory the display may take.
#include <sys/resource.h>

#include "LoggerFixture.h"
#include "loggers/LoggerConversion.h"
#include "platform/FileLines.h"
#include "support/RealFaults.h"

namespace test {
namespace {

using namespace std::string_literals;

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

// UTF-8 text as UTF-16 bytes, high byte first or last, without a byte-order mark.
std::string utf16(const std::string& utf8, bool bigEndian)
{
    std::string out;
    auto unit = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (const std::string& c : base::utf8Chars(utf8)) {
        const auto b = [&](std::size_t i) { return static_cast<char32_t>(c[i] & 0xFF); };
        char32_t cp = b(0);
        if (c.size() == 2)
            cp = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        else if (c.size() == 3)
            cp = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        else if (c.size() == 4)
            cp = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

const std::string kLittle = "\xFF\xFE", kBig = "\xFE\xFF";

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

// An instrument program's "Unicode text" (UTF-16 after its byte-order mark, either byte order)
// is displayed and converted as the same text in Windows-1252 is, with any line end; the units
// of its header lines show as the instrument wrote them, those Windows-1252 lacks too, since
// the header lines are not converted.
TEST_F(LoggerTest, AUnicodeInstrumentFileIsReadAsTheSameTextInWindows1252)
{
    const std::string text = base::cp1252ToUtf8(golden("loggers/cases-source.txt"));
    const std::string units = "MMDDYY\tHHMMSS\tC\tmg/l\tpH\tuS/cm";
    ASSERT_NE(text.find(units), std::string::npos);
    const std::string ownUnits = "MMDDYY\tHHMMSS\t°C\tmg/l\tpH\tµS/cm \xE2\x84\xA6\xF0\x9D\x9C\x87";
    std::string unicode = text;
    unicode.replace(unicode.find(units), units.size(), ownUnits);
    struct Case {
        const char* what;
        std::string bytes;
        std::string shownUnits;
    };
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string plain = withLineEnds(text, end), own = withLineEnds(unicode, end);
        for (const Case& c :
             {Case{"Windows-1252", base::utf8ToCp1252(plain), units},
              Case{"UTF-16 little-endian", kLittle + utf16(own, false), ownUnits},
              Case{"UTF-16 big-endian", kBig + utf16(own, true), ownUnits}}) {
            SCOPED_TRACE(std::string(c.what) + " " + testing::PrintToString(end));
            SetUp();
            putSource("cases.txt", c.bytes);
            rl::frmDataLoggerResults& r = open();
            choose("cases.txt");
            user().click(r.cmdView);
            EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
            ASSERT_EQ(r.lstLoggerFile.listCount(), 16);
            EXPECT_EQ(r.lstLoggerFile.list(0), "Sonde 6600\tSN 04A1234") << "no mark shown";
            EXPECT_EQ(r.lstLoggerFile.list(2), c.shownUnits);
            EXPECT_EQ(r.lstLoggerFile.list(10), "10104\t235959\t 7.2 \t2");
            EXPECT_EQ(r.lstLoggerFile.list(15), "71504\t83000\t\t\t3\t4");
            ASSERT_TRUE(r.cmdConvert.enabled());
            user().click(r.cmdConvert);
            EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
            EXPECT_EQ(loggerFile(), golden("loggers/cases-converted.txt"));
        }
    }
}

// A Unicode file long enough to be read in many blocks of lines and many chunks: every line
// shows as it was written, the last one without its line end too, and every reading converts.
TEST_F(LoggerTest, ALongUnicodeInstrumentFileShowsEveryLine)
{
    std::vector<std::string> lines = {"Sonde", "Date\tTime\tTemp", "MMDDYY\tHHMMSS\t°C"};
    for (int i = 0; i < 3000; ++i)
        lines.push_back("80124\t" + std::to_string(100000 + i) + "\t" + std::to_string(i) + ".5°");
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 == lines.size() ? "" : i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    putSource("long.txt", kBig + utf16(text, true));
    rl::frmDataLoggerResults& r = open();
    choose("long.txt");
    user().click(r.cmdView);
    ASSERT_EQ(r.lstLoggerFile.listCount(), static_cast<int>(lines.size()));
    // From the end back, so that each block is read again.
    for (int i = r.lstLoggerFile.listCount() - 1; i >= 0; --i)
        ASSERT_EQ(r.lstLoggerFile.list(i), lines[static_cast<std::size_t>(i)]) << "line " << i;
    user().click(r.cmdConvert);
    const std::string converted = loggerFile();
    EXPECT_NE(converted.find("Result,102999,2999.5\xB0,\r\nEND\r\n"), std::string::npos);
    EXPECT_EQ(std::count(converted.begin(), converted.end(), '\n'), 5 + 2 * 3000 + 1);
}

// A file holding a NUL character is no instrument's text: "Display =>" and "Convert =>" both
// refuse it, naming it, and the logger file stays as it was. Convert => is still offered from
// the file displayed before, as the person may press it.
TEST_F(LoggerTest, AFileHoldingNulCharactersIsRefusedByDisplayAndConvert)
{
    const std::string text = base::cp1252ToUtf8(golden("loggers/road-source.txt"));
    const std::string path = "c:\\reedlark\\convert\\odd.txt";
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"UTF-16 without its byte-order mark", utf16(text, false)},
          Case{"big-endian UTF-16 without its mark", utf16(text, true)},
          Case{"a NUL byte in a reading", "a\r\nb\r\nc\r\n71504\t83000\t1\0" "2\r\n"s},
          Case{"a NUL byte in a header line", "a\0\r\nb\r\nc\r\n71504\t83000\t1\r\n"s},
          Case{"a NUL character in UTF-16", kLittle + utf16("a\r\nb\r\nc\r\n1\t2\t3", false) +
                                                std::string(2, '\0') + utf16("\r\n", false)},
          Case{"the mark, then nothing but NUL", kLittle + std::string(64, '\0')}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        putSource("road.txt", golden("loggers/road-source.txt"));
        putSource("odd.txt", c.bytes);
        rl::frmDataLoggerResults& r = open();
        choose("road.txt");
        user().click(r.cmdView);
        choose("odd.txt");
        user().click(r.cmdView);
        EXPECT_TRUE(r.frameMessage.seen());
        EXPECT_EQ(r.lblMessage.caption().find("The file " + path + " holds NUL characters"), 0u)
            << r.lblMessage.caption();
        EXPECT_EQ(r.lstLoggerFile.listCount(), 0);
        user().click(r.cmdMessageOK);

        ASSERT_TRUE(r.cmdConvert.enabled());
        user().click(r.cmdConvert);
        EXPECT_EQ(loggerFile(), "header and group lines\r\n");
        EXPECT_TRUE(r.frameMessage.seen());
        EXPECT_EQ(r.lblMessage.caption().find("The file " + path + " holds NUL characters"), 0u)
            << r.lblMessage.caption();
        EXPECT_NE(r.lblMessage.caption().find("Nothing was converted, and the logger file was "
                                              "not changed."),
                  std::string::npos);
        EXPECT_FALSE(r.frameEnterMoreData.visible());
    }
}

// A Windows-1252 file is read in blocks: a line cut by a block's end, a CR LF cut between two
// blocks, a character beyond ASCII and a last line without its line end give what the
// platform's own line reader gives, and a NUL anywhere, on either side of a block's end, refuses
// the file.
TEST_F(LoggerTest, AConversionReadsAcrossTheBlocksOfItsFileAsTheLineReaderDoes)
{
    constexpr std::size_t kBlock = 1 << 16;
    const std::string head = "a\r\nb\r\nc\r\n";
    // Readings up to `at` bytes, the rest of the file after them.
    auto upTo = [&](std::size_t at, const std::string& rest) {
        std::string bytes = head;
        for (int i = 0; bytes.size() + 40 < at; ++i)
            bytes += "71504\t" + std::to_string(80000 + i % 9999) + "\t12.5\t\t0\r\n";
        bytes += std::string(at - bytes.size(), '7');
        return bytes + rest;
    };
    const std::string path = "c:\\reedlark\\convert\\blocks.txt";
    auto converted = [&](std::vector<std::string>& out) {
        return rl::loggers::convertInstrumentFile(program().platform().files(), path, {"H,"},
                                                  [&](const std::string& l) { out.push_back(l); });
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"a CR LF cut by the block's end", upTo(kBlock - 1, "\r\n1\t2\r\n")},
          Case{"a lone CR at the block's end", upTo(kBlock - 1, "\r1\t2\r\n")},
          Case{"a reading across the block's end", upTo(kBlock - 3, "\t1\xE9\t\x80 2\t0\r\nx")},
          Case{"a character beyond ASCII in every block",
               upTo(kBlock + 5, "\t\xB5g\r\n") + upTo(kBlock, "\t\xE9\r\n\r\n")},
          Case{"the last line without its end", upTo(2 * kBlock + 1, "")}}) {
        SCOPED_TRACE(c.what);
        putSource("blocks.txt", c.bytes);
        std::vector<std::string> expected{"H,"};
        rl::loggers::ReadingConverter reference(
            [&](const std::string& l) { expected.push_back(l); });
        for (const std::string& l : program().platform().files().readLines(path))
            reference.line(l);
        expected.push_back("END");
        std::vector<std::string> got;
        EXPECT_TRUE(converted(got));
        EXPECT_EQ(got, expected);
    }
    for (const Case& c :
         {Case{"a NUL just before the block's end", upTo(kBlock - 1, "\0"s + "1\r\n")},
          Case{"a NUL just after the block's end", upTo(kBlock, "\0"s + "1\r\n")},
          Case{"a NUL before a line cut by the block's end", upTo(kBlock - 4, "\0"s + "1234\r\n")},
          Case{"a NUL in the last line, without its end", upTo(kBlock + 9, "1\0"s)},
          Case{"a NUL after a CR at the block's end", upTo(kBlock - 1, "\r\0"s + "\r\n")}}) {
        SCOPED_TRACE(c.what);
        putSource("blocks.txt", c.bytes);
        std::vector<std::string> got;
        EXPECT_THROW(converted(got), platform::FileRefused);
    }
}

// A reading of a Unicode file with a character Windows-1252 lacks would be written as "?",
// which passes for a value: the conversion is refused, naming the line and the character, and
// the logger file stays as it was. The display shows the reading as it is.
TEST_F(LoggerTest, AUnicodeReadingWithACharacterTheLoggerFileCannotHoldIsRefused)
{
    const std::string text = "Sonde\r\nDate\tTime\tTemp\r\nMMDDYY\tHHMMSS\tC\r\n"
                             "71504\t83000\t12.5\r\n71504\t84500\t≤0.5\r\n";
    putSource("lte.txt", kLittle + utf16(text, false));
    rl::frmDataLoggerResults& r = open();
    choose("lte.txt");
    user().click(r.cmdView);
    EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
    EXPECT_EQ(r.lstLoggerFile.list(4), "71504\t84500\t≤0.5");
    user().click(r.cmdConvert);
    EXPECT_EQ(loggerFile(), "header and group lines\r\n");
    EXPECT_TRUE(r.frameMessage.seen());
    EXPECT_EQ(r.lblMessage.caption(),
              "Line 5 of the file c:\\reedlark\\convert\\lte.txt holds \"≤\", a character a "
              "logger file cannot hold: it is written in Windows-1252, which lacks it. Nothing was "
              "converted, and the logger file was not changed.");
    EXPECT_FALSE(r.frameEnterMoreData.visible());
    EXPECT_TRUE(r.cmdConvert.enabled()) << "it can be tried again";
}

// An instrument file is read as its byte-order mark says: none, Windows-1252; UTF-8's or
// UTF-16's, that text, the mark left out. The display shows each line as the instrument wrote
// it, and the logger file, in Windows-1252, takes "µ" as its one byte. A reading with a
// character Windows-1252 lacks, or bytes after the UTF-8 mark that are no UTF-8, are refused
// naming the file, and the logger file stays as it was.
TEST_F(LoggerTest, AnInstrumentFileIsReadAsItsByteOrderMarkSays)
{
    const std::string head = "Sonde\r\nDate\tTime\tCond\r\nMMDDYY\tHHMMSS\tµS/cm\r\n";
    const std::string text = head + "71504\t83000\t312µ\r\n";
    const std::string lacking = head + "71504\t83000\t≤0.5\r\n";
    const std::string mark = "\xEF\xBB\xBF";
    const std::string path = "c:\\reedlark\\convert\\read.txt";
    const std::string notUtf8 = "The file " + path + " begins with the mark of UTF-8 text, but line ";
    const std::string unchanged = "header and group lines\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;         // the reading's line in the display; "" when it is refused
        std::string displayTold;   // how "Display =>" refuses it, from the start
        std::string convertTold;   // how "Convert =>" refuses it, from the start
    } cases[] = {
        {"Windows-1252, without a mark", base::utf8ToCp1252(text), "71504\t83000\t312µ", "", ""},
        {"UTF-8 after its mark", mark + text, "71504\t83000\t312µ", "", ""},
        {"UTF-16 little-endian after its mark", kLittle + utf16(text, false),
         "71504\t83000\t312µ", "", ""},
        {"UTF-16 big-endian after its mark", kBig + utf16(text, true), "71504\t83000\t312µ", "",
         ""},
        {"UTF-8 with a character Windows-1252 lacks", mark + lacking, "71504\t83000\t≤0.5", "",
         "Line 4 of the file " + path + " holds \"≤\", a character a logger file cannot hold"},
        {"Windows-1252 after the UTF-8 mark", mark + head + "71504\t83000\t312\xB5\r\n", "",
         notUtf8 + "4 holds bytes that are not UTF-8", notUtf8 + "4 holds bytes that are not UTF-8"},
        {"a surrogate's bytes in a header line", mark + "Sonde \xED\xA0\x80\r\n" + head, "",
         notUtf8 + "1 holds", notUtf8 + "1 holds"},
        {"a character cut off by the file's end", mark + head + "71504\t83000\t\xE2\x89", "",
         notUtf8 + "4 holds", notUtf8 + "4 holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        putSource("road.txt", golden("loggers/road-source.txt"));
        putSource("read.txt", c.bytes);
        rl::frmDataLoggerResults& r = open();
        // Another file displayed first: "Convert =>" is offered whatever "Display =>" does next.
        choose("road.txt");
        user().click(r.cmdView);
        choose("read.txt");
        user().click(r.cmdView);
        if (c.displayTold.empty()) {
            EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
            ASSERT_EQ(r.lstLoggerFile.listCount(), 4);
            EXPECT_EQ(r.lstLoggerFile.list(0), "Sonde") << "no mark shown";
            EXPECT_EQ(r.lstLoggerFile.list(2), "MMDDYY\tHHMMSS\tµS/cm");
            EXPECT_EQ(r.lstLoggerFile.list(3), c.shown);
        } else {
            EXPECT_EQ(r.lblMessage.caption().find(c.displayTold), 0u) << r.lblMessage.caption();
            EXPECT_EQ(r.lstLoggerFile.listCount(), 0);
            user().click(r.cmdMessageOK);
        }
        ASSERT_TRUE(r.cmdConvert.enabled());
        user().click(r.cmdConvert);
        if (c.convertTold.empty()) {
            EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
            const std::string converted = loggerFile();
            EXPECT_TRUE(converted.ends_with("Record Date,07-15-2004,\r\nResult,083000,312\xB5,\r\n"
                                            "END\r\n"))
                << converted;
        } else {
            EXPECT_EQ(loggerFile(), unchanged);
            EXPECT_EQ(r.lblMessage.caption().find(c.convertTold), 0u) << r.lblMessage.caption();
            EXPECT_TRUE(r.lblMessage.caption().ends_with(
                "Nothing was converted, and the logger file was not changed."))
                << r.lblMessage.caption();
            EXPECT_FALSE(r.frameEnterMoreData.visible());
        }
    }
}

// A UTF-8 line longer than the display keeps is cut before the character it would cut in two.
TEST_F(LoggerTest, ALongUtf8LineIsShownCutBeforeAWholeCharacter)
{
    const std::string longLine = "x" + [] {
        std::string s;
        while (s.size() < platform::FileLines::kLongestLine + 8)
            s += "µ";
        return s;
    }();
    putSource("long.txt", "\xEF\xBB\xBF" + longLine + "\r\nnext\r\n");
    rl::frmDataLoggerResults& r = open();
    choose("long.txt");
    user().click(r.cmdView);
    ASSERT_EQ(r.lstLoggerFile.listCount(), 2);
    const std::string shown = r.lstLoggerFile.list(0);
    EXPECT_EQ(shown, longLine.substr(0, platform::FileLines::kLongestLine - 1));
    EXPECT_EQ(r.lstLoggerFile.list(1), "next");
}

// The file displayed is the one converted: another file put in its place after "Display =>",
// or a link to a file elsewhere, is refused naming it, and the logger file stays as it was.
// "Display =>" never reads through a link either; a file put in the place is displayed anew
// and then converted.
TEST_F(LoggerTest, ConvertTakesOnlyTheFileDisplayed)
{
    const std::string path = "c:\\reedlark\\convert\\road.txt";
    const std::string theirs = "a\r\nb\r\nc\r\n10104\t235959\t99\r\n";
    struct Case {
        const char* what;
        bool link;
    } cases[] = {{"a link to a file elsewhere", true}, {"another file renamed into its place", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        putSource("road.txt", golden("loggers/road-source.txt"));
        const std::filesystem::path source = tp->path(path);
        const std::filesystem::path outside = tp->drive.path() / "outside.txt";
        writeBytes(outside, theirs);
        rl::frmDataLoggerResults& r = open();
        choose("road.txt");
        user().click(r.cmdView);
        ASSERT_TRUE(r.cmdConvert.enabled());
        if (c.link) {
            std::filesystem::rename(source, source.string() + ".kept");
            std::filesystem::create_symlink(outside, source);
        } else {
            std::filesystem::rename(outside, source);
        }
        user().click(r.cmdConvert);
        EXPECT_EQ(loggerFile(), "header and group lines\r\n");
        EXPECT_EQ(r.lblMessage.caption(),
                  "The file " + path +
                      " is no longer the one displayed: another file or a link was put in its "
                      "place. Press \"Display =>\" to see what it holds now. Nothing was "
                      "converted, and the logger file was not changed.");
        EXPECT_FALSE(r.frameEnterMoreData.visible());
        user().click(r.cmdMessageOK);

        user().click(r.cmdView);
        if (c.link) {
            EXPECT_EQ(r.lblMessage.caption(), "The file " + path +
                                                  " is a link to another file, so it was not "
                                                  "read. Choose the file itself.");
            EXPECT_EQ(r.lstLoggerFile.listCount(), 0);
            EXPECT_EQ(readBytes(outside), theirs);
        } else {
            EXPECT_EQ(r.lstLoggerFile.list(3), "10104\t235959\t99");
            user().click(r.cmdConvert);
            EXPECT_TRUE(loggerFile().ends_with("Result,235959,99,\r\nEND\r\n")) << loggerFile();
        }
    }
}

// A date or time is cut by its characters, not by the bytes they take inside the program: one
// with a letter beyond ASCII is rearranged as one of digits is, never cut inside a character,
// from either kind of file.
TEST_F(LoggerTest, ADateOrTimeIsCutByItsCharacters)
{
    const std::string text = "a\r\nb\r\nc\r\né1504\té830\t1\r\n12é504\t8é000\t2\r\n";
    for (const std::string& bytes :
         {base::utf8ToCp1252(text), kLittle + utf16(text, false)}) {
        SetUp();
        putSource("odd.txt", bytes);
        rl::frmDataLoggerResults& r = open();
        convert("odd.txt");
        EXPECT_FALSE(r.frameMessage.seen()) << r.lblMessage.caption();
        const std::string converted = loggerFile();
        EXPECT_NE(converted.find("Record Date,0\xE9-15-2004,\r\nResult,00\xE9" "830,1,\r\n"
                                 "Record Date,12-\xE9" "5-2004,\r\nResult,08\xE9" "000,2,\r\nEND"),
                  std::string::npos)
            << converted;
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
