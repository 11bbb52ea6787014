/*
 * Drives the result-entry screen through the fixture's simulated user and checks what each answer
 * to the save, quit and enter-more-data questions shows, enables and writes. Each test opens the
 * screen, lays grid rows and then answers questions in order, so a click is only valid once the
 * frame it belongs to has been seen. File writes are read back through tp, and an empty string
 * means nothing was written.
 */
#include "ResultsFixture.h"

namespace test {
namespace {

// While the save question is shown, Save and Lab Test are disabled. Answering No hides the
// question and leaves the typed 11 in the grid at row 0, column 3.
TEST_F(ResultsTest, SaveAsksAndNoLeavesTheResultsInTheGrid)
{
    open();
    layRows({"WT", "DO"});
    rl::frmDataEntry& e = entry();
    enter("11");
    user().click(e.cmdSave);
    EXPECT_TRUE(e.frameConfirmSave.seen());
    EXPECT_FALSE(e.cmdSave.enabled());
    EXPECT_FALSE(e.cmdLabTest.enabled());
    user().click(e.cmdSaveNo);
    EXPECT_FALSE(e.frameConfirmSave.visible());
    EXPECT_TRUE(e.cmdSave.enabled());
    EXPECT_EQ(e.MSFlexresult.textMatrix(0, 3), "11");

    save();
    EXPECT_TRUE(e.frameEnterMoreData.seen());
    EXPECT_FALSE(e.frameConfirmSave.visible());
    EXPECT_FALSE(e.MSFlexresult.visible());
    EXPECT_FALSE(e.busy());
}

// With no output file name, the save fails: a message is shown and the save question stays. After
// OK and a name, cmdTempSave saves again.
TEST_F(ResultsTest, ASaveThatCannotBeWrittenKeepsTheQuestion)
{
    open();
    layRows({"WT"});
    rl::frmDataEntry& e = entry();
    enter("11");
    // No output file at all.
    program().frmLogon().txtNewFile.setText("");
    save();
    EXPECT_TRUE(e.frameMessage.seen());
    EXPECT_TRUE(e.frameConfirmSave.seen());
    EXPECT_FALSE(e.frameEnterMoreData.visible());
    user().click(e.cmdMessageOK);
    program().frmLogon().txtNewFile.setText("spring.txt");
    user().click(e.cmdTempSave);
    EXPECT_TRUE(e.frameEnterMoreData.seen()) << "a retry goes on";
}

// END is written only on the final Yes. Sure No goes back to the enter-more-data question, and
// after quitting the logon screen returns with no file name chosen.
TEST_F(ResultsTest, EndIsWrittenOnceWhenTheQuitIsConfirmed)
{
    open();
    layRows({"WT"});
    rl::frmDataEntry& e = entry();
    save();
    user().click(e.cmdEnterMoreDataNo);
    EXPECT_TRUE(e.frameConfirm.seen());
    user().click(e.cmdSureNo);
    EXPECT_TRUE(e.frameEnterMoreData.seen());
    user().click(e.cmdEnterMoreDataNo);
    EXPECT_EQ(tp->file(output()), "") << "No answers write nothing";
    user().click(e.cmdSureYes);
    EXPECT_EQ(tp->file(output()), "END\r\n");
    EXPECT_FALSE(e.visible());
    EXPECT_TRUE(program().frmLogon().visible());
    EXPECT_EQ(program().frmLogon().txtNewFile.text(), "") << "the next file is chosen anew";
    EXPECT_FALSE(start().mnuQuit.enabled());
}

// With a picked file, END goes there and output() stays empty. The kav option writes no END line
// at all.
TEST_F(ResultsTest, EndGoesToThePickedFileAndNeverToAKavFile)
{
    open();
    rl::frmLogon& logon = program().frmLogon();
    logon.lblSelectedFile.setCaption("older.txt");
    program().work().output.picked = "older.txt";
    // Picked from the list of files: it is there.
    writeBytes(tp->path("c:\\reedlark\\batchfile\\older.txt"), "");
    layRows({"WT"});
    save();
    user().click(entry().cmdEnterMoreDataNo);
    user().click(entry().cmdSureYes);
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\older.txt"), "END\r\n");
    EXPECT_EQ(tp->file(output()), "");

    open({.kav = true});
    layRows({"WT"});
    save();
    user().click(entry().cmdEnterMoreDataNo);
    user().click(entry().cmdSureYes);
    EXPECT_EQ(tp->file(output()), "");
    EXPECT_TRUE(program().frmLogon().visible());
}

// Removing the batch folder makes the END write fail, so the message appears over the still-open
// quit question.
TEST_F(ResultsTest, AnEndThatCannotBeWrittenKeepsTheQuitQuestion)
{
    open();
    layRows({"WT"});
    save();
    user().click(entry().cmdEnterMoreDataNo);
    std::filesystem::remove_all(tp->path("c:\\reedlark\\batchfile"));
    user().click(entry().cmdSureYes);
    EXPECT_TRUE(entry().frameMessage.seen());
    EXPECT_TRUE(entry().frameConfirm.seen());
    EXPECT_TRUE(entry().visible());
}

// Quit No keeps the program running. Quit Yes ends it with the typed result unsaved and no END
// line written.
TEST_F(ResultsTest, QuitEndsTheProgramWithoutAnEndLine)
{
    open();
    layRows({"WT"});
    enter("11");
    user().openMenu(entry().mnuQuit);
    user().click(entry().cmdQuitNo);
    EXPECT_FALSE(program().ended());
    user().openMenu(entry().mnuQuit);
    user().click(entry().cmdQuitYes);
    EXPECT_TRUE(program().ended());
    EXPECT_EQ(tp->file(output()), "");
}

}  // namespace
}  // namespace test
