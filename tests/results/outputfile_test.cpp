/*
 * Checks currentOutputFile against the logon and stand-alone boxes. A picked file wins over a
 * created one, a blank caption counts as none, and the folder follows batch or KAV. Each mode
 * reads only its own screen's boxes.
 */
#include "records/OutputFile.h"
#include "ResultsFixture.h"

namespace test {
namespace {

TEST_F(ResultsTest, OneRuleNamesTheCurrentOutputFile)
{
    struct Case {
        bool standAlone, kav;
        const char *created, *picked, *standAloneCreated, *standAlonePicked, *want;
    };
    // In the third case the single-space pick falls back to the created name. The fourth,
    // connected, ignores the stand-alone boxes and yields an empty path. The last, stand-alone,
    // ignores a blank created name on the logon screen.
    const Case cases[] = {
        {false, false, "new.txt", "", "", "", "c:\\reedlark\\batchfile\\new.txt"},
        {false, false, "new.txt", "old.txt", "", "", "c:\\reedlark\\batchfile\\old.txt"},
        {false, true, "new.txt", " ", "", "", "c:\\reedlark\\kav\\new.txt"},
        {false, false, "", "", "sa.txt", "", ""},
        {true, false, "", "", "", "sa-old.txt", "c:\\reedlark\\batchfile\\sa-old.txt"},
        {true, true, "", "", "sa.txt", "", "c:\\reedlark\\kav\\sa.txt"},
        {true, false, " ", "", "", "", ""},
    };
    open();
    rl::frmLogon& logon = program().frmLogon();
    rl::frmStandAlone& sa = program().frmStandAlone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        logon.chkStandAlone.setValue(c.standAlone ? 1 : 0);
        // The batch and KAV boxes are set opposite to each other, so exactly one format is chosen.
        logon.chkBatch.setValue(c.kav ? 0 : 1);
        logon.chkKav.setValue(c.kav ? 1 : 0);
        logon.txtNewFile.setText(c.created);
        logon.lblSelectedFile.setCaption(c.picked);
        sa.txtNewFile.setText(c.standAloneCreated);
        sa.lblSelectedFile.setCaption(c.standAlonePicked);
        EXPECT_EQ(rl::records::currentOutputFile(program()), c.want);
    }
}

}  // namespace
}  // namespace test
