/*
 * Pins down the rl::work rules with table-driven cases: how the Format boxes read to each rule,
 * when stand-alone batch work holds, how an organization id is trimmed, upper-cased and padded,
 * and which batch, KAV and logger files a Work names. Each row sets only the fields it needs on a
 * fresh value, then compares each free function or Organization accessor with its expected column.
 * No check depends on another's state, so the tests need no order.
 */
#include <gtest/gtest.h>

#include "work/Work.h"

namespace {

using rl::work::Format;

// Each rule over the boxes as the steps leave them. The rules differ on purpose: a file with no
// box set is a batch file to the writers and no KAV file to the start-up screen, and a KAV
// save without the KAV box (the stand-alone set-up on its way) is KAV only to the writers.
TEST(WorkFormat, EachRuleReadsTheBoxesItsOwnWay)
{
    // One row per box combination; the five bools are the expected results of the five rules, in
    // the order they are checked below. When batch and a KAV box are both set, batch wins for
    // kavFile and writesKav, and batchOnly turns false, as the last two rows show.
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
    // SCOPED_TRACE labels any failure with the row's name, since the five checks otherwise look
    // alike from row to row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rl::work::batchChosen(c.format), c.batchChosen);
        EXPECT_EQ(rl::work::kavChosen(c.format), c.kavChosen);
        EXPECT_EQ(rl::work::kavFile(c.format), c.kavFile);
        EXPECT_EQ(rl::work::writesKav(c.format), c.writesKav);
        EXPECT_EQ(rl::work::batchOnly(c.format), c.batchOnly);
    }
}

// standAlone follows the mode alone, while standAloneBatch also needs the batch box: a stand-alone
// KAV format, or an empty one, gives false.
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
        // A fresh Work for each row, so only mode and format differ from the defaults.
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
        // Built from the raw pick: "  reedbay" trims and upper-cases to the id "REEDBAY", and the
        // column form pads it with spaces to eight characters, "REEDBAY ". An id longer than
        // eight, such as "LONGERID9", is kept whole.
        const rl::work::Organization org(c.picked);
        EXPECT_EQ(org.id(), c.id) << c.picked;
        EXPECT_EQ(org.column(), c.column) << c.picked;
        // picked() is true exactly when the trimmed id is not empty, so the empty row reads as no
        // pick even though its column is eight spaces.
        EXPECT_EQ(org.picked(), *c.id != '\0') << c.picked;
        EXPECT_EQ(org.asPicked(), c.picked) << "the logger header keeps it so";
    }
}

// Which file the writers append to and which the logger file is, for each way the screens can
// name them. The stand-alone set-up's names stand in only where the start-up screen's are not
// held, field by field: a pick of the set-up comes before the start-up screen's new file.
TEST(WorkOutputTarget, EachWriterFindsItsFile)
{
    using rl::work::Mode;
    // start holds the start-up screen's names and standAlone the set-up's; path and logger are the
    // expected full paths, where an empty string means no file.
    struct Case {
        const char* what;
        Mode mode;
        Format format;
        rl::work::OutputTarget start, standAlone;
        const char *path, *logger;
        bool appendsToLogger;
    } cases[] = {
        {"a new batch file",
         Mode::Connected,
         {.batch = true},
         {.created = "new.txt"},
         {},
         "c:\\reedlark\\batchfile\\new.txt",
         "c:\\reedlark\\loggerfile\\new.txt",
         false},
        {"a picked file before the new one",
         Mode::Connected,
         {.batch = true},
         {.picked = "old.txt", .created = "new.txt"},
         {},
         "c:\\reedlark\\batchfile\\old.txt",
         "c:\\reedlark\\loggerfile\\old.txt",
         true},
        {"a blank pick is none",
         Mode::Connected,
         {.kav = true, .saveKav = true},
         {.picked = " ", .created = "new.txt"},
         {},
         "c:\\reedlark\\kav\\new.txt",
         "c:\\reedlark\\loggerfile\\new.txt",
         false},
        {"connected work ignores the set-up's names",
         Mode::Connected,
         {.batch = true},
         {},
         {.picked = "sa-old.txt", .created = "sa.txt"},
         "",
         "",
         false},
        {"no format chosen writes batch",
         Mode::Connected,
         {},
         {.created = "new.txt"},
         {},
         "c:\\reedlark\\batchfile\\new.txt",
         "c:\\reedlark\\loggerfile\\new.txt",
         false},
        {"the save box alone writes KAV",
         Mode::Connected,
         {.saveKav = true},
         {.created = "new.txt"},
         {},
         "c:\\reedlark\\kav\\new.txt",
         "c:\\reedlark\\loggerfile\\new.txt",
         false},
        {"stand-alone, the set-up's pick",
         Mode::StandAlone,
         {.batch = true},
         {},
         {.picked = "sa-old.txt"},
         "c:\\reedlark\\batchfile\\sa-old.txt",
         "",
         false},
        {"stand-alone, the set-up's new KAV file",
         Mode::StandAlone,
         {.kav = true, .saveKav = true},
         {},
         {.created = "sa.txt"},
         "c:\\reedlark\\kav\\sa.txt",
         "",
         false},
        {"stand-alone, the set-up's pick before the start-up screen's new file",
         Mode::StandAlone,
         {.batch = true},
         {.created = "start.txt"},
         {.picked = "sa-old.txt", .created = "sa.txt"},
         "c:\\reedlark\\batchfile\\sa-old.txt",
         "c:\\reedlark\\loggerfile\\start.txt",
         false},
        {"stand-alone, the start-up screen's pick first",
         Mode::StandAlone,
         {.batch = true},
         {.picked = "start-old.txt"},
         {.picked = "sa-old.txt"},
         "c:\\reedlark\\batchfile\\start-old.txt",
         "c:\\reedlark\\loggerfile\\start-old.txt",
         true},
        {"stand-alone, a blank new file is none",
         Mode::StandAlone,
         {.batch = true},
         {.created = " "},
         {},
         "",
         "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rl::work::Work w;
        w.mode = c.mode;
        w.format = c.format;
        w.output = c.start;
        w.standAloneOutput = c.standAlone;
        // The folder follows the format as the writers read it: batchfile for batch or no box at
        // all, kav for a KAV format or the save box alone. A blank name such as " " counts as
        // absent.
        EXPECT_EQ(rl::work::outputPath(w), c.path);
        // The logger file comes only from the start-up screen's names and sits in loggerfile, so a
        // row with only set-up names expects an empty logger path.
        EXPECT_EQ(rl::work::loggerPath(w), c.logger);
        // Only rows whose file is the start-up screen's own pick expect appending; a new file or
        // the set-up's pick gives false.
        EXPECT_EQ(rl::work::appendsToPickedLogger(w), c.appendsToLogger);
    }
}

}  // namespace
