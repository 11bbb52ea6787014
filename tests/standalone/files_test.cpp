/*
 * Tests the stand-alone screen's file steps: choosing the batch or KAV format, making a new
 * results file in that format's folder, refusing taken or non-plain names, rereading the
 * organization list on Accept, and previewing and deleting existing batch files, including files
 * removed from disk while the screen is open. Each test begins from SetUp; a loop that needs a
 * fresh start calls restart() and then SetUp() again. The expectations check both widget state and
 * the files on disk.
 */
#include "StandAloneFixture.h"

namespace {

using test::Lines;

// The lists are written before the screen opens because the start tests show the files menu
// depends on the organization list found at that moment.
class StandAloneFiles : public test::StandAloneFixture {
protected:
    void SetUp() override
    {
        writeLists();
        openStandAlone();
    }
};

// The format boxes are exclusive; "Next =>" hands the format to the start screen's flags.
TEST_F(StandAloneFiles, TheFormatBoxesSetTheFlagsEveryWriterReads)
{
    // kav picks which box is ticked last; batch, kavFlag and saveKav are the Format flags expected
    // after "Next =>"; folder is the path expected for the batch file list.
    struct Case {
        bool kav;
        bool batch, kavFlag, saveKav;
        const char* fileType;
        const char* folder;
    };
    // Batch ticked last gives batch=true and the batchfile folder. KAV ticked last gives both kav
    // and saveKav true and the kav folder.
    for (const Case& c :
         {Case{false, true, false, false, "HALVEN Batch", "c:\\reedlark\\batchfile"},
          Case{true, false, true, true, "KAV", "c:\\reedlark\\kav"}}) {
        SCOPED_TRACE(c.fileType);
        // Without restarting, the second case would start from the first case's ticked box.
        restart();
        SetUp();
        user().openMenu(sa().mnuResults);
        EXPECT_FALSE(sa().cmdOptionNext.enabled());
        // The other box first: the last one ticked wins.
        user().click(c.kav ? sa().chkBatch : sa().chkSaveKAV);
        user().click(c.kav ? sa().chkSaveKAV : sa().chkBatch);
        EXPECT_EQ(sa().chkBatch.value(), c.kav ? 0 : 1);
        EXPECT_EQ(sa().chkSaveKAV.value(), c.kav ? 1 : 0);
        EXPECT_TRUE(sa().cmdOptionNext.enabled());
        EXPECT_EQ(fileInfo().lblFileType.caption(), c.fileType);
        user().click(sa().cmdOptionNext);
        // Reading the work's format after the click shows that "Next =>" copied the choice.
        const rl::work::Format& format = tp().program.work().format;
        EXPECT_EQ(format.batch, c.batch);
        EXPECT_EQ(format.kav, c.kavFlag);
        EXPECT_EQ(format.saveKav, c.saveKav);
        EXPECT_EQ(sa().fileListBatch.path(), c.folder);
        EXPECT_FALSE(sa().FrameChoice.visible());
        EXPECT_TRUE(sa().frameFiles.seen());
        EXPECT_TRUE(sa().txtNewFile.hasFocus());
    }
    // Unticking the only box closes "Next =>" again.
    restart();
    SetUp();
    user().openMenu(sa().mnuResults);
    // Two clicks toggle the box back to 0, leaving no format chosen.
    user().click(sa().chkBatch);
    user().click(sa().chkBatch);
    EXPECT_FALSE(sa().cmdOptionNext.enabled());
}

// Accept makes the file empty in its format's folder and goes on to the organization.
TEST_F(StandAloneFiles, AcceptMakesTheFileInItsFormatsFolder)
{
    struct Case {
        bool kav;
        const char* typed;
        const char* path;
    };
    // The third case shows ".txt" is appended even when the typed name already ends in it, so
    // "twice.txt" becomes "twice.txt.txt".
    for (const Case& c : {Case{false, "spring", "c:\\reedlark\\batchfile\\spring.txt"},
                          Case{true, "spring", "c:\\reedlark\\kav\\spring.txt"},
                          Case{false, "twice.txt", "c:\\reedlark\\batchfile\\twice.txt.txt"}}) {
        SCOPED_TRACE(c.path);
        newFile(c.typed, c.kav);
        EXPECT_TRUE(tp().platform.files().exists(c.path));
        EXPECT_EQ(tp().file(c.path), "");
        EXPECT_EQ(sa().txtNewFile.text(), std::string(c.typed) + ".txt");
        EXPECT_EQ(logon().txtNewFile.text(), sa().txtNewFile.text());
        // The label keeps the name as typed, without the added extension.
        EXPECT_EQ(fileInfo().lblFileName.caption(), c.typed);
        EXPECT_FALSE(sa().FrameChoice.visible());
        EXPECT_FALSE(sa().frameFiles.visible());
        EXPECT_TRUE(sa().frameStart.seen());
        EXPECT_EQ(sa().lstOrganization.items(), (Lines{"FENWATCH", "REEDBAY"}));
        EXPECT_EQ(tp().program.document().answers.moreData, rl::work::Answer::Unanswered);
    }
}

// A name taken in the format's folder, in any letter case, is refused and the file is left
// whole; a batch file of the same name does not block a KAV file.
TEST_F(StandAloneFiles, ANameTakenInTheFolderIsRefusedAndTheFileKept)
{
    // The existing file has content and mixed case, so the checks below show that it is compared
    // without regard to case and is neither overwritten nor duplicated.
    write("c:\\reedlark\\batchfile\\Data.txt", "Organization ID,REEDBAY,\r\n");
    for (const char* typed : {"Data", "data", "DATA"}) {
        SCOPED_TRACE(typed);
        newFile(typed);
        EXPECT_TRUE(sa().frameAccept.seen());
        EXPECT_EQ(sa().txtNewFile.text(), std::string(typed) + ".txt");
        EXPECT_FALSE(sa().frameStart.visible());
        EXPECT_EQ(tp().file("c:\\reedlark\\batchfile\\Data.txt"), "Organization ID,REEDBAY,\r\n");
        EXPECT_EQ(tp().platform.files().listFiles("c:\\reedlark\\batchfile"), Lines{"Data.txt"});
    }
    // The message stays until the name box is clicked; clicking empties it.
    user().click(sa().cmdAccept);
    EXPECT_EQ(sa().txtNewFile.text(), "DATA.txt.txt");
    EXPECT_TRUE(sa().frameAccept.seen());
    user().click(sa().txtNewFile);
    EXPECT_EQ(sa().txtNewFile.text(), "");
    EXPECT_FALSE(sa().frameAccept.visible());
    EXPECT_FALSE(sa().cmdAccept.visible());

    // The same name is accepted in the KAV folder because only the format's own folder is checked.
    newFile("data", true);
    EXPECT_FALSE(sa().frameAccept.visible());
    EXPECT_TRUE(tp().platform.files().exists("c:\\reedlark\\kav\\data.txt"));
}

// A name that would leave its folder or name a device makes no file.
TEST_F(StandAloneFiles, ANameThatIsNotAPlainFileNameMakesNothing)
{
    // The cases cover parent-folder steps, a forward slash, a device name and a drive colon.
    for (const char* typed : {"..\\..\\evil", "sub/x", "CON", "a:b"}) {
        SCOPED_TRACE(typed);
        newFile(typed);
        EXPECT_TRUE(sa().frameMessage.seen());
        // Unlike an accepted name, a refused name stays as typed, with no ".txt" added.
        EXPECT_EQ(sa().txtNewFile.text(), typed);
        EXPECT_TRUE(sa().frameFiles.seen());
        EXPECT_FALSE(sa().frameStart.visible());
        // Dismissing the message lets the next case start again from the files frame.
        user().click(sa().cmdMessageOK);
    }
    EXPECT_TRUE(tp().platform.files().listFiles("c:\\reedlark\\batchfile").empty());
    EXPECT_FALSE(tp().platform.files().exists("c:\\evil.txt"));
}

// Accept reads the organization list again; one that vanished gives an empty list.
TEST_F(StandAloneFiles, AcceptReadsTheOrganizationListAgain)
{
    write("c:\\reedlark\\import\\organization\\organization.txt", "NEWORG\r\n");
    newFile("one");
    EXPECT_EQ(sa().lstOrganization.items(), Lines{"NEWORG"});
    // Removing the list between two Accepts shows the second read finds nothing and clears the
    // list rather than keeping "NEWORG".
    std::filesystem::remove(tp().path("c:\\reedlark\\import\\organization\\organization.txt"));
    newFile("two");
    EXPECT_EQ(sa().lstOrganization.listCount(), 0);
    EXPECT_TRUE(sa().frameStart.seen());
}

// Open > Results lists batch files only; a pick shows every line, Delete removes it.
TEST_F(StandAloneFiles, ExistingBatchFilesArePreviewedAndDeleted)
{
    std::string big;
    // There are 2000 lines, so index 1999 must read "Result,2000,", which shows the CRLF is
    // stripped and no smaller cap cuts the preview.
    for (int i = 1; i <= 2000; ++i)
        big += "Result," + std::to_string(i) + ",\r\n";
    write("c:\\reedlark\\batchfile\\big.txt", big);
    write("c:\\reedlark\\batchfile\\small.txt", "END\r\n");
    // The KAV file is neither listed under Open > Results nor touched by the batch delete.
    write("c:\\reedlark\\kav\\kavfile.txt", "x\r\n");

    user().openMenu(sa().mnuOpenResults);
    EXPECT_TRUE(sa().openedExistingFiles());
    EXPECT_EQ(logon().chkStandAlone.value(), 1);
    EXPECT_TRUE(sa().fileListExisting.seen());
    EXPECT_FALSE(sa().fileListBatch.visible());
    EXPECT_FALSE(sa().txtNewFile.visible());
    EXPECT_TRUE(sa().lblSelectedFile.seen());
    EXPECT_EQ(sa().fileListExisting.items(), (Lines{"big.txt", "small.txt"}));

    user().pick(sa().fileListExisting, "big.txt");
    EXPECT_EQ(sa().lblSelectedFile.caption(), "big.txt");
    EXPECT_EQ(sa().lstFile.listCount(), 2000);
    EXPECT_EQ(sa().lstFile.list(1999), "Result,2000,");
    EXPECT_TRUE(sa().frameOptions.seen());
    EXPECT_TRUE(sa().cmdDelete.enabled());

    user().click(sa().cmdDelete);
    // No closes the confirmation and keeps the file; only Yes deletes it.
    user().click(sa().cmdNo);
    EXPECT_FALSE(sa().frameDelete.visible());
    EXPECT_TRUE(tp().platform.files().exists("c:\\reedlark\\batchfile\\big.txt"));

    user().click(sa().cmdDelete);
    user().click(sa().cmdYes);
    EXPECT_FALSE(tp().platform.files().exists("c:\\reedlark\\batchfile\\big.txt"));
    EXPECT_EQ(sa().fileListExisting.items(), Lines{"small.txt"});
    // A delete also clears the preview, the selected name and the options frame.
    EXPECT_EQ(sa().lstFile.listCount(), 0);
    EXPECT_EQ(sa().lblSelectedFile.caption(), "");
    EXPECT_FALSE(sa().frameOptions.visible());
    EXPECT_FALSE(sa().cmdDelete.enabled());
    EXPECT_TRUE(tp().platform.files().exists("c:\\reedlark\\kav\\kavfile.txt"));
}

// A file removed behind the screen's back: a message, and the lists show what is there.
TEST_F(StandAloneFiles, AFileThatVanishedIsToldNotShown)
{
    write("c:\\reedlark\\batchfile\\gone.txt", "END\r\n");
    write("c:\\reedlark\\batchfile\\left.txt", "END\r\n");
    user().openMenu(sa().mnuOpenResults);
    // The file is removed after the list is shown, so the list still offers it to pick.
    std::filesystem::remove(tp().path("c:\\reedlark\\batchfile\\gone.txt"));
    user().pick(sa().fileListExisting, "gone.txt");
    EXPECT_TRUE(sa().frameMessage.seen());
    EXPECT_EQ(sa().lstFile.listCount(), 0);
    EXPECT_EQ(sa().lblSelectedFile.caption(), "");
    EXPECT_FALSE(sa().frameOptions.visible());
    // A failed pick refreshes the list to what is actually on disk.
    EXPECT_EQ(sa().fileListExisting.items(), Lines{"left.txt"});
    user().click(sa().cmdMessageOK);

    user().pick(sa().fileListExisting, "left.txt");
    // A file picked and then removed before Delete also gives a message, and the list refreshes to
    // empty.
    std::filesystem::remove(tp().path("c:\\reedlark\\batchfile\\left.txt"));
    user().click(sa().cmdDelete);
    user().click(sa().cmdYes);
    EXPECT_TRUE(sa().frameMessage.seen());
    EXPECT_TRUE(sa().fileListExisting.items().empty());
    EXPECT_FALSE(sa().frameOptions.visible());
}

}  // namespace
