#include <gtest/gtest.h>

#include "work/Work.h"

namespace {

using rl::work::Format;

// Each rule over the boxes as the steps leave them. The rules differ on purpose: a file with no
// box set is a batch file to the writers and no KAV file to the start-up screen, and a KAV
// save without the KAV box (the stand-alone set-up on its way) is KAV only to the writers.
TEST(WorkFormat, EachRuleReadsTheBoxesItsOwnWay)
{
    struct Case {
        const char* what;
        Format format;
        bool batchChosen, kavChosen, kavFile, writesKav, batchOnly;
    } cases[] = {
        {"nothing chosen", {}, false, false, false, false, false},
        {"batch", {.batch = true}, true, false, false, false, true},
        {"KAV", {.kav = true, .saveKav = true}, false, true, true, true, false},
        {"KAV box alone", {.kav = true}, false, true, true, true, false},
        {"save box alone", {.saveKav = true}, false, false, false, true, false},
        {"batch while KAV is cleared",
         {.batch = true, .kav = true},
         true,
         true,
         false,
         false,
         false},
        {"batch with a save box left",
         {.batch = true, .saveKav = true},
         true,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rl::work::batchChosen(c.format), c.batchChosen);
        EXPECT_EQ(rl::work::kavChosen(c.format), c.kavChosen);
        EXPECT_EQ(rl::work::kavFile(c.format), c.kavFile);
        EXPECT_EQ(rl::work::writesKav(c.format), c.writesKav);
        EXPECT_EQ(rl::work::batchOnly(c.format), c.batchOnly);
    }
}

TEST(WorkMode, StandAloneBatchNeedsBothTheModeAndTheBatchBox)
{
    struct Case {
        rl::work::Mode mode;
        Format format;
        bool standAlone, standAloneBatch;
    } cases[] = {
        {rl::work::Mode::Connected, {.batch = true}, false, false},
        {rl::work::Mode::StandAlone, {.batch = true}, true, true},
        {rl::work::Mode::StandAlone, {.kav = true, .saveKav = true}, true, false},
        {rl::work::Mode::StandAlone, {}, true, false},
    };
    for (const Case& c : cases) {
        rl::work::Work w;
        w.mode = c.mode;
        w.format = c.format;
        EXPECT_EQ(rl::work::standAlone(w), c.standAlone);
        EXPECT_EQ(rl::work::standAloneBatch(w), c.standAloneBatch);
    }
}

TEST(WorkOrganization, TrimmedAndUpperCasedOnceWithItsColumnForm)
{
    struct Case {
        const char* picked;
        const char* id;
        const char* column;
    } cases[] = {
        {"REEDBAY ", "REEDBAY", "REEDBAY "},   // as the CHAR(8) column gives it
        {"  reedbay", "REEDBAY", "REEDBAY "},  // a stand-alone list line
        {"RB", "RB", "RB      "},
        {"LONGERID9", "LONGERID9", "LONGERID9"},  // never cut
        {"", "", "        "},
    };
    for (const Case& c : cases) {
        const rl::work::Organization org(c.picked);
        EXPECT_EQ(org.id(), c.id) << c.picked;
        EXPECT_EQ(org.column(), c.column) << c.picked;
        EXPECT_EQ(org.picked(), *c.id != '\0') << c.picked;
    }
}

}  // namespace
