/*
 * Checks the program paths that call the screen reset: the New File menus, the quit question's
 * Yes, "Continue =>" after "Enter Other Types Of Data?", and both answers to the data-logger
 * question. fileInProgress puts a batch or KAV file in the mid-file state, writing kBlock to disk
 * and setting the screens silently. Each test then clicks through user() and compares the file's
 * bytes and probed screen values. Loops call SetUp() per case so each case starts on a fresh
 * program. kFailures supplies three ways the end line can fail to be written: the file is removed,
 * or a FaultyDevice fails on write or on flush.
 */
#include <filesystem>

#include "ResetFixture.h"
#include "support/FaultyDevice.h"

namespace test {
namespace {

// kBatchFile and kKavFile share the name "spring.txt", which is what fileInProgress types into
// txtNewFile and records as the created output.
const std::string kBatchFile = "c:\\reedlark\\batchfile\\spring.txt";
const std::string kKavFile = "c:\\reedlark\\kav\\spring.txt";
// The bytes already in the file; a finished batch file is expected to be exactly this followed by
// "END\r\n", and a KAV file is expected to keep exactly this.
const std::string kBlock = "Organization ID,REEDBAY,\r\nResult,FLOW,2.5,\r\n";

class Callers : public ResetTest {
protected:
    // Probes each path and names the path in the failure message, so one call reports every value
    // that differs.
    void expectValues(const Values& values)
    {
        for (const auto& [path, value] : values)
            EXPECT_EQ(probe(program(), path), value) << path;
    }

    // Goes through the connected log-on with the demo database's credentials, so the menus that
    // follow start from a logged-on program.
    void logOn()
    {
        rl::frmLogon& logon = program().frmLogon();
        user().click(logon.chkHalvenConnect);
        user().click(logon.cmdHalvenContinue);
        user().type(logon.txtOracleID, Database::sqliteDemo()->user());
        user().type(logon.txtOraclePassWord, Database::sqliteDemo()->password());
        user().click(logon.cmdUIDok);
    }

    // An output file being written, as the steps before the end of a file leave it.
    void fileInProgress(bool standAlone, bool kav)
    {
        // The directory is created first because writeBytes writes into the test program's mapped
        // path for the file.
        const std::string file = kav ? kKavFile : kBatchFile;
        std::filesystem::create_directories(tp->path(file).parent_path());
        writeBytes(tp->path(file), kBlock);
        // The screens are set silently so that none of their handlers writes or resets anything
        // before the step under test.
        silently([&] {
            rl::frmLogon& logon = program().frmLogon();
            logon.chkStandAlone.setValue(standAlone ? 1 : 0);
            logon.chooseFormat(kav);
            logon.txtNewFile.setText("spring.txt");
            logon.lblOrganizationSelect.setCaption("REEDBAY ");
            program().work().organization = rl::work::Organization("REEDBAY ");
            program().document().answers.moreData = rl::work::Answer::Yes;
            program().frmStart().lblTripSelect.setCaption("RB-2024-SPRING");
        });
        // The boxes were set without their handlers: the work they stand for, as they would keep it.
        program().work().mode = standAlone ? rl::work::Mode::StandAlone : rl::work::Mode::Connected;
        // saveKav follows kav, which matches the KAV page's expected values, where all three flags
        // change together.
        program().work().format = {.batch = !kav, .kav = kav, .saveKav = kav};
        program().work().output.created = "spring.txt";
        // Hidden so tests can tell whether the step under test brings the log-on screen back.
        program().frmLogon().hide();
    }

    // "Are You Sure You Want To Quit?" on result entry.
    rl::frmDataEntry& quitQuestion()
    {
        // Shows result entry with the confirm frame in place of the more-data frame, which is how
        // the quit question appears.
        rl::frmDataEntry& entry = program().frmDataEntry();
        entry.show();
        entry.frameEnterMoreData.setVisible(false);
        entry.frameConfirm.setVisible(true);
        return entry;
    }

