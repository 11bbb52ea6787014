#include "startup/frmLogon.h"

#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/ReferenceListFormat.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"

namespace rl {

namespace {

// Created under the root at start-up, in this order.
const char* const kWorkingFolders[] = {
    "batchfile", "charlogger",           "charfield", "charsample", "loggerfile",
    "import",    "import\\organization", "gear",      "convert",    "kav"};

}  // namespace

frmLogon::frmLogon(Program& program) : Screen(program, "frmLogon", "Start")
{
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    Picture1.setPicture("reedlark", 400, 300);

    setShown({&lblWarning,        &lblNotConnectedWarning,
              &cmdHalvenContinue, &frameOracleLogon,
              &cmdUIDok,          &frameTryAgain,
              &frameFiles,        &FrameSaveFormat,
              &frameAccept,       &frameNameError,
              &frameOptions,      &frameDelete,
              &FrameOrganization, &lblKAVWarning,
              &frameOrgDisplay,   &cmdKavContinue,
              &frameTrip,         &frameNewTrip,
              &lblNewTrip,        &txtTrip,
              &frameError,        &FrameExistingTrip,
              &frameNoTrip,       &frameBatch,
              &frameAbout,        &frameMessage},
             false);
    setAllEnabled({&cmdKavContinue, &cmdOrgNext, &cmdTripAccept, &cmdTripNext, &cmdAccept,
                   &mnuFiles, &mnuEdit, &mnuSetup},
                  false);

    txtOraclePassWord.setPasswordChar('*');
    MSHFlexOrganization.setColumns({"org_id", "name"});
    MSHFlexOrganization.bind(AdodcOrganization);
    // The trip's internal number is read from its row, never shown: a person knows the trip by
    // its ID, name and start.
    MSHFlexExistingTrip.setColumns({"id_code", "name", "start_date", "tsrtrip_is_number"}, 3);
    MSHFlexExistingTrip.bind(AdodcExistingTrip);

    chkHalvenConnect.Click = [this] { chkHalvenConnect_Click(); };
    // The mode box is the work's mode: every change of it, by a person, a step or the reset, is
    // kept at once.
    chkStandAlone.Click = [this] {
        keepMode();
        chkStandAlone_Click();
    };
    cmdHalvenContinue.Click = [this] { cmdHalvenContinue_Click(); };
    mnuReferenceLists.Click = [this] { mnuReferenceLists_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    mnuHelp.Click = [this] { mnuHelp_Click(); };
    mnuAbout.Click = [this] { mnuAbout_Click(); };
    mnuAboutClose.Click = [this] { mnuAboutClose_Click(); };
    cmdMessageOK.Click = [this] { cmdMessageOK_Click(); };

    txtOracleID.Change = [this] { txtOracleID_Change(); };
    txtOraclePassWord.Change = [this] { txtOraclePassWord_Change(); };
    cmdUIDok.Click = [this] { cmdUIDok_Click(); };
    cmdTryAgainOK.Click = [this] { cmdTryAgainOK_Click(); };

    // Opening or closing a menu leaves the page as it is: what opening Files stands for is done
    // when an item is chosen, before the item's own steps.
    mnuNewBatch.Click = [this] {
        mnuFiles_Click();
        mnuNewBatch_Click();
    };
    mnuNewKAV.Click = [this] {
        mnuFiles_Click();
        mnuNewKAV_Click();
    };
    mnuDataLoggerNew.Click = [this] {
        mnuFiles_Click();
        mnuDataLoggerNew_Click();
    };
    // The new file's box is the work's new file: every change of it, by a person, a step or
    // the reset, is kept at once.
    txtNewFile.Change = [this] {
        keepCreatedFile();
        txtNewFile_Change();
    };
    txtNewFile.Click = [this] { txtNewFile_Click(); };
    cmdAccept.Click = [this] { cmdAccept_Click(); };
    cmdReplaceNo.Click = [this] { cmdReplaceNo_Click(); };
    cmdReplaceYes.Click = [this] { cmdReplaceYes_Click(); };
    cmdFormatNext.Click = [this] { cmdFormatNext_Click(); };

    MSHFlexOrganization.Click = [this] { MSHFlexOrganization_Click(); };
    cmdOrgBack.Click = [this] { cmdOrgBack_Click(); };
    cmdKavContinue.Click = [this] { cmdKavContinue_Click(); };

    mnuBatch.Click = [this] {
        mnuFiles_Click();
        mnuBatch_Click();
    };
    mnuKAV.Click = [this] {
        mnuFiles_Click();
        mnuKAV_Click();
    };
    mnuDataLoggerOpen.Click = [this] {
        mnuFiles_Click();
        mnuDataLoggerOpen_Click();
    };
    fileListExisting.Click = [this] { fileListExisting_Click(); };
    fileExistingLogger.Click = [this] { fileExistingLogger_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdNo.Click = [this] { cmdNo_Click(); };
    cmdYes.Click = [this] { cmdYes_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };

    chkExistingTrip.Click = [this] { chkExistingTrip_Click(); };
    chkNewTrip.Click = [this] { chkNewTrip_Click(); };
    // A new trip's ID is the work's as it is typed.
    txtTrip.Change = [this] {
        this->program.document().typedTrip = txtTrip.text();
        txtTrip_Change();
    };
    typed::guard(txtTrip, {typed::InBatch::AsItStands, true}, this->program.work());
    cmdTripAccept.Click = [this] { cmdTripAccept_Click(); };
    cmdTripBack.Click = [this] { cmdTripBack_Click(); };
    cmdOrgNext.Click = [this] { cmdOrgNext_Click(); };
    MSHFlexExistingTrip.Click = [this] { MSHFlexExistingTrip_Click(); };
    cmdTripNext.Click = [this] { cmdTripNext_Click(); };
}

void frmLogon::Form_Load()
{
    auto& paths = program.platform().paths();
    try {
        paths.chDir(platform::kRoot);
    } catch (const platform::FileError& e) {
        // Without its root the program has nowhere to keep anything: stop, create nothing.
        program.end(e.what());
        return;
    }
    auto& files = program.platform().files();
    for (const char* folder : kWorkingFolders) {
        const std::string path = platform::Paths::join(platform::kRoot, folder);
        try {
            if (!files.isDirectory(path))
                files.createDirectory(path);
        } catch (const platform::FileError&) {
            // A folder that cannot be made fails later, where it is used.
        }
    }
    // What a copy of the program that stopped in the middle of a step left behind, in every
    // folder the program writes into.
    std::string cut;
    for (const platform::UnsavedBlock& block : files.removeLeftovers(platform::kRoot))
        cut += (cut.empty() ? "" : " ") + platform::unsavedBlockMessage(block);
    if (!cut.empty())
        showMessage(cut);
    fileListExisting.setPath("c:\\reedlark\\batchfile");
    fileLogger.setPath("c:\\reedlark\\loggerfile");
}

// ---- Mode choice

void frmLogon::keepMode()
{
    program.work().mode =
        chkStandAlone.value() == 1 ? work::Mode::StandAlone : work::Mode::Connected;
}

void frmLogon::chooseFormat(bool kav)
{
    takeFormat(kav ? work::Format{.kav = true, .saveKav = true} : work::Format{.batch = true});
}

void frmLogon::takeFormat(const work::Format& format)
{
    program.work().format = format;
    cmdFormatNext.setEnabled(format.batch || format.kav);
    routes::formatChosen(program);
}

void frmLogon::Form_Activate()
{
    // Each file task opens its own page from the Files menu; a page of the last one is not the
    // next file's.
    if (program.document().output.picked.empty()) {
        lstFile.clear();
        setShown({&lstFile, &frameOptions, &frameDelete, &frameAccept}, false);
    }
    setShown({&frameFiles, &frameNewTrip}, false);
}

void frmLogon::showOrganization(const std::string& id)
{
    lblOrganizationSelect.setCaption(id);
    program.work().organization = work::Organization(id);
}

void frmLogon::chkStandAlone_Click()
{
    if (chkStandAlone.value() == 1) {
        chkHalvenConnect.setValue(0);
        lblNotConnectedWarning.setVisible(true);
        lblWarning.setVisible(false);
        cmdHalvenContinue.setVisible(true);
    }
    if (chkStandAlone.value() == 0 && chkHalvenConnect.value() == 0)
        cmdHalvenContinue.setVisible(false);
}

void frmLogon::chkHalvenConnect_Click()
{
    if (chkHalvenConnect.value() == 1) {
        lblNotConnectedWarning.setVisible(false);
        lblWarning.setVisible(true);
        cmdHalvenContinue.setVisible(true);
        chkStandAlone.setValue(0);
    }
    if (chkStandAlone.value() == 0 && chkHalvenConnect.value() == 0)
        cmdHalvenContinue.setVisible(false);
}

void frmLogon::cmdHalvenContinue_Click()
{
    lblWarning.setVisible(false);
    lblNotConnectedWarning.setVisible(false);
    if (chkHalvenConnect.value() == 1) {
        frameVersion.setVisible(false);
        frameOracleLogon.setVisible(true);
        routes::afterModeChosen(program);
        txtOracleID.setFocus();
    }
    if (chkStandAlone.value() == 1) {
        frameVersion.setVisible(false);
        frameOracleLogon.setVisible(false);
        routes::afterModeChosen(program);
    }
}

// ---- Menus

void frmLogon::mnuFiles_Click()
{
    lblKAVWarning.setVisible(false);
    lblOrganizationSelect.setCaption("");
    lblOrganizationNameDisplay.setCaption("");
    program.document().organizationName.clear();
    program.work().fileInfo = {};
    routes::fileTaskBegun(program);
}

void frmLogon::mnuReferenceLists_Click()
{
    // The database is asked first: when it fails, the user stays here with a message.
    if (auto failure = routes::toReferenceLists(program))
        showMessage(*failure);
}

void frmLogon::mnuExit_Click()
{
    frameAbout.setVisible(false);
    // Closing flushes a data-logger file left open by the new-file step.
    program.platform().closeAll();
    program.end("Exit");
}

void frmLogon::mnuHelp_Click()
{
    openHelp(program);
}

void frmLogon::mnuAbout_Click()
{
    frameAbout.setVisible(true);
}

void frmLogon::mnuAboutClose_Click()
{
    frameAbout.setVisible(false);
}

void frmLogon::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
}

void frmLogon::showMessage(const std::string& text)
{
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

bool frmLogon::runOrReport(ui::DataControl& data, const std::string& sql,
                           std::vector<std::string> params)
{
    if (auto failure = runQuery(program, data, sql, std::move(params))) {
        showMessage(*failure);
        return false;
    }
    return true;
}

}  // namespace rl
