#include "ActivityFixture.h"

namespace test {

namespace {

// The activity screen draws what it shows of the file from the document each time it is shown.
using DrawnFromDocumentTest = ActivityTest;

struct KavNoteCase {
    const char* name;
    bool batch, kav;
    rl::work::Mode mode;
    bool noteShown;
};

}  // namespace

TEST_F(DrawnFromDocumentTest, TheKavNoteFollowsTheFormatOfConnectedWork)
{
    using rl::work::Mode;
    const KavNoteCase cases[] = {
        {"batch", true, false, Mode::Connected, false},
        {"KAV", false, true, Mode::Connected, true},
        {"batch on the way from KAV", true, true, Mode::Connected, true},
        {"stand-alone KAV", false, true, Mode::StandAlone, false},
        {"no format", false, false, Mode::Connected, false},
    };
    // Each case after the one before: the note is drawn afresh, never left from the last file.
    for (const KavNoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        rl::work::Work& work = program().work();
        work.mode = c.mode;
        work.format.batch = c.batch;
        work.format.kav = c.kav;
        act().hide();
        act().show();
        EXPECT_EQ(act().frameKav.visible(), c.noteShown);
    }
}

}  // namespace test
