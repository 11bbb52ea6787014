#include "StandAloneFixture.h"

namespace test {
namespace {

// The set-up's new file and picked file, and the start-up screen's copy of the new file, are
// the work's output targets after the set-up's file steps.
TEST_F(StandAloneFixture, TheWorkFollowsTheSetUpsFileSteps)
{
    struct Case {
        const char* what;
        bool open, kav;
        const char *created, *picked, *path;
    } cases[] = {
        {"a new batch file", false, false, "fieldday.txt", "",
         "c:\\reedlark\\batchfile\\fieldday.txt"},
        {"a new KAV file", false, true, "fieldday.txt", "", "c:\\reedlark\\kav\\fieldday.txt"},
        {"a file looked at", true, false, "", "small.txt", "c:\\reedlark\\batchfile\\small.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        writeLists();
        write("c:\\reedlark\\batchfile\\small.txt", "END\r\n");
        openStandAlone();
        if (c.open) {
            user().openMenu(sa().mnuOpenResults);
            user().pick(sa().fileListExisting, "small.txt");
        } else {
            newFile("fieldday", c.kav);
        }
        const rl::work::Work& w = tp().program.work();
        EXPECT_EQ(w.standAloneOutput.created, sa().txtNewFile.text());
        EXPECT_EQ(w.standAloneOutput.picked, c.picked);
        EXPECT_EQ(w.standAloneOutput.picked, sa().lblSelectedFile.caption());
        EXPECT_EQ(w.output.created, c.created);
        EXPECT_EQ(w.output.created, logon().txtNewFile.text());
        EXPECT_EQ(rl::work::outputPath(w), c.path);
    }
}

}  // namespace
}  // namespace test
