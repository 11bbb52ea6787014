// Add To File: continuing an existing batch or KAV file.
#include "common/Messages.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/BatchAppend.h"
#include "startup/OutputFolders.h"
#include "startup/frmLogon.h"

namespace rl {

void frmLogon::cmdAdd_Click()
{
    frameDelete.setVisible(false);
    program.platform().closeAll();
    if (chkKav.value() == 1)
        addToKavFile();
    else
        addToBatchFile();
}

void frmLogon::addToKavFile()
{
    const std::string path = kKavFolder + lblSelectedFile.caption();
    // Opening for appending would make a vanished file anew, empty, and hide the loss.
    if (!program.platform().files().exists(path)) {
        fileListExisting.refresh();
        showMessage("The file " + path + " could not be found; it may have been moved or deleted.");
        return;
    }
    fileListExisting.refresh();
    if (!fillOrganizations())
        return;
    if (!frameAccept.visible()) {
        FrameOrganization.setVisible(true);
        frameOrgDisplay.setVisible(true);
        lblKAVWarning.setVisible(true);
        frameFiles.setVisible(false);
    }
}

void frmLogon::addToBatchFile()
{
    const std::string path = kBatchFolder + lblSelectedFile.caption();
    auto& files = program.platform().files();
    std::vector<std::string> lines;
    try {
        lines = files.readLines(path);
    } catch (const platform::FileError& e) {
        showMessage("The file could not be read; it may have been moved or deleted. (" +
                    std::string(e.what()) + ")");
        return;
    }
    // Only a file begun for an existing trip says which trip the new lines belong to.
    std::string why;
    const auto header = readExistingTripHeader(lines, &why);
    if (!header) {
        showMessage(why);
        return;
    }
    // The database is asked before the file is touched: a failure changes nothing.
    if (!queryTripProjects(header->organization, header->tripNumber))
        return;

    lstBatch.clear();
    for (const std::string& line : lines)
        lstBatch.addItem(line);
    try {
        files.rewrite(path, retireEndMarks(lstBatch.items()));
    } catch (const platform::FileError& e) {
        showMessage(fileMessage(e));
        return;
    }

    auto& start = program.frmStart();
    lblOrganizationSelect.setCaption(header->organization);
    lblTripSelect.setCaption(header->tripId);
    lblTripNumber.setCaption(header->tripNumber);
    start.lblTripNumber.setCaption(header->tripNumber);
    // The file's trip exists: a new trip ID typed earlier and never accepted is not its trip.
    txtTrip.setText("");
    lblOrganizationSelect.setVisible(true);
    lblTrip.setVisible(true);
    lblTripSelect.setVisible(true);

    dropNewTripProjectLists();

    // No project is picked yet, so no station belongs to this visit.
    start.MSHFlexStation.clear();
    start.MSHFlexStation.setVisible(true);
    start.chkMoreData.setValue(1);
    hide();
    start.openForTrip();
    start.lblOrganizationIdDisplay.setCaption(lblOrganizationSelect.caption());
    start.lblTripSelect.setCaption(lblTripSelect.caption());
}

}  // namespace rl
