// The organization of stand-alone work, from the organization list the export wrote.
#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "sample/ReferenceLists.h"
#include "standalone/frmStandAlone.h"

namespace rl {

namespace {
}

// Every line as it stands, blank ones too; no list yet gives an empty list.
void frmStandAlone::readOrganizations()
{
    lstOrganization.clear();
    try {
        lstOrganization.setItems(program.platform().files().readLines(reflist::kOrganizationList));
    } catch (const platform::FileError&) {
        lstOrganization.clear();
    }
}

void frmStandAlone::lstOrganization_Click()
{
    for (int i = 0; i < lstOrganization.listCount(); ++i) {
        if (lstOrganization.selected(i)) {
            const std::string id = base::toUpper(base::trim(lstOrganization.list(i)));
            showOrganization(id);
            lblOrganizationSelect.setVisible(true);
        }
    }
    clearVisitEntry(false);
    // Blanks kept: every path built from it trims them.
    showOrganization(base::toUpper(lstOrganization.text()));
    // "Next =>" leads on from an organization picked, and from nothing else (a blank line is
    // none).
    cmdOrganizationAccept.setEnabled(!base::trim(lblOrganizationSelect.caption()).empty());
}

void frmStandAlone::cmdOrganizationAccept_Click()
{
    if (base::trim(lblOrganizationSelect.caption()).empty()) {
        showMessage("Please pick an organization first.");
        return;
    }
    if (chkBatch.value() == 1) {
        frameTrip.setVisible(true);
        frameProjectStation.setVisible(false);
        cmdTripAccept.setEnabled(false);
        txtTripID.setVisible(true);
    }
    if (chkSaveKAV.value() == 1) {
        std::vector<std::string> projects;
        if (!readProjects(projects))
            return;
        frameProjectStation.setVisible(true);
        lstProject.setItems(projects);
        forgetProjectPick();
        cmdTripAccept.setEnabled(false);
        frameTrip.setVisible(false);
    }
    cmdOrganizationAccept.setEnabled(false);
    clearVisitEntry(true);
}

void frmStandAlone::showOrganization(const std::string& caption)
{
    lblOrganizationSelect.setCaption(caption);
    program.work().standAloneOrganization = work::Organization(caption);
}

bool frmStandAlone::readProjects(std::vector<std::string>& lines)
{
    try {
        lines = sample::readOrganizationList(program, "projects.txt");
        return true;
    } catch (const platform::FileError& e) {
        showMessage(sample::listMessage(e));
        return false;
    }
}

}  // namespace rl
