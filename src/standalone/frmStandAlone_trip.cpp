// The output format of the new file and, for a batch file, the new trip.
#include "base/Text.h"
#include "common/ListFill.h"
#include "navigation/StartupRoutes.h"
#include "standalone/frmStandAlone.h"

namespace rl {

// ---- Format

void frmStandAlone::chkBatch_Click()
{
    formatBoxClicked(chkBatch, chkSaveKAV, "HALVEN Batch");
}

void frmStandAlone::chkSaveKAV_Click()
{
    formatBoxClicked(chkSaveKAV, chkBatch, "KAV");
}

// The two boxes are exclusive; "Next =>" waits for one of them.
void frmStandAlone::formatBoxClicked(ui::CheckBox& box, ui::CheckBox& other, const char* fileType)
{
    if (box.value() == 1) {
        other.setValue(0);
        cmdOptionNext.setEnabled(true);
        program.work().fileInfo.type = fileType;
        routes::fileInfoCommitted(program);
    }
    if (chkBatch.value() == 0 && chkSaveKAV.value() == 0)
        cmdOptionNext.setEnabled(false);
}

void frmStandAlone::cmdOptionNext_Click()
{
    if (chkBatch.value() == 1) {
        program.work().format = work::Format{.batch = true};
        routes::afterStandAloneFormat(program);
        fileListBatch.setPath("c:\\reedlark\\batchfile");
    }
    if (chkSaveKAV.value() == 1) {
        program.work().format = work::Format{.kav = true, .saveKav = true};
        routes::afterStandAloneFormat(program);
        fileListBatch.setPath("c:\\reedlark\\kav");
    }
    FrameChoice.setVisible(false);
    frameFiles.setVisible(true);
    txtNewFile.setFocus();
}

// ---- Trip

void frmStandAlone::txtTripID_Change()
{
    // Blanks count as a trip ID here; the new-trip screen gets it trimmed.
    cmdTripAccept.setEnabled(!txtTripID.text().empty());
}

void frmStandAlone::cmdTripAccept_Click()
{
    // Read first: without the project list the trip cannot be made, and nothing has changed.
    std::vector<std::string> projects;
    if (!readProjects(projects))
        return;
    program.document().typedTrip = base::trim(txtTripID.text());
    program.document().standAloneProjects = projects;
    routes::afterStandAloneTrip(program);
    cmdTripAccept.setEnabled(false);
}

void frmStandAlone::openForTripProjects()
{
    fillWithNonEmpty(lstProject, program.document().newTrip.projects);
    forgetProjectPick();
    frameProjectStation.setVisible(true);
    txtTripID.setEnabled(false);
    lstOrganization.setEnabled(false);
    cmdOrganizationAccept.setEnabled(false);
}

}  // namespace rl
