#include "base/Text.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "reset/ResetAllScreens.h"
#include "startup/FileName.h"
#include "startup/frmLogon.h"
#include "work/OutputFolders.h"

namespace rl {

// ---- Opening the page

void frmLogon::mnuNewBatch_Click()
{
    ResetAllScreens(program, ResetVariant::NB);
    openNewFilePage();
    cmdKavContinue.setDefault(false);
    cmdKavContinue.setEnabled(false);
    fileListExisting.setPath("c:\\reedlark\\batchfile");
    // The folder may have changed since it was last read.
    fileListExisting.refresh();
    chkBatch.setValue(1);
    chkKav.setValue(0);
    FrameSaveFormat.setVisible(false);
    chkNewTrip.setEnabled(true);
    lblChoice.setCaption("Batch File");
    frameFiles.setVisible(true);
    chkExistingTrip.setEnabled(true);
    auto& start = program.frmStart();
    start.cmdVisitCheck.setDefault(true);
    start.cmdKavNext.setDefault(false);
    txtNewFile.setFocus();
}

void frmLogon::mnuNewKAV_Click()
{
    ResetAllScreens(program, ResetVariant::NK);
    FrameSaveFormat.setVisible(false);
    fileListExisting.setPath("c:\\reedlark\\kav");
    fileListExisting.refresh();
    chkBatch.setValue(0);
    chkKav.setValue(1);
    cmdOrgNext.setEnabled(true);
    lblChoice.setCaption("KAV");
    auto& start = program.frmStart();
    // A KAV file has no visit number.
    setShown({&start.lblVisitNumber, &start.lblVisit, &start.txtVisitNumber}, false);
    start.cmdKavNext.setDefault(true);
    start.cmdVisitCheck.setDefault(false);
    openNewFilePage();
    frameFiles.setVisible(true);
    txtNewFile.setFocus();
}

// What both new-file menus do after the reset: no file open, no data-logger work, and the name
// entry of the new file waiting on the file page.
void frmLogon::openNewFilePage()
{
    // A file left open by an earlier step keeps what was written to it, and no "END".
    program.platform().closeAll();
    auto& start = program.frmStart();
    start.frameDataLogger.setVisible(false);
    start.chkDataLogger.setValue(0);
    chkLogger.setValue(0);
    chkNew.setValue(1);
    chkOpen.setValue(0);
    program.frmCharacteristicGroup().setCaption("Characteristic Group Selection");

    setShown({&frameNewFile, &lblSelectedFileName, &lblSelectedFile, &lblNewFileName, &txtNewFile});
    txtNewFile.setText("");
    cmdAccept.setEnabled(false);
    // Messages and questions of an earlier file would lead this one astray.
    setShown({&frameDelete, &frameOptions, &frameNameError, &frameMessage}, false);
    // Only the KAV organization pick shows its "Continue =>".
    cmdKavContinue.setVisible(false);

    start.lblTrip.setVisible(true);
    start.lblStationIDSelect.setCaption("");
    setShown({&start.lblStation, &start.lblStationIDSelect, &start.lblOptions}, false);
    start.lblTripSelect.setCaption("");

    setShown({&lstFile, &fileListExisting});
    setShown({&fileLogger, &fileExistingLogger, &frameAccept}, false);
}

void frmLogon::mnuDataLoggerNew_Click()
{
    auto& start = program.frmStart();
    start.chkLoggerConvert.setValue(1);
    chkLogger.setValue(1);
    program.platform().closeAll();
    chkStandAlone.setValue(0);
    start.chkDataLogger.setValue(1);

    start.lblSelectedInstallationId.setCaption("");
    start.lblSelectedOperatingPeriodLog.setCaption("");
    start.lblInstallationID.setVisible(false);
    start.lblOperatingPeriod.setVisible(false);
    start.cmdDataLoggerContinue.setEnabled(false);

    frameFiles.setVisible(true);
    frameNewFile.setVisible(true);
    lblSelectedFileName.setVisible(false);
    lblSelectedFile.setVisible(false);
    lblNewFileName.setVisible(true);
    txtNewFile.setVisible(true);
    txtNewFile.setText("");
    cmdAccept.setEnabled(false);
    // Pages left from an earlier file would lead this one astray.
    setShown({&frameDelete, &frameOptions, &frameAccept, &FrameSaveFormat, &FrameOrganization,
              &frameOrgDisplay, &frameTrip, &FrameExistingTrip, &frameNewTrip, &frameNameError,
              &frameMessage},
             false);

    start.lblTrip.setVisible(false);
    start.lblStationIDSelect.setVisible(false);
    start.lblStationIDSelect.setCaption("");
    start.lblTripSelect.setCaption("");
    start.lblOptions.setVisible(false);
    start.chkMoreData.setValue(0);

    lstFile.clear();
    lstFile.setVisible(false);
    fileListExisting.setVisible(false);
    fileExistingLogger.setVisible(false);
    fileLogger.refresh();
    fileLogger.setVisible(true);

    txtNewFile.setFocus();
    auto& groups = program.frmCharacteristicGroup();
    groups.lblCharacteristicGroup.setCaption("");
    groups.MSFlexCharacteristics.clear();
}

// ---- Format flags

void frmLogon::chkBatch_Click()
{
    if (chkBatch.value() == 1) {
        chkKav.setValue(0);
        chkSaveKAV.setValue(0);
        program.frmStart().cmdSave.move(10680, 7560);
        cmdFormatNext.setEnabled(true);
    }
    afterFormatClick();
}

void frmLogon::chkKav_Click()
{
    if (chkKav.value() == 1) {
        chkBatch.setValue(0);
        chkSaveKAV.setValue(1);
        cmdFormatNext.setEnabled(true);
        program.frmStart().cmdSave.move(10560, 5160);
    }
    afterFormatClick();
}

void frmLogon::afterFormatClick()
{
    if (chkBatch.value() == 0 && chkKav.value() == 0) {
        cmdFormatNext.setEnabled(false);
        program.frmStart().cmdSave.move(10680, 7560);
        chkSaveKAV.setValue(0);
    }
}

// ---- The name

void frmLogon::keepCreatedFile()
{
    program.work().output.created = txtNewFile.text();
}

void frmLogon::txtNewFile_Change()
{
    cmdAccept.setEnabled(!txtNewFile.text().empty());
    frameOptions.setVisible(false);
    frameNameError.setVisible(false);
    // The format page belongs to the accepted name; an edited name must be accepted again.
    FrameSaveFormat.setVisible(false);
}

void frmLogon::txtNewFile_Click()
{
    frameOptions.setVisible(false);
    frameDelete.setVisible(false);
    frameAccept.setVisible(false);
    FrameSaveFormat.setVisible(false);
}

void frmLogon::cmdAccept_Click()
{
    const std::string problem = fileNameProblem(txtNewFile.text());
    if (!problem.empty()) {
        lblNameError.setCaption(problem);
        frameNameError.setVisible(true);
        txtNewFile.setFocus();
        return;
    }
    auto& start = program.frmStart();
    const bool logger = start.chkDataLogger.value() == 1;
    // The organization list comes first: when the database fails, nothing has changed yet.
    if (logger && !fillOrganizations())
        return;

    // The replace question belongs to the name it was asked for.
    frameAccept.setVisible(false);
    showSelectedFile("");
    start.lblStation.setVisible(false);
    start.lstStaVisit.clear();
    txtNewFile.setText(txtNewFile.text() + ".txt");
    start.chkMoreData.setValue(0);
    cmdAccept.setEnabled(false);

    auto& files = program.platform().files();
    auto& file1 = program.platform().file1();
    auto& fileType = program.frmFileType();
    const std::string name = txtNewFile.text();

    if (logger) {
        fileLogger.refresh();
        if (listsFile(fileLogger, name)) {
            frameAccept.setVisible(true);
            FrameOrganization.setVisible(false);
            return;
        }
        const std::string path = kLoggerFolder + name;
        file1.close();
        try {
            files.createEmpty(path);
            // Left open: the data-logger header lines are appended to it next.
            file1.openAppend(path);
        } catch (const platform::FileError& e) {
            showMessage(fileMessage(e));
            return;
        }
        frameFiles.setVisible(false);
        fileType.lblFileName.setCaption(path);
        fileType.lblFileType.setCaption("Automatic Data Logger File");
        fileLogger.refresh();
        fileExistingLogger.refresh();
        FrameOrganization.setVisible(true);
        return;
    }

    const bool kav = work::kavFile(program.work().format);
    fileListExisting.refresh();
    if (listsFile(fileListExisting, name)) {
        frameAccept.setVisible(true);
        FrameOrganization.setVisible(false);
        setBusy(false);
        FrameSaveFormat.setVisible(false);
    }
    file1.close();
    if (!frameAccept.visible()) {
        FrameOrganization.setVisible(false);
        setBusy(false);
        const std::string path = (kav ? kKavFolder : kBatchFolder) + name;
        try {
            files.createEmpty(path);
        } catch (const platform::FileError& e) {
            showMessage(fileMessage(e));
            return;
        }
        FrameSaveFormat.setVisible(true);
        fileType.lblFileName.setCaption(path);
        fileType.lblFileType.setCaption(kav ? "KAV File" : "HALVEN Batch File");
    }
    if (kav)
        frameNewTrip.setVisible(false);
    fileListExisting.refresh();
}

void frmLogon::cmdReplaceNo_Click()
{
    frameAccept.setVisible(false);
    txtNewFile.setText("");
    txtNewFile.setFocus();
}

void frmLogon::cmdReplaceYes_Click()
{
    frameDelete.setVisible(true);
    frameAccept.setVisible(false);
    showSelectedFile(txtNewFile.text());
    const bool kav = work::kavFile(program.work().format);
    m_deleteFolder = program.frmStart().chkDataLogger.value() == 1 ? kLoggerFolder
                     : kav                                         ? kKavFolder
                                                                   : kBatchFolder;
}

void frmLogon::cmdFormatNext_Click()
{
    // Accept made the file; making it again here would empty what it may already hold.
    if (!fillOrganizations())
        return;
    if (!frameAccept.visible()) {
        frameFiles.setVisible(false);
        FrameOrganization.setVisible(true);
        frameOrgDisplay.setVisible(true);
        fileListExisting.refresh();
        FrameSaveFormat.setVisible(false);
    }
}

}  // namespace rl
