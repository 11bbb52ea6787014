// Which database IDs name a file: only those the lists, read back from Windows-1252 files,
// show as they are, so that stand-alone work finds the file under the name it shows.
#include <gtest/gtest.h>

#include "common/ReferenceListFormat.h"

namespace {

TEST(ReferenceNames, AnIdNamesAFileOnlyWhereTheListsShowItAsItIs)
{
    struct Case {
        const char* id;
        bool names;
    } cases[] = {
        {"RIVMON", true},       {"Caf\xC3\xA9", true}, {"RIV\xCE\xA9", false}, {"RIV\x81", false},
        {"RIV\xC2\x90", false}, {"../AB", false},      {"RIV?", false},        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rl::reflist::plainName(c.id), c.names) << c.id;
}

}  // namespace
