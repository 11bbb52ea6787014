/*
 * Unit tests of the plain rl::reflist and rl::taxa functions: fields written at fixed columns and
 * cut back out, a category value read back, an organization's folder and its checks, and
 * subject-taxon lines written and read. Most tests are tables of inputs with the output each must
 * give.
 */
#include <gtest/gtest.h>

#include "common/ReferenceListFormat.h"
#include "common/SubjectTaxonList.h"

namespace {

using Lines = std::vector<std::string>;
using rl::reflist::Field;

TEST(FixedColumnLine, FieldsStartAtTheirColumnsAndWrapWhenTooLong)
{
    struct Case {
        std::vector<Field> fields;
        Lines lines;
    } cases[] = {
        {{{1, "ABC"}, {10, "Doe,Jane"}}, {"ABC      Doe,Jane"}},
        // A field that fills its room exactly is followed by no blank.
        {{{1, "NINECHARS"}, {10, "x"}}, {"NINECHARSx"}},
        // One character more moves the next field to its column on a new line.
        {{{1, "TENCHARSXX"}, {10, "x"}, {20, "y"}}, {"TENCHARSXX", "         x         y"}},
        {{{1, ""}, {5, "x"}}, {"    x"}},
        // Columns count characters, not bytes.
        {{{1, "Bärlauch"}, {10, "x"}}, {"Bärlauch x"}},
    };
    // Columns are one-based: a field at column 10 follows nine characters of room, so "ABC" gets
    // six blanks after it.
    for (const Case& c : cases)
        EXPECT_EQ(rl::reflist::fixedColumnLines(c.fields), c.lines) << c.lines.front();
    // A missing value is written as the word Null; with true, " 12 " comes back without its
    // blanks.
    EXPECT_EQ(rl::reflist::valueText(std::nullopt), "Null");
    EXPECT_EQ(rl::reflist::valueText(std::string(" 12 "), true), "12");
}

TEST(FixedColumnLine, ReadersCutWithinTheLine)
{
    const std::string line = "ABC      Doe,Jane";
    // Reads from the start column up to the end column, not including it, trimmed; an end past the
    // line stops at the line's end, so "short" from 3 gives "ort".
    EXPECT_EQ(rl::reflist::field(line, 1, 10), "ABC");
    EXPECT_EQ(rl::reflist::field(line, 10), "Doe,Jane");
    EXPECT_EQ(rl::reflist::field(line, 40, 80), "");
    EXPECT_EQ(rl::reflist::field("short", 3, 100), "ort");
    // One-based start and a length in characters: from 2, three characters of "Bärlauch" are
    // "ärl".
    EXPECT_EQ(rl::reflist::cut("Bärlauch x", 2, 3), "ärl");
    EXPECT_EQ(rl::reflist::cut("", 0), "");
}

// A category read back: what the export wrote for an empty value counts as empty.
TEST(FixedColumnLine, ACategoryWrittenAsNullReadsEmpty)
{
    // Only "Null" itself, once trimmed, reads as empty; "null" and "Nullah" stay as they are.
    for (const auto& [text, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Null", ""},
                                                                    {"  Null   ", ""},
                                                                    {"", ""},
                                                                    {" Water ", "Water"},
                                                                    {"null", "null"},
                                                                    {"Nullah", "Nullah"}})
        EXPECT_EQ(rl::reflist::categoryValue(text), value) << text;
}

TEST(OrganizationFolder, IsTheTrimmedUpperCaseIdAndOnlyAPlainName)
{
    // The ID is trimmed, upper-cased and put under the import folder.
    EXPECT_EQ(rl::reflist::organizationFolder(" lowco  "), "c:\\reedlark\\import\\LOWCO");
    // Each is refused with a message: a parent reference, either slash, a drive colon, a tab, or
    // blanks alone.
    for (const char* bad : {"..", "A/B", "A\\B", "C:X", "A\tB", "   "})
        EXPECT_NE(rl::reflist::organizationFolderProblem(bad), "") << bad;
    EXPECT_EQ(rl::reflist::organizationFolderProblem("21NC01  "), "");
}

TEST(SubjectTaxonFile, ReadingRule)
{
    struct Case {
        Lines lines;
        Lines entries;
    } cases[] = {
        {{"Salmo trutta"}, {"Salmo trutta"}},
        {{"\"Perca fluviatilis, juvenile\""}, {"Perca fluviatilis, juvenile"}},
        {{"Esox lucius, Rutilus rutilus"}, {"Esox lucius", "Rutilus rutilus"}},
        {{"   Anguilla anguilla  "}, {"Anguilla anguilla"}},
        {{"\" Padded \""}, {" Padded "}},
        {{""}, {""}},
        {{"B", "A", "B"}, {"B", "A", "B"}},
    };
    // An unquoted line splits at commas and each part is trimmed; a quoted line is one entry,
    // blanks inside the quotes kept; order and repeats stay.
    for (const Case& c : cases)
        EXPECT_EQ(rl::taxa::readSubjectTaxa(c.lines), c.entries) << c.lines.front();
}

TEST(SubjectTaxonFile, EveryNameIsReadBackWhole)
{
    for (const std::string name :
         {"Salmo trutta", "Gammarus, juvenile", " leading", "trailing ", "O'Brien's shrimp", ""}) {
        // Writing each name and reading it back gives it whole, blanks and commas included; a
        // plain name is written unquoted.
        const Lines back = rl::taxa::readSubjectTaxa({rl::taxa::subjectTaxonLine(name)});
        EXPECT_EQ(back, Lines{name}) << name;
    }
    EXPECT_EQ(rl::taxa::subjectTaxonLine("Salmo trutta"), "Salmo trutta");
}

}  // namespace
