// The output file: a new batch or KAV file, or a look at (and the deletion of) an existing
// batch file.
#include "common/FilePreview.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"
#include "standalone/frmStandAlone.h"
#include "startup/FileName.h"
#include "work/OutputFolders.h"

namespace rl {

// ---- New file

void frmStandAlone::keepCreatedFile()
{
    program.work().standAloneOutput.created = txtNewFile.text();
}

void frmStandAlone::showSelectedFile(const std::string& name)
{
    lblSelectedFile.setCaption(name);
    program.work().standAloneOutput.picked = name;
}

void frmStandAlone::txtNewFile_Change()
{
    if (!txtNewFile.text().empty())
        cmdAccept.setVisible(true);
}

void frmStandAlone::txtNewFile_Click()
{
    txtNewFile.setText("");
    cmdAccept.setVisible(false);
    frameAccept.setVisible(false);
}

void frmStandAlone::cmdAccept_Click()
{
    // The typed name must stay a plain name in its folder.
    if (const std::string problem = fileNameProblem(txtNewFile.text()); !problem.empty()) {
        showMessage(problem);
        txtNewFile.setFocus();
        return;
    }
    program.work().fileInfo.name = txtNewFile.text();
    routes::fileInfoCommitted(program);
    cmdAccept.setVisible(false);
    readOrganizations();
    auto& platform = program.platform();
    platform.closeAll();
    showSelectedFile("");
    txtNewFile.setText(txtNewFile.text() + ".txt");
    // A new file: its first activity begins with the organization and trip lines.
    program.document().answers.moreData = work::Answer::Unanswered;

    const std::string name = txtNewFile.text();
    // The folder may have changed since it was listed.
    fileListBatch.refresh();
    if (listsFile(fileListBatch, name))
        frameAccept.setVisible(true);
    if (frameAccept.visible())
        return;

    const std::string path = (chkSaveKAV.value() == 1 ? kKavFolder : kBatchFolder) + name;
    try {
        // Made only when absent: an existing file is never emptied.
        platform.files().createEmpty(path);
    } catch (const platform::FileError& e) {
        if (platform.files().exists(path))
            frameAccept.setVisible(true);
        else
            showMessage(fileMessage(e));
        refreshFileLists();
        return;
    }
    setShown({&FrameChoice, &frameFiles}, false);
    frameStart.setVisible(true);
    routes::standAloneFileMade(program);
    refreshFileLists();
}

void frmStandAlone::refreshFileLists()
{
    fileListBatch.refresh();
    fileListExisting.refresh();
}

// ---- Existing files: look and delete only; a stand-alone file cannot be continued.

void frmStandAlone::fileListExisting_Click()
{
    txtNewFile.setText("");
    lstFile.clear();
    showSelectedFile(fileListExisting.fileName());
    frameOptions.setVisible(true);
    cmdAccept.setVisible(false);
    cmdDelete.setEnabled(true);
    frameDelete.setVisible(false);
    lstFile.setVisible(true);
    program.platform().closeAll();
    try {
        previewLines(program.platform().files(), lstFile, kBatchFolder + lblSelectedFile.caption());
    } catch (const platform::FileError& e) {
        showSelectedFile("");
        frameOptions.setVisible(false);
        cmdDelete.setEnabled(false);
        refreshFileLists();
        showMessage(unreadableFileMessage(e));
    }
}

void frmStandAlone::cmdDelete_Click()
{
    frameDelete.setVisible(true);
}

void frmStandAlone::cmdNo_Click()
{
    frameDelete.setVisible(false);
}

void frmStandAlone::cmdYes_Click()
{
    auto& platform = program.platform();
    platform.closeAll();
    std::string failure;
    try {
        platform.files().removeFile(kBatchFolder + lblSelectedFile.caption());
    } catch (const platform::FileError& e) {
        failure = e.what();
    }
    refreshFileLists();
    frameDelete.setVisible(false);
    cmdDelete.setEnabled(false);
    frameOptions.setVisible(false);
    lstFile.clear();
    showSelectedFile("");
    if (!failure.empty())
        showMessage("The file could not be deleted; it may have been moved or deleted already. (" +
                    failure + ")");
}

}  // namespace rl
