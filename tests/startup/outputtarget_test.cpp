/*
 * Checks, over a table of step sequences, that the work's output target follows the logon screen's
 * file fields: the picked file, the created file and the path derived from them. SetUp logs on and
 * writes two files into the batch folder. spring.txt is there to be picked from the list, and the
 * empty taken.txt gives a new file a name to collide with. take replays one Step per call. The
 * parameterized test runs a case's steps in order and compares the work against both the case and
 * the screen.
 */
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "reset/ResetAllScreens.h"

namespace test {
namespace {

enum class Step { NewFile, PickFile, TakenNameReplaced, EndOfFile };

struct Case {
    const char* what;
    std::vector<Step> steps;
    const char *picked, *created, *path;
};

// The start-up screen's picked file and new file are the work's output target after every step
// that changes them, so the writers append where the screen shows.
class OutputTarget : public StartupFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        startConnected();
        writeBytes(tp.path("c:\\reedlark\\batchfile\\spring.txt"), "Organization ID,REEDBAY,\r\n");
        writeBytes(tp.path("c:\\reedlark\\batchfile\\taken.txt"), "");
    }

    void take(Step step)
    {
        switch (step) {
            case Step::NewFile:
                newFile(logon().mnuNewBatch, "june");
                break;
            case Step::PickFile:
                user.openMenu(logon().mnuBatch);
                user.pick(logon().fileListExisting, "spring.txt");
                break;
            case Step::TakenNameReplaced:
                newFile(logon().mnuNewBatch, "taken");
                // Typing a name that already exists asks whether to replace it. Yes puts the name
                // in both the picked and the created field, as the case table expects.
                user.click(logon().cmdReplaceYes);
                break;
            case Step::EndOfFile:
                // The end-of-file reset in its QR variant, which must leave both fields and the
                // path empty.
                rl::ResetAllScreens(tp.program, rl::ResetVariant::QR);
                break;
        }
    }
};

// Each case gives the expected picked name, created name and full path. A later NewFile clears an
// earlier pick, and the path is empty once both names are.
const Case kCases[] = {
    {"a new batch file", {Step::NewFile}, "", "june.txt", "c:\\reedlark\\batchfile\\june.txt"},
    {"a file picked from the list",
     {Step::PickFile},
     "spring.txt",
     "",
     "c:\\reedlark\\batchfile\\spring.txt"},
    {"a pick, then a new file",
     {Step::PickFile, Step::NewFile},
     "",
     "june.txt",
     "c:\\reedlark\\batchfile\\june.txt"},
    {"a taken name, shown for replacing",
     {Step::TakenNameReplaced},
     "taken.txt",
     "taken.txt",
     "c:\\reedlark\\batchfile\\taken.txt"},
    {"a pick, then the end of the file", {Step::PickFile, Step::EndOfFile}, "", "", ""},
    {"a new file, then the end of the file", {Step::NewFile, Step::EndOfFile}, "", "", ""},
};

TEST_P(OutputTarget, TheWorkFollowsTheScreensFileSteps)
{
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    for (Step step : c.steps)
        take(step);
    const rl::work::Work& w = tp.program.work();
    EXPECT_EQ(w.output.picked, c.picked);
    EXPECT_EQ(w.output.created, c.created);
    EXPECT_EQ(w.output.picked, logon().lblSelectedFile.caption());
    EXPECT_EQ(w.output.created, logon().txtNewFile.text());
    EXPECT_EQ(rl::work::outputPath(w), c.path);
}

INSTANTIATE_TEST_SUITE_P(Steps, OutputTarget, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace test
