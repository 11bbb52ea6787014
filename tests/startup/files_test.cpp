/*
 * Tests the logon screen's existing-file menus: each kind lists its own folder, a picked file is
 * shown line by line, delete waits for Yes, and a new name that reuses a file replaces it.
 * ExistingFileKinds runs one test body per kind through pointers to frmLogon members, so batch,
 * KAV and logger files share the same checks. Every test starts logged on, and put and onDisk
 * reach the files through tp.path using the program's Windows-style names.
 */
#include <filesystem>

#include "StartupFixture.h"

namespace fs = std::filesystem;

namespace test {
namespace {

class ExistingFiles : public StartupFixture {
protected:
    void SetUp() override { startConnected(); }
    void put(const std::string& p, const std::string& bytes) { writeBytes(tp.path(p), bytes); }
    bool onDisk(const std::string& p) { return fs::exists(tp.path(p)); }
};

// menu and list are pointers to frmLogon members so that one body can open any kind's menu and
// read its list. folder ends in a backslash so a file name can be appended directly, and
// addOffered says whether Add To File should show.
struct Kind {
    const char* label;
    ui::Menu rl::frmLogon::*menu;
    ui::FileList rl::frmLogon::*list;
    const char* folder;
    bool addOffered;
};

class ExistingFileKinds : public ExistingFiles, public ::testing::WithParamInterface<Kind> {};

TEST_P(ExistingFileKinds, PickShowsEveryLineAndDeleteAsksFirst)
{
    const Kind& k = GetParam();
    auto& f = logon();
    // 5000 CRLF lines, to check that every line reaches lstFile without its line end, the first
    // and last included.
    std::string big;
    for (int i = 1; i <= 5000; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    const std::string folder = k.folder;
    put(folder + "big.txt", big);
    put(folder + "other.txt", "kept\r\n");

    user.openMenu(f.*k.menu);
    auto& list = f.*k.list;
    EXPECT_TRUE(list.seen());
    // Only the two files written into this kind's folder, in name order.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"big.txt", "other.txt"}));
    EXPECT_TRUE(f.lblSelectedFile.seen());
    EXPECT_FALSE(f.lstFile.visible());

    user.pick(list, "big.txt");
    EXPECT_EQ(f.lblSelectedFile.caption(), "big.txt");
    ASSERT_EQ(f.lstFile.listCount(), 5000);
    EXPECT_EQ(f.lstFile.list(0), "line 1");
    EXPECT_EQ(f.lstFile.list(4999), "line 5000");
    EXPECT_TRUE(f.frameOptions.seen());
    EXPECT_TRUE(f.cmdDelete.usable());
    // Add is offered for batch and KAV files but not for logger files.
    EXPECT_EQ(f.cmdAdd.seen(), k.addOffered);

    // "No" changes nothing: the file stays, and stays picked.
    user.click(f.cmdDelete);
    EXPECT_TRUE(f.frameDelete.seen());
    user.click(f.cmdNo);
    EXPECT_FALSE(f.frameDelete.visible());
    EXPECT_TRUE(onDisk(folder + "big.txt"));
    EXPECT_EQ(f.lblSelectedFile.caption(), "big.txt");
    EXPECT_TRUE(f.cmdDelete.usable());

    user.click(f.cmdDelete);
    user.click(f.cmdYes);
    EXPECT_FALSE(onDisk(folder + "big.txt"));
    EXPECT_TRUE(onDisk(folder + "other.txt"));
    // After Yes the list is reread and the pick cleared: the label is empty, Delete is disabled,
    // options and contents are gone, and no message is shown.
    EXPECT_EQ(list.items(), std::vector<std::string>{"other.txt"});
    EXPECT_EQ(f.lblSelectedFile.caption(), "");
    EXPECT_FALSE(f.cmdDelete.enabled());
    EXPECT_FALSE(f.frameOptions.visible());
    EXPECT_FALSE(f.frameDelete.visible());
    EXPECT_EQ(f.lstFile.listCount(), 0);
    EXPECT_FALSE(f.frameMessage.visible());
}

// The last argument names each instance after its label, for example
// Kinds/ExistingFileKinds.PickShowsEveryLineAndDeleteAsksFirst/Batch.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExistingFileKinds,
    ::testing::Values(Kind{"Batch", &rl::frmLogon::mnuBatch, &rl::frmLogon::fileListExisting,
                           "c:\\reedlark\\batchfile\\", true},
                      Kind{"KAV", &rl::frmLogon::mnuKAV, &rl::frmLogon::fileListExisting,
                           "c:\\reedlark\\kav\\", true},
                      Kind{"Logger", &rl::frmLogon::mnuDataLoggerOpen,
                           &rl::frmLogon::fileExistingLogger, "c:\\reedlark\\loggerfile\\", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExistingFiles, EachMenuListsItsOwnFolderAndSetsTheContinuationFlag)
{
    auto& f = logon();
    put("c:\\reedlark\\batchfile\\b.txt", "");
    put("c:\\reedlark\\kav\\k.txt", "");
    put("c:\\reedlark\\loggerfile\\l.txt", "");

    // Opening New KAV first shows that Batch afterwards leaves the new-file frame hidden.
    user.openMenu(f.mnuNewKAV);
    user.openMenu(f.mnuBatch);
    EXPECT_EQ(f.fileListExisting.items(), std::vector<std::string>{"b.txt"});
    // Batch answers more-data Yes, sets the batch format, and the characteristic group form
    // carries the selection caption.
    EXPECT_EQ(tp.program.document().answers.moreData, rl::work::Answer::Yes);
    EXPECT_TRUE(tp.program.work().format.batch);
    EXPECT_FALSE(f.frameNewFile.visible());
    EXPECT_FALSE(f.fileExistingLogger.visible());
    EXPECT_EQ(tp.program.frmCharacteristicGroup().caption(), "Characteristic Group Selection");

    // A file written since the last look is listed.
    put("c:\\reedlark\\batchfile\\a.txt", "");
    user.openMenu(f.mnuBatch);
    EXPECT_EQ(f.fileListExisting.items(), (std::vector<std::string>{"a.txt", "b.txt"}));

    user.openMenu(f.mnuKAV);
    EXPECT_EQ(f.fileListExisting.items(), std::vector<std::string>{"k.txt"});
    // KAV resets more-data to Unanswered and clears the batch flag that was set just before.
    EXPECT_EQ(tp.program.document().answers.moreData, rl::work::Answer::Unanswered);
    EXPECT_TRUE(tp.program.work().format.kav);
    EXPECT_FALSE(tp.program.work().format.batch);

    // Set to Yes by hand so the test can show that the logger menu keeps it Yes while it marks
    // loggerWork.
    tp.program.document().answers.moreData = rl::work::Answer::Yes;
    user.openMenu(f.mnuDataLoggerOpen);
    EXPECT_EQ(f.fileExistingLogger.items(), std::vector<std::string>{"l.txt"});
    EXPECT_FALSE(f.fileListExisting.visible());
    EXPECT_FALSE(f.txtNewFile.visible());
    EXPECT_EQ(tp.program.document().answers.moreData, rl::work::Answer::Yes);
    EXPECT_TRUE(tp.program.document().loggerWork);
}

TEST_F(ExistingFiles, AnEmptyFileStillOffersItsOptions)
{
    auto& f = logon();
    put("c:\\reedlark\\kav\\empty.txt", "");
    user.openMenu(f.mnuKAV);
    user.pick(f.fileListExisting, "empty.txt");
    // An empty file gives an empty but visible contents list and still offers Delete and Add.
    EXPECT_EQ(f.lstFile.listCount(), 0);
    EXPECT_TRUE(f.lstFile.seen());
    EXPECT_TRUE(f.cmdDelete.usable());
    EXPECT_TRUE(f.cmdAdd.usable());
}

TEST_F(ExistingFiles, AFilePickedWhileNamingANewOneIsOnlyShown)
{
    auto& f = logon();
    put("c:\\reedlark\\batchfile\\old.txt", "Organization ID,21NC01,\r\n");
    user.openMenu(f.mnuNewBatch);
    user.type(f.txtNewFile, "june");
    // A pick made while a new name is being typed only shows the file's lines: no options appear,
    // and Accept stays disabled until the name is typed again.
    user.pick(f.fileListExisting, "old.txt");
    EXPECT_EQ(f.lstFile.items(), std::vector<std::string>{"Organization ID,21NC01,"});
    EXPECT_FALSE(f.frameOptions.visible());
    EXPECT_FALSE(f.cmdAccept.enabled());
    user.type(f.txtNewFile, "2");
    EXPECT_TRUE(f.cmdAccept.usable());
}

TEST_F(ExistingFiles, AFileGoneBeforeItIsPickedIsToldAndNothingStaysPicked)
{
    auto& f = logon();
    put("c:\\reedlark\\batchfile\\gone.txt", "x\r\n");
    user.openMenu(f.mnuBatch);
    // The file is removed after the listing but before the pick, so the list still names it when
    // it is picked.
    fs::remove(tp.path("c:\\reedlark\\batchfile\\gone.txt"));
    user.pick(f.fileListExisting, "gone.txt");
    EXPECT_TRUE(f.frameMessage.seen());
    EXPECT_EQ(f.lblSelectedFile.caption(), "");
    EXPECT_FALSE(f.frameOptions.visible());
    // The list is reread after the failed pick and now holds no files.
    EXPECT_EQ(f.fileListExisting.listCount(), 0);
}

TEST_F(ExistingFiles, ReplacingANewFileNameDeletesTheOldFileOnlyAfterYes)
{
    auto& f = logon();
    const std::string path = "c:\\reedlark\\batchfile\\data.txt";
    put(path, "Organization ID,21NC01,\r\nEND\r\n");

    // The delete question answered "No": the old file stays.
    newFile(f.mnuNewBatch, "data");
    user.click(f.cmdReplaceYes);
    ASSERT_TRUE(f.frameDelete.seen());
    EXPECT_EQ(f.lblSelectedFile.caption(), "data.txt");
    user.click(f.cmdNo);
    EXPECT_EQ(tp.file(path), "Organization ID,21NC01,\r\nEND\r\n");
    EXPECT_FALSE(f.FrameSaveFormat.visible());

    // "Yes": the old file goes, and the same name then makes a new empty file.
    user.retype(f.txtNewFile, "data");
    user.click(f.cmdAccept);
    ASSERT_TRUE(f.frameAccept.seen());
    EXPECT_EQ(tp.file(path), "Organization ID,21NC01,\r\nEND\r\n");
    user.click(f.cmdReplaceYes);
    user.click(f.cmdYes);
    EXPECT_FALSE(onDisk(path));
    EXPECT_FALSE(f.frameDelete.visible());
    // After the delete the name, the pick and Accept are all cleared, so the name must be typed
    // again.
    EXPECT_EQ(f.txtNewFile.text(), "");
    EXPECT_EQ(f.lblSelectedFile.caption(), "");
    EXPECT_FALSE(f.cmdAccept.enabled());

    user.type(f.txtNewFile, "data");
    user.click(f.cmdAccept);
    EXPECT_FALSE(f.frameAccept.visible());
    // A fresh Accept makes data.txt anew and empty, and File Info shows its full path.
    EXPECT_TRUE(f.FrameSaveFormat.seen());
    EXPECT_TRUE(onDisk(path));
    EXPECT_EQ(tp.file(path), "");
    EXPECT_EQ(fileType().lblFileName.caption(), path);
}

TEST_F(ExistingFiles, ReplacingALoggerFileDeletesItInTheLoggerFolder)
{
    auto& f = logon();
    const std::string path = "c:\\reedlark\\loggerfile\\probe.txt";
    put(path, "Organization ID,21NC01,\r\n");
    // A batch file of the same name sits in the batch folder to show that only the logger folder's
    // copy is removed.
    put("c:\\reedlark\\batchfile\\probe.txt", "batch\r\n");
    newFile(f.mnuDataLoggerNew, "probe");
    ASSERT_TRUE(f.frameAccept.seen());
    user.click(f.cmdReplaceYes);
    user.click(f.cmdYes);
    EXPECT_FALSE(onDisk(path));
    EXPECT_EQ(tp.file("c:\\reedlark\\batchfile\\probe.txt"), "batch\r\n");
    user.type(f.txtNewFile, "probe");
    user.click(f.cmdAccept);
    EXPECT_TRUE(onDisk(path));
    // Once the new logger file is made, the organization frame opens.
    EXPECT_TRUE(f.FrameOrganization.seen());
}

}  // namespace
}  // namespace test
