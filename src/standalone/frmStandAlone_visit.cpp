// The project, the station and the visit ID, from projects.txt and the station list files.
#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "navigation/StartupRoutes.h"
#include "standalone/frmStandAlone.h"

namespace rl {

namespace {

// Project ID: columns 10 to 19 of a projects.txt line; station ID: the first 15 characters.
std::string projectIdOf(const std::string& line)
{
    return reflist::field(line, 10, 20);
}

std::string stationIdOf(const std::string& line)
{
    return reflist::field(line, 1, 16);
}

}  // namespace

void frmStandAlone::forgetProjectPick()
{
    lblProjectID.setCaption("");
    lstStations.clear();
    lblStation.setCaption("");
    offerStationNext();
}

void frmStandAlone::offerStationNext()
{
    // A station picked in this file and, for a batch file, its visit typed.
    const bool visitNeeded = chkSaveKAV.value() != 1;
    cmdStationNext.setEnabled(base::held(lblStation.caption()) &&
                              (!visitNeeded || base::held(txtVisit.text())));
}

void frmStandAlone::lstProject_Click()
{
    lstStations.clear();
    for (int i = 0; i < lstProject.listCount(); ++i) {
        if (lstProject.selected(i)) {
            lblProjectID.setCaption(projectIdOf(lstProject.list(i)));
            program.document().standAloneProject = lblProjectID.caption();
            routes::standAloneProjectPicked(program);
        }
    }
    program.platform().closeAll();
    const std::string organization = base::trim(lblOrganizationSelect.caption());
    const std::string project = lblProjectID.caption();
    // Names that would leave their folders name no station list.
    if (!reflist::plainName(organization) || !reflist::plainName(project))
        return;
    try {
        program.platform().files().forEachLine(
            reflist::organizationFolder(organization) + "\\projects\\" + project + ".txt",
            [this](std::string&& line) { lstStations.addItem(line); });
    } catch (const platform::FileError&) {
        // A project whose stations were never exported lists none; another can be picked.
    }
}

void frmStandAlone::lstStations_Click()
{
    for (int i = 0; i < lstStations.listCount(); ++i)
        if (lstStations.selected(i))
            lblStation.setCaption(stationIdOf(lstStations.list(i)));
    if (chkBatch.value() == 1) {
        lblVisit.setVisible(true);
        txtVisit.setVisible(true);
        txtVisit.setFocus();
    }
    if (chkSaveKAV.value() == 1) {
        lblVisit.setVisible(false);
        txtVisit.setVisible(false);
    }
    offerStationNext();
}

void frmStandAlone::txtVisit_Change()
{
    offerStationNext();
    if (txtVisit.text().empty())
        cmdSave.setEnabled(false);
}

void frmStandAlone::cmdStationNext_Click()
{
    if (chkBatch.value() == 1) {
        frameChangeDate.setVisible(true);
        return;
    }
    frameChangeDate.setVisible(false);
    cmdSave.setEnabled(true);
}

}  // namespace rl
