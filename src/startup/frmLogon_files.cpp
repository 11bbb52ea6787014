// Viewing and deleting existing output files.
#include "common/FilePreview.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"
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

// Sets up the page for continuing or deleting a batch or KAV file. The Open page mark is what lets
// a click in the file list show the Add and Delete options.
void frmLogon::openExistingFilesPage(bool kav)
{
    m_filesPage = FilesPage::Open;
    program.document().loggerWork = false;
    chooseFormat(kav);

    // A continued batch file already holds its organization and trip lines.
    program.document().answers.moreData = kav ? work::Answer::Unanswered : work::Answer::Yes;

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

    routes::existingFilesOpened(program);
}

// Sets loggerWork to true, which is what lets a click in the logger list preview the file. The
// batch/KAV list is hidden and only the logger list is shown.
void frmLogon::mnuDataLoggerOpen_Click()
{
    program.document().loggerWork = true;
    chkStandAlone.setValue(0);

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

    lstFile.clear();
    lstFile.setVisible(false);
    fileListExisting.setVisible(false);
    fileLogger.setVisible(false);
    fileExistingLogger.setPath("c:\\reedlark\\loggerfile");
    fileExistingLogger.refresh();
    fileExistingLogger.setVisible(true);
    frameAccept.setVisible(false);

    routes::existingLoggerFilesOpened(program);
}

// ---- Picking a file

void frmLogon::showSelectedFile(const std::string& name)
{
    // Keeps the label and the work's picked name in step. An empty name unpicks both, and the
    // delete and add steps later read the label's caption.
    lblSelectedFile.setCaption(name);
    program.work().output.picked = name;
}

void frmLogon::fileListExisting_Click()
{
    lstFile.clear();
    cmdAccept.setEnabled(false);
    showSelectedFile(fileListExisting.fileName());
    // Only the Open and New pages change the options frame; on any other page it stays as it was.
    if (m_filesPage == FilesPage::Open)
        frameOptions.setVisible(true);
    // A file picked while a new one is being named is only shown.
    if (m_filesPage == FilesPage::New)
        frameOptions.setVisible(false);
    cmdAdd.setVisible(true);
    cmdDelete.setEnabled(true);
    frameDelete.setVisible(false);
    lstFile.setVisible(true);
    program.platform().closeAll();
    const bool kav = work::kavFile(program.work().format);
    // Remembers the picked file's folder from the current format, so the confirmed delete removes
    // it from that same folder. For example, with a KAV format, picking "a.txt" later deletes
    // kKavFolder + "a.txt".
    m_deleteFolder = kav ? kKavFolder : kBatchFolder;
    previewFile(m_deleteFolder + lblSelectedFile.caption());
}

void frmLogon::fileExistingLogger_Click()
{
    lstFile.clear();
    txtNewFile.setText("");
    cmdAccept.setEnabled(false);
    showSelectedFile(fileExistingLogger.fileName());
    // Delete stays on offer for logger files even though Add is hidden.
    frameOptions.setVisible(true);
    // Add To File continues batch and KAV files only.
    cmdAdd.setVisible(false);
    cmdDelete.setEnabled(true);
    frameDelete.setVisible(false);
    lstFile.setVisible(true);
    program.platform().closeAll();
    // The logger folder is remembered even when loggerWork is false; the file is then picked but
    // not listed.
    m_deleteFolder = kLoggerFolder;
    if (program.document().loggerWork)
        previewFile(kLoggerFolder + lblSelectedFile.caption());
}

// Lists every line of the picked file; a file that cannot be read is told and unpicked.
bool frmLogon::previewFile(const std::string& path)
{
    try {
        previewLines(program.platform().files(), lstFile, path);
        return true;
    } catch (const platform::FileError& e) {
        // An unreadable file leaves no half-filled preview and no options to act on it.
        lstFile.clear();
        showSelectedFile("");
        frameOptions.setVisible(false);
        cmdDelete.setEnabled(false);
        // Both lists are read again, since a file that cannot be read may have been moved or
        // deleted.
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
        // A failed delete is only noted here, so the lists and the page are still reset below
        // before the reason is shown.
        platform.files().removeFile(m_deleteFolder + name);
    } catch (const platform::FileError& e) {
        failure = e.what();
    }
    // Logger files appear in both logger lists, the new-file list and the existing one, so both
    // are refreshed; batch and KAV files only appear in the one existing list.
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
    // The deleted name is unpicked, and the typed name goes too, so a replace that led here starts
    // again from an empty name.
    showSelectedFile("");
    txtNewFile.setText("");
    if (!failure.empty())
        showMessage("The file could not be deleted. (" + failure + ")");
}

}  // namespace rl
