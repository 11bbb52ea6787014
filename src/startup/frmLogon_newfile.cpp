#include "base/Text.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"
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
    chooseFormat(false);
    FrameSaveFormat.setVisible(false);
    chkNewTrip.setEnabled(true);
    lblChoice.setCaption("Batch File");
    frameFiles.setVisible(true);
    chkExistingTrip.setEnabled(true);
    routes::newFileBegun(program);
    txtNewFile.setFocus();
}

void frmLogon::mnuNewKAV_Click()
{
    ResetAllScreens(program, ResetVariant::NK);
    FrameSaveFormat.setVisible(false);
    fileListExisting.setPath("c:\\reedlark\\kav");
    fileListExisting.refresh();
    chooseFormat(true);
    cmdOrgNext.setEnabled(true);
    lblChoice.setCaption("KAV");
    openNewFilePage();
    frameFiles.setVisible(true);
    routes::newFileBegun(program);
    txtNewFile.setFocus();
}

// What both new-file menus do after the reset: no file open, no data-logger work, and the name
// entry of the new file waiting on the file page (the other screens follow once the format is
// set).
void frmLogon::openNewFilePage()
{
    // A file left open by an earlier step keeps what was written to it, and no "END".
    program.platform().closeAll();
    program.document().loggerWork = false;
    m_filesPage = FilesPage::New;

    setShown({&frameNewFile, &lblSelectedFileName, &lblSelectedFile, &lblNewFileName, &txtNewFile});
    txtNewFile.setText("");
    cmdAccept.setEnabled(false);
    // Messages and questions of an earlier file would lead this one astray.
    setShown({&frameDelete, &frameOptions, &frameNameError, &frameMessage}, false);
    // Only the KAV organization pick shows its "Continue =>".
    cmdKavContinue.setVisible(false);

    // The list previews a file picked on this page, none yet.
    lstFile.clear();
    setShown({&lstFile, &fileListExisting});
    setShown({&fileLogger, &fileExistingLogger, &frameAccept}, false);
}

void frmLogon::mnuDataLoggerNew_Click()
{
    program.document().loggerWork = true;
    program.document().loggerConvert = true;
    program.platform().closeAll();
    chkStandAlone.setValue(0);
    // A data-logger file has no trip, station or visit.
    program.document().context = {};
    program.document().answers.moreData = work::Answer::Unanswered;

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

    lstFile.clear();
    lstFile.setVisible(false);
    fileListExisting.setVisible(false);
    fileExistingLogger.setVisible(false);
    fileLogger.refresh();
    fileLogger.setVisible(true);

    routes::newLoggerFileBegun(program);
    txtNewFile.setFocus();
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
    const bool logger = program.document().loggerWork;
    // The organization list comes first: when the database fails, nothing has changed yet.
    if (logger && !fillOrganizations())
        return;

    // The replace question belongs to the name it was asked for.
    frameAccept.setVisible(false);
    showSelectedFile("");
    routes::newFileAccepted(program);
    // A new file: its first activity begins with the organization and trip lines.
    program.document().answers.moreData = work::Answer::Unanswered;
    txtNewFile.setText(txtNewFile.text() + ".txt");
    cmdAccept.setEnabled(false);

    auto& files = program.platform().files();
    auto& file1 = program.platform().file1();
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
        program.work().fileInfo = {path, "Automatic Data Logger File"};
        routes::fileInfoCommitted(program);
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
        program.work().fileInfo = {path, kav ? "KAV File" : "HALVEN Batch File"};
        routes::fileInfoCommitted(program);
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
    m_deleteFolder = program.document().loggerWork ? kLoggerFolder
                     : kav                         ? kKavFolder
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