    // "Enter Other Types Of Data?" answered (1 Yes, 0 No), its "Continue =>" enabled.
    rl::frmResult& otherDataAnswered(int answer)
    {
        // Shown as the program opens it.
        program().open<rl::frmResult>();
        rl::frmResult& result = program().frmResult();
        result.frameMoreNonTaxonData.setVisible(true);
        // 1 clicks "Yes" and any other value clicks "No", which should leave "Continue =>" enabled
        // for the test to click next.
        user().click(answer == 1 ? result.cmdMoreOtherData : result.cmdNoMoreOtherData);
        return result;
    }

    std::string file(const std::string& path) { return tp->file(path); }
};

// ---- Files > New from the start-up screen

const Values kBatchPage = {
    {"work.batch", "1"},
    {"work.kav", "0"},
    {"work.saveKav", "0"},
    {"frmLogon.lblChoice", "Batch File"},
    {"frmLogon.fileListExisting.path", "c:\\reedlark\\batchfile"},
    {"frmLogon.chkNewTrip.enabled", "enabled"},
    {"frmLogon.chkExistingTrip.enabled", "enabled"},
    {"frmLogon.cmdKavContinue.default", "not default"},
    {"frmLogon.cmdKavContinue.enabled", "disabled"},
    {"frmLogon.cmdOrgNext.enabled", "disabled"},
    {"frmLogon.cmdFormatNext.enabled", "enabled"},
    {"document.loggerWork", "0"},
    {"frmStart.cmdVisitCheck.default", "default"},
    {"frmStart.cmdKavNext.default", "not default"},
    {"frmStart.cmdKavNext.enabled", "disabled"},
    {"frmStart.cmdSave.left", "10680"},
    {"frmStart.cmdSave.top", "7560"},
};

// Next to kBatchPage, the KAV page hides the visit number fields, makes cmdKavNext the default,
// and moves cmdSave to another position.
const Values kKavPage = {
    {"work.batch", "0"},
    {"work.kav", "1"},
    {"work.saveKav", "1"},
    {"frmLogon.lblChoice", "KAV"},
    {"frmLogon.fileListExisting.path", "c:\\reedlark\\kav"},
    {"frmLogon.cmdOrgNext.enabled", "enabled"},
    {"frmLogon.cmdFormatNext.enabled", "enabled"},
    {"document.loggerWork", "0"},
    {"frmStart.cmdKavNext.default", "default"},
    {"frmStart.cmdVisitCheck.default", "not default"},
    {"frmStart.lblVisitNumber.visible", "hidden"},
    {"frmStart.lblVisit.visible", "hidden"},
    {"frmStart.txtVisitNumber.visible", "hidden"},
    {"frmStart.cmdSave.left", "10560"},
    {"frmStart.cmdSave.top", "5160"},
};

// Both menus leave the page waiting for a name, whatever was chosen before.
const Values kNewFilePage = {
    {"frmLogon.frameFiles.visible", "shown"},
    {"frmLogon.frameNewFile.visible", "shown"},
    {"frmLogon.lblNewFileName.visible", "shown"},
    {"frmLogon.txtNewFile.visible", "shown"},
    {"frmLogon.txtNewFile", ""},
    {"frmLogon.cmdAccept.enabled", "disabled"},
    {"frmLogon.fileListExisting.visible", "shown"},
    {"frmLogon.lstFile.visible", "shown"},
    {"frmLogon.lblSelectedFile.visible", "shown"},
    {"frmLogon.lblSelectedFile", ""},
    {"frmLogon.FrameSaveFormat.visible", "hidden"},
    {"frmLogon.frameAccept.visible", "hidden"},
    {"frmLogon.frameDelete.visible", "hidden"},
    {"frmLogon.frameOptions.visible", "hidden"},
    {"frmLogon.fileLogger.visible", "hidden"},
    {"frmLogon.fileExistingLogger.visible", "hidden"},
    {"frmLogon.FrameOrganization.visible", "hidden"},
    {"frmLogon.frameOrgDisplay.visible", "hidden"},
    {"frmLogon.frameTrip.visible", "hidden"},
    {"frmLogon.FrameExistingTrip.visible", "hidden"},
    {"frmLogon.frameNewTrip.visible", "hidden"},
    {"frmStart.lblTrip.visible", "shown"},
    {"frmStart.lblStationIDSelect", ""},
    {"frmStart.lblStationIDSelect.visible", "hidden"},
    {"frmStart.lblTripSelect", ""},
    {"frmStart.lblStation.visible", "hidden"},
    {"frmStart.lblOptions.visible", "hidden"},
    {"frmStart.frameDataLogger.visible", "hidden"},
};

// Batch, then KAV, then batch again, so the last step checks that nothing set up by the KAV menu
// survives into the batch page.
TEST_F(Callers, TheNewFileMenusSetUpTheirFormatAfterEachOtherAndBack)
{
    logOn();
    rl::frmLogon& logon = program().frmLogon();
    // Pairs each menu with the format values it must leave behind; kNewFilePage is checked after
    // every step as well.
    const struct {
        ui::Menu* menu;
        const Values* format;
    } steps[] = {{&logon.mnuNewBatch, &kBatchPage},
                 {&logon.mnuNewKAV, &kKavPage},
                 {&logon.mnuNewBatch, &kBatchPage}};
    for (const auto& step : steps) {
        // Labels any failure with the menu's caption so the step that failed can be seen.
        SCOPED_TRACE(step.menu->caption());
        user().openMenu(*step.menu);
        expectValues(*step.format);
        expectValues(kNewFilePage);
        EXPECT_TRUE(logon.txtNewFile.hasFocus());
        EXPECT_TRUE(logon.visible());
        // The characteristic group screen's caption is expected to be unchanged after each menu.
        EXPECT_EQ(program().frmCharacteristicGroup().caption(), "Characteristic Group Selection");
    }
}

// Begun again in the middle of a file: the file keeps what it holds, gets no "END" and is
// closed; nothing of it reaches the new page.
TEST_F(Callers, ANewFileInTheMiddleOfOneClosesItAsItIs)
{
    logOn();
    fileInProgress(false, false);
    // Opening file1 for append is what lets the test check that the New menu closes it.
    program().platform().file1().openAppend(kBatchFile);
    program().frmLogon().show();
    user().openMenu(program().frmLogon().mnuNewKAV);
    EXPECT_FALSE(program().platform().file1().isOpen());
    // The file keeps exactly kBlock, with no "END" added.
    EXPECT_EQ(file(kBatchFile), kBlock);
    expectValues({{"frmLogon.lblOrganizationSelect", ""},
                  {"document.moreData", "Unanswered"},
                  {"frmStart.lblTripSelect", ""}});
}

// ---- The quit's Yes

TEST_F(Callers, TheQuitsYesEndsABatchFileOnceAndShowsTheStartScreenOfTheMode)
{
    // Runs once in connected and once in stand-alone mode; SetUp() replaces the program so the
    // second pass does not see the first pass's state.
    for (bool standAlone : {false, true}) {
        SCOPED_TRACE(standAlone ? "stand-alone" : "connected");
        SetUp();
        fileInProgress(standAlone, false);
        rl::frmDataEntry& entry = quitQuestion();
        user().click(entry.cmdSureYes);
        // "END\r\n" appears once after the block.
        EXPECT_EQ(file(kBatchFile), kBlock + "END\r\n");
        EXPECT_FALSE(entry.visible());
        EXPECT_FALSE(program().frmStart().visible());
        // Only the start screen of the current mode is shown: log-on when connected, frmStandAlone
        // when stand-alone.
        EXPECT_EQ(program().frmLogon().visible(), !standAlone);
        EXPECT_EQ(program().frmStandAlone().visible(), standAlone);
        expectValues({{"frmLogon.txtNewFile", ""},
                      {"work.batch", "0"},
                      {"document.moreData", "Unanswered"},
                      {"frmFileType.lblFileName", ""},
                      {"frmDataEntry.frameConfirm.visible", "hidden"}});
        EXPECT_FALSE(program().platform().file1().isOpen());
    }
}

// A KAV file gets no end line: its bytes stay exactly kBlock.
TEST_F(Callers, TheQuitsYesWritesNothingToAKavFile)
{
    fileInProgress(false, true);
    user().click(quitQuestion().cmdSureYes);
    EXPECT_EQ(file(kKavFile), kBlock);
    EXPECT_TRUE(program().frmLogon().visible());
}

// An end line that cannot be written: the person is told, the question and every value stay,
// and no file is made holding only "END" or left with half of it.
struct Failure {
    // Printed through SCOPED_TRACE to tell the cases apart.
    const char* name;
    bool gone;  // the file itself is no longer there
    // Breaks the write path after the file and screens are set up but before the click.
    std::function<void(TestProgram&, FaultyDevice&)> fail;
};

// The three cases are a file removed from disk, a device failing on write with ENOSPC, and a
// device failing on flush.
const std::vector<Failure> kFailures = {
    {"the file is gone", true,
     [](TestProgram& tp, FaultyDevice&) { std::filesystem::remove(tp.path(kBatchFile)); }},
    {"the disk is full", false,
     [](TestProgram& tp, FaultyDevice& disk) {
         // The write step fails with errno ENOSPC, which is the "no space left on device" code.
         disk.failing = FaultyDevice::Step::Write;
         disk.error = ENOSPC;
         tp.platform.setDevice(disk);
     }},
    {"the disk fails to keep it", false,
     [](TestProgram& tp, FaultyDevice& disk) {
         // The flush step is the one that fails here, so the bytes may reach the device but are
         // not kept.
         disk.failing = FaultyDevice::Step::Flush;
         tp.platform.setDevice(disk);
     }},
};

// For every failure the click must change nothing on disk, show a message that names the file, and
// leave the question and the values as they were.
TEST_F(Callers, AQuitWhoseEndLineFailsKeepsTheQuestionAndTheFile)
{
    for (const Failure& f : kFailures) {
        SCOPED_TRACE(f.name);
        SetUp();
        // A fresh FaultyDevice for each case; it is handed to the platform by reference inside
        // f.fail.
        FaultyDevice disk;
        fileInProgress(false, false);
        rl::frmDataEntry& entry = quitQuestion();
        f.fail(*tp, disk);
        // Read after the fault is in place, so the comparison after the click checks that the
        // click added nothing.
        const std::string before = file(kBatchFile);
        user().click(entry.cmdSureYes);
        EXPECT_EQ(file(kBatchFile), before);
        // When the file was removed it must still be absent afterwards, so no new file holding
        // only "END" may be created.
        EXPECT_EQ(std::filesystem::exists(tp->path(kBatchFile)), !f.gone)
            << "no file holding only END";
        EXPECT_TRUE(entry.frameMessage.visible());
        EXPECT_NE(entry.lblMessage.caption().find("spring.txt"), std::string::npos)
            << entry.lblMessage.caption();
        EXPECT_TRUE(entry.visible());
        EXPECT_TRUE(entry.frameConfirm.visible());
        EXPECT_FALSE(program().frmLogon().visible());
        // The file name and the "more data" answer still hold their in-progress values, since no
        // reset has run.
        expectValues({{"frmLogon.txtNewFile", "spring.txt"}, {"document.moreData", "Yes"}});
    }
}

// ---- "Enter Other Types Of Data?"

TEST_F(Callers, NoOtherDataEndsTheFileAndShowsTheStartScreenOfTheMode)
{
    // Same pair of modes as the quit test, with the end of the file reached through "No" and then
    // "Continue =>".
    for (bool standAlone : {false, true}) {
        SCOPED_TRACE(standAlone ? "stand-alone" : "connected");
        SetUp();
        fileInProgress(standAlone, false);
        rl::frmResult& result = otherDataAnswered(0);
        user().click(result.cmdOtherData);
        EXPECT_EQ(file(kBatchFile), kBlock + "END\r\n");
        EXPECT_FALSE(result.visible());
        EXPECT_EQ(program().frmLogon().visible(), !standAlone);
        EXPECT_EQ(program().frmStandAlone().visible(), standAlone);
        // Besides clearing, the reset puts the result page back to its start: the more-data frame
        // hidden, "Continue =>" disabled and the save frame shown.
        expectValues({{"frmLogon.txtNewFile", ""},
                      {"document.moreData", "Unanswered"},
                      {"frmResult.frameMoreNonTaxonData.visible", "hidden"},
                      {"frmResult.cmdOtherData.enabled", "disabled"},
                      {"frmResult.frameSave.visible", "shown"},
                      {"frmLogon.frameTrip.visible", "hidden"},
                      {"frmStandAlone.frameTrip.visible", "hidden"},
                      {"frmStandAlone.frameStart.visible", "hidden"}});
    }
}

TEST_F(Callers, NoOtherDataWritesNothingToAKavFile)
{
    fileInProgress(false, true);
    user().click(otherDataAnswered(0).cmdOtherData);
    EXPECT_EQ(file(kKavFile), kBlock);
    EXPECT_TRUE(program().frmLogon().visible());
}

// Uses the same failure table; here the kept question is the result page's more-data frame with
// "Continue =>" still enabled.
TEST_F(Callers, NoOtherDataWhoseEndLineFailsKeepsTheQuestion)
{
    for (const Failure& f : kFailures) {
        SCOPED_TRACE(f.name);
        SetUp();
        FaultyDevice disk;
        fileInProgress(false, false);
        rl::frmResult& result = otherDataAnswered(0);
        f.fail(*tp, disk);
        const std::string before = file(kBatchFile);
        user().click(result.cmdOtherData);
        EXPECT_EQ(file(kBatchFile), before);
        EXPECT_TRUE(result.frameMessage.visible());
        EXPECT_TRUE(result.visible());
        EXPECT_TRUE(result.frameMoreNonTaxonData.visible());
        EXPECT_TRUE(result.cmdOtherData.enabled());
        EXPECT_FALSE(program().frmLogon().visible());
        expectValues({{"frmLogon.txtNewFile", "spring.txt"}, {"document.moreData", "Yes"}});
    }
}

// Other data after "Same Station?" and "Same Visit?" were answered Yes earlier in the file:
// result entry asks again from "Same Station?", and the visit is to be chosen anew.
TEST_F(Callers, OtherDataLeadsBackToResultEntryAndWritesNothing)
{
    fileInProgress(false, false);
    // Plants earlier answers and one result in the grid, as a file partway through would hold
    // them, without running any handler.
    silently([&] {
        rl::frmDataEntry& entry = program().frmDataEntry();
        entry.chkSameStationYes.setValue(1);
        entry.chkSameVisitYes.setValue(1);
        entry.chkSameActivityNo.setValue(1);
        // Two rows, the first a header, with "2.5" in row 1, column 3, so the check at the end can
        // see whether the grid was emptied.
        entry.MSFlexresult.setRows(2);
        entry.MSFlexresult.setTextMatrix(1, 3, "2.5");
        program().frmStart().txtVisitNumber.setText("4");
        program().document().answers.sameVisit = rl::work::Answer::Yes;
        program().frmResult().chkSTGS.setValue(1);
        program().frmResult().chkSTI.setValue(1);
        program().frmActivity().chkTaxonAbundance.setValue(1);
        program().frmActivity().lblSelectedMedium.setCaption("Biological");
        program().frmActivity().frameTime.setVisible(true);
    });
    // "Yes", so the reset asks for more data in the same file rather than ending it.
    rl::frmResult& result = otherDataAnswered(1);
    user().click(result.cmdOtherData);
    // No end line and no other bytes are added.
    EXPECT_EQ(file(kBatchFile), kBlock);
    EXPECT_FALSE(result.visible());
    EXPECT_TRUE(program().frmDataEntry().visible());
    // chkSTI is expected to stay checked while chkSTGS is cleared, and "more data" stays Yes while
    // the visit answer goes back to Unanswered.
    expectValues({{"frmDataEntry.frameMoreData.visible", "shown"},
                  {"frmDataEntry.chkSameStationYes", "0"},
                  {"frmDataEntry.chkSameVisitYes", "0"},
                  {"frmDataEntry.lblSameStation.visible", "shown"},
                  {"frmDataEntry.chkSameStationYes.visible", "shown"},
                  {"frmDataEntry.lblSameVisit.visible", "hidden"},
                  {"frmDataEntry.chkSameActivityYes.enabled", "disabled"},
                  // No way on before "Same Station?" is answered again.
                  {"frmDataEntry.cmdNext.visible", "hidden"},
                  {"frmDataEntry.MSFlexresult.visible", "hidden"},
                  {"frmStart.txtVisitNumber", ""},
                  {"document.sameVisit", "Unanswered"},
                  {"document.moreData", "Yes"},
                  {"frmResult.chkSTGS", "0"},
                  {"frmResult.chkSTI", "1"},
                  {"frmActivity.chkTaxonAbundance", "0"},
                  {"frmActivity.frameTime.visible", "hidden"},
                  {"frmActivity.cmdOK.enabled", "enabled"},
                  {"frmLogon.txtNewFile", "spring.txt"}});
    // The planted result cell is emptied.
    EXPECT_EQ(program().frmDataEntry().MSFlexresult.textMatrix(1, 3), "");
}

// In stand-alone mode the "more data" answer also stays Yes and nothing is written.
TEST_F(Callers, OtherDataInStandAloneWorkKeepsTheAnswer)
{
    fileInProgress(true, false);
    user().click(otherDataAnswered(1).cmdOtherData);
    EXPECT_EQ(file(kBatchFile), kBlock);
    expectValues({{"document.moreData", "Yes"}});
}

// ---- The data-logger question

// Its two answers differ only in when the logger screen goes: they leave every screen alike.
TEST_F(Callers, BothAnswersToMoreLoggerDataLeaveTheSameScreens)
{
    // For one variant, builds a fresh program in mid-file with a few fields set, runs the reset
    // with the logger screen shown, and returns one text holding every loaded form's visibility
    // and every control's value and visibility.
    auto everything = [&](ResetVariant v) {
        SetUp();
        fileInProgress(false, false);
        silently([&] {
            program().frmStart().txtVisitNumber.setText("4");
            program().frmActivity().txtNewActivity.setText("LOG-1");
            program().frmBiological().optFishedDistanceMeters.setValue(true);
        });
        program().frmDataLoggerResults().show();
        reset(v);
        // "No" takes the logger screen away inside the reset; "Yes" hides it after.
        EXPECT_EQ(program().frmDataLoggerResults().visible(), v == ResetVariant::LY);
        // Hidden in both runs so that this one known difference does not show up in the snapshot.
        program().frmDataLoggerResults().hide();
        std::string all;
        for (ui::Form* f : program().loadedForms()) {
            all += f->name() + (f->visible() ? " shown\n" : " hidden\n");
            for (ui::Control* c : f->controls())
                all += probe(program(), f->name() + "." + c->name()) +
                       probe(program(), f->name() + "." + c->name() + ".visible") + "\n";
        }
        return all;
    };
    // The LY snapshot is the reference, and the LN snapshot must match it exactly.
    const std::string yes = everything(ResetVariant::LY);
    EXPECT_EQ(everything(ResetVariant::LN), yes);
}

}  // namespace
}  // namespace test
