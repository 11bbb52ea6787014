#include <gtest/gtest.h>

#include "base/Date.h"
#include "base/Text.h"

namespace {

TEST(Text, WildcardsIgnoreCase)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.txt", "a.TXT", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt*", "a.txt.bak", true},
        {"?.txt", "ab.txt", false},
        {"*", "", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Text, CutsAndTrimsAsTheScreensDo)
{
    EXPECT_EQ(base::mid("RB      \t\tRiver", 1, 8), "RB      ");
    EXPECT_EQ(base::mid("abc", 4), "");
    EXPECT_EQ(base::mid("abc", 2), "bc");
    EXPECT_EQ(base::trim("  a b  "), "a b");
    EXPECT_EQ(base::trim("\ta "), "\ta");  // only blanks are trimmed
    EXPECT_EQ(base::padRight("RB", 8), "RB      ");
    EXPECT_EQ(base::padRight("TOOLONGID", 8), "TOOLONGID");
    EXPECT_LT(base::compareNoCase("alpha", "Beta"), 0);
}

TEST(Text, Windows1252RoundTrip)
{
    const std::string utf8 = "\xE2\x82\xAC \xC3\xA9 \xE2\x80\x9C";  // euro, e-acute, left quote
    EXPECT_EQ(base::utf8ToCp1252(utf8), "\x80 \xE9 \x93");
    EXPECT_EQ(base::cp1252ToUtf8("\x80 \xE9 \x93"), utf8);
    EXPECT_EQ(base::utf8ToCp1252("\xE4\xB8\xAD"), "?");  // not in the code page
    // Every byte comes back as it was, the five the code page leaves undefined too.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(base::utf8ToCp1252(base::cp1252ToUtf8(all)), all);
    EXPECT_EQ(base::cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"),
              "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

// A file is named by an ID only where the lists, read from Windows-1252 files, show that ID as
// it is; a line break never stays inside a written line.
TEST(Text, NamesTheListsShowAsTheyAre)
{
    struct Case {
        const char* id;
        bool shownAsItIs;
    } cases[] = {
        {"PRJ1", true},         {"Caf\xC3\xA9", true}, {"\xE2\x82\xAC 5", true},
        {"PRJ\xCE\xA9", false}, {"PRJ\x81", false},    {"PRJ\xC2\x81", false},
        {"PRJ\x01", false},     {"PRJ?", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::cp1252Printable(c.id), c.shownAsItIs) << c.id;
    // Breaks anywhere in a line, also past its first eight bytes and beside tabs and bytes
    // above 0x7F, which stay.
    const struct {
        std::string text, expected;
    } lines[] = {
        {"a\r\nb\rc\nd", "a  b c d"},
        {"Result,083000,12.5,7.1,", "Result,083000,12.5,7.1,"},
        {"Record Date,07-15-2004,\n", "Record Date,07-15-2004, "},
        {"Comment,\tfirst line\r\nsecond\x0B\x0C\x09 \xE9t\xE9\rend",
         "Comment,\tfirst line  second\x0B\x0C\x09 \xE9t\xE9 end"},
        {"\n\n\n\n\n\n\n\n\n", "         "},
        {"Result,12.5\r\n9", "Result,12.5  9"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(base::oneLine(l.text), l.expected) << l.text;
    std::string kept = "line one\r\nline two\r\n";
    base::makeOneLine(kept, 10);
    EXPECT_EQ(kept, "line one\r\nline two  ");
}

// A line written to a file: plain text as it is, a break a blank and text past ASCII in
// Windows-1252, wherever in the eight bytes looked at together they stand.
TEST(Text, ALineIsWrittenInWindows1252WithoutABreak)
{
    struct Case {
        std::string utf8, bytes;
    } cases[] = {
        {"", ""},
        {"Result,7,", "Result,7,"},
        {"Organization ID,REEDBAY,", "Organization ID,REEDBAY,"},
        {"a\r\nb\rc\nd", "a  b c d"},
        {"1234567\n", "1234567 "},
        {"12345678\r", "12345678 "},
        {"12345678\r\n9", "12345678  9"},
        {"Caf\xC3\xA9 \xE2\x82\xAC 5", "Caf\xE9 \x80 5"},
        {"Trip Name,\xC5\x81"
         "eba weir,\r",
         "Trip Name,?eba weir, "},
        {"Comments,1234567\xC3\xA9\n12345678\r", "Comments,1234567\xE9 12345678 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string out = "head|";
        base::appendLineAsCp1252(out, c.utf8);
        EXPECT_EQ(out, "head|" + c.bytes);
        std::string inPlace = "head|" + c.utf8;
        base::makeOneLine(inPlace, 5);
        EXPECT_EQ(inPlace.find_first_of("\r\n"), std::string::npos);
    }
}

TEST(Dates, HeldAsMonthDayYear)
{
    EXPECT_EQ((base::Date{2026, 3, 7}).mmddyyyy(), "03-07-2026");
    EXPECT_EQ(base::Date::parse("12-31-2025"), (base::Date{2025, 12, 31}));
    EXPECT_FALSE(base::Date::parse("02-30-2025").valid());
    EXPECT_FALSE(base::Date::parse("").valid());
    EXPECT_LT((base::Date{2025, 12, 31}), (base::Date{2026, 1, 1}));
}

}  // namespace

namespace {

TEST(Text, Utf8CharactersNotBytes)
{
    EXPECT_EQ(base::utf8Length("Ré"), 2u);
    EXPECT_EQ(base::utf8Left("Réé", 2), "Ré");
    EXPECT_EQ(base::utf8Chars("a\xE2\x82\xAC"), (std::vector<std::string>{"a", "\xE2\x82\xAC"}));
}

}  // namespace
