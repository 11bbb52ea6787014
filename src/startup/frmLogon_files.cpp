// Viewing and deleting existing output files.
#include "common/FilePreview.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/frmLogon.h"
#include "work/OutputFolders.h"

namespace rl {

void frmLogon::mnuBatch_Click()
{
    openExistingFilesPage(false);
}

void frmLogon::mnuKAV_Click()
{
    openExistingFilesPage(true);
}

void frmLogon::openExistingFilesPage(bool kav)
{
    chkNew.setValue(0);
    chkOpen.setValue(1);
    chkLogger.setValue(0);
    if (kav) {
        chkKav.setValue(1);
    } else {
        chkBatch.setValue(1);
        chkKav.setValue(0);
    }

    auto& start = program.frmStart();
    start.frameDataLogger.setVisible(false);
    start.chkDataLogger.setValue(0);
    // A continued batch file already has its organization and trip lines.
    start.chkMoreData.setValue(kav ? 0 : 1);

    auto& groups = program.frmCharacteristicGroup();
    groups.setCaption("Characteristic Group Selection");

    frameFiles.setVisible(true);
    frameNewFile.setVisible(false);
    FrameOrganization.setVisible(false);
    frameOptions.setVisible(false);
    // Pages left from an earlier task would lead this one astray.
    setShown({&FrameSaveFormat, &frameOrgDisplay, &frameTrip, &FrameExistingTrip, &frameNewTrip,
              &frameNoTrip, &frameNameError, &frameMessage},
             false);
    lblSelectedFileName.setVisible(true);
    lblSelectedFile.setVisible(true);
    showSelectedFile("");
    txtNewFile.setText("");

    start.lblVisit.setVisible(false);
    start.txtVisitNumber.setText("");
    start.txtVisitNumber.setVisible(false);
    start.lblVisitNumber.setVisible(false);

    cmdAccept.setEnabled(false);
    frameDelete.setVisible(false);
    lstFile.clear();
    lstFile.setVisible(false);

    fileListExisting.setPath(kav ? "c:\\reedlark\\kav" : "c:\\reedlark\\batchfile");
    // The folder may have changed since it was last read.
    fileListExisting.refresh();
    fileListExisting.setVisible(true);
    fileLogger.setVisible(false);
    fileExistingLogger.setVisible(false);
    frameAccept.setVisible(false);

    start.lblTrip.setVisible(false);
    start.lblStation.setVisible(false);
    start.lblStationIDSelect.setVisible(false);
    start.frameVisit.setVisible(false);
    if (kav)
        start.lblTripSelect.setVisible(false);

    groups.lblCharacteristicGroup.setCaption("");
    groups.MSFlexCharacteristics.clear();

    auto& activity = program.frmActivity();
    activity.frameCalendar.setVisible(false);
    activity.frameDateTimeOptions.setVisible(false);
    activity.optField.setValue(false);
    activity.optSample.setValue(false);
    for (ui::Label* l :
         {&activity.lblActStartDate, &activity.lblActStartTime, &activity.lblActStartTimeZone,
          &activity.lblActStopDate, &activity.lblActStopTime, &activity.lblActStopTimeZone})
        l->setCaption("");

    program.frmSample().lblFieldGearID.setCaption("");
}

void frmLogon::mnuDataLoggerOpen_Click()
{
    auto& start = program.frmStart();
    chkLogger.setValue(1);
    chkStandAlone.setValue(0);
    start.chkDataLogger.setValue(1);

    frameFiles.setVisible(true);
    frameOptions.setVisible(false);
    setShown({&FrameSaveFormat, &FrameOrganization, &frameOrgDisplay, &frameTrip,
              &FrameExistingTrip, &frameNewTrip, &frameNoTrip, &frameNameError, &frameMessage},
             false);
    lblSelectedFileName.setVisible(true);
    lblSelectedFile.setVisible(true);
    showSelectedFile("");
    lblNewFileName.setVisible(false);
    txtNewFile.setVisible(false);
    txtNewFile.setText("");
    cmdAccept.setEnabled(false);
    frameDelete.setVisible(false);

    start.frameVisit.setVisible(false);

    lstFile.clear();
    lstFile.setVisible(false);
    fileListExisting.setVisible(false);
    fileLogger.setVisible(false);
    fileExistingLogger.setPath("c:\\reedlark\\loggerfile");
    fileExistingLogger.refresh();
    fileExistingLogger.setVisible(true);
    frameAccept.setVisible(false);

    start.lblTrip.setVisible(false);
    start.lblStation.setVisible(false);
    start.lblStationIDSelect.setVisible(false);
    start.lblVisit.setVisible(false);

    auto& groups = program.frmCharacteristicGroup();
    groups.lblCharacteristicGroup.setCaption("");
    groups.MSFlexCharacteristics.clear();
}

// ---- Picking a file

void frmLogon::showSelectedFile(const std::string& name)
{
    lblSelectedFile.setCaption(name);
    program.work().output.picked = name;
}

void frmLogon::fileListExisting_Click()
{
    lstFile.clear();
    cmdAccept.setEnabled(false);
    showSelectedFile(fileListExisting.fileName());
    if (chkOpen.value() == 1)
        frameOptions.setVisible(true);
    // A file picked while a new one is being named is only shown.
    if (chkNew.value() == 1)
        frameOptions.setVisible(false);
    cmdAdd.setVisible(true);
    cmdDelete.setEnabled(true);
    frameDelete.setVisible(false);
    lstFile.setVisible(true);
    program.platform().closeAll();
    const bool kav = work::kavFile(program.work().format);
    m_deleteFolder = kav ? kKavFolder : kBatchFolder;
    previewFile(m_deleteFolder + lblSelectedFile.caption());
}

void frmLogon::fileExistingLogger_Click()
{
    lstFile.clear();
    txtNewFile.setText("");
    cmdAccept.setEnabled(false);
    showSelectedFile(fileExistingLogger.fileName());
    frameOptions.setVisible(true);
    // Add To File continues batch and KAV files only.
    cmdAdd.setVisible(false);
    cmdDelete.setEnabled(true);
    frameDelete.setVisible(false);
    lstFile.setVisible(true);
    program.platform().closeAll();
    m_deleteFolder = kLoggerFolder;
    if (program.frmStart().chkDataLogger.value() == 1)
        previewFile(kLoggerFolder + lblSelectedFile.caption());
}

// Lists every line of the picked file; a file that cannot be read is told and unpicked.
bool frmLogon::previewFile(const std::string& path)
{
    try {
        previewLines(program.platform().files(), lstFile, path);
        return true;
    } catch (const platform::FileError& e) {
        lstFile.clear();
        showSelectedFile("");
        frameOptions.setVisible(false);
        cmdDelete.setEnabled(false);
        fileListExisting.refresh();
        fileExistingLogger.refresh();
        showMessage(unreadableFileMessage(e));
        return false;
    }
}

// ---- Deleting

void frmLogon::cmdDelete_Click()
{
    frameDelete.setVisible(true);
}

void frmLogon::cmdNo_Click()
{
    frameDelete.setVisible(false);
}

void frmLogon::cmdYes_Click()
{
    auto& platform = program.platform();
    platform.closeAll();
    const std::string name = lblSelectedFile.caption();
    std::string failure;
    try {
        platform.files().removeFile(m_deleteFolder + name);
    } catch (const platform::FileError& e) {
        failure = e.what();
    }
    if (m_deleteFolder == kLoggerFolder) {
        fileExistingLogger.refresh();
        fileLogger.refresh();
    } else {
        fileListExisting.refresh();
    }

    frameDelete.setVisible(false);
    cmdDelete.setEnabled(false);
    frameOptions.setVisible(false);
    lstFile.clear();
    frameAccept.setVisible(false);
    showSelectedFile("");
    txtNewFile.setText("");
    if (!failure.empty())
        showMessage("The file could not be deleted. (" + failure + ")");
}

}  // namespace rl
