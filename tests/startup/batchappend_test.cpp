/*
 * Unit tests of two startup helpers: retireEndMarks, which rewrites end-mark lines in a batch
 * file's lines, and readExistingTripHeader, which reads the organization, trip ID and trip number
 * from the first three lines or refuses the file with a reason.
 */
#include <gtest/gtest.h>

#include "startup/BatchAppend.h"

namespace {

using Lines = std::vector<std::string>;

TEST(BatchAppend, EndMarksOfAnySpacingBecomeTheBareMark)
{
    // Rewritten to "# END": a bare END, a padded END and "# END " with a trailing blank. Kept: " #
    // END" with two inner blanks, lower-case end, and lines that merely begin with END.
    const Lines in = {"Organization ID,RIVERBRD,",
                      "END",
                      "  END  ",
                      "# END ",
                      " #  END",
                      "end",
                      "ENDING,",
                      "Result,12,",
                      "END OF DAY"};
    const Lines out = {"Organization ID,RIVERBRD,",
                       "# END",
                       "# END",
                       "# END",
                       " #  END",
                       "end",
                       "ENDING,",
                       "Result,12,",
                       "END OF DAY"};
    EXPECT_EQ(rl::retireEndMarks(in), out);
}

TEST(BatchAppend, HeaderValuesAreCutFromTheirColumns)
{
    // The organization is upper-cased, the trip ID keeps its case, and the number is trimmed ("#
    // 77  " gives "77"); a fourth line does not disturb the read.
    struct Case {
        Lines lines;
        std::string org, trip, number;
    } cases[] = {
        {{"Organization ID,riverbrd,", "Trip ID,T2026-07,", "#1042"},
         "RIVERBRD",
         "T2026-07",
         "1042"},
        // A 15-character trip ID is read whole: its comma falls outside the cut.
        {{"Organization ID,LAKES,", "Trip ID,ABCDEFGHIJKLMNO,", "#  77  "},
         "LAKES",
         "ABCDEFGHIJKLMNO",
         "77"},
        {{"Organization ID,RB,", "Trip ID,Mixed Case,", "#5", "Station ID,S1,"},
         "RB",
         "Mixed Case",
         "5"},
    };
    for (const Case& c : cases) {
        auto h = rl::readExistingTripHeader(c.lines);
        ASSERT_TRUE(h) << c.lines[1];
        EXPECT_EQ(h->organization, c.org);
        EXPECT_EQ(h->tripId, c.trip);
        EXPECT_EQ(h->tripNumber, c.number);
    }
}

TEST(BatchAppend, FilesNotBegunForAnExistingTripAreRefused)
{
    // Refused: no lines, no number line, a new trip (*ADD), a first line that is not the
    // organization, a bare "#", and an empty organization. Each refusal must also fill why.
    const Lines refused[] = {
        {},
        {"Organization ID,RB,", "Trip ID,T1,"},
        {"Organization ID,RB,", "Trip ID,NEWTRIP,*ADD,", "Trip Start Date,07-01-2026,"},
        {"Station ID,S1,", "Trip ID,T1,", "#5"},
        {"Organization ID,RB,", "Trip ID,T1,", "#"},
        {"Organization ID,,", "Trip ID,T1,", "#5"},
    };
    for (const Lines& lines : refused) {
        std::string why;
        EXPECT_FALSE(rl::readExistingTripHeader(lines, &why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
