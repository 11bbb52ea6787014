// The trip of a connected batch file: an existing trip of the organization or a new trip ID.
#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/TripText.h"
#include "startup/frmLogon.h"
#include "startup/frmLogonQueries.h"

namespace rl {

// ---- Trip options

void frmLogon::chkExistingTrip_Click()
{
    if (chkExistingTrip.value() == 1) {
        chkNewTrip.setValue(0);
        frameNewTrip.setVisible(false);
        txtTrip.setText("");
        cmdTripAccept.setEnabled(false);
        cmdOrgNext.setEnabled(true);
    }
    if (chkExistingTrip.value() == 0 && chkNewTrip.value() == 0) {
        frameNewTrip.setVisible(false);
        txtTrip.setText("");
        cmdTripAccept.setEnabled(false);
        cmdOrgNext.setEnabled(false);
    }
}

void frmLogon::chkNewTrip_Click()
{
    if (chkNewTrip.value() == 1) {
        chkExistingTrip.setValue(0);
        FrameExistingTrip.setVisible(false);
        lblTripSelect.setCaption("");
        lblTripSelectName.setCaption("");
        lblNewTrip.setVisible(true);
        txtTrip.setVisible(true);
        cmdOrgNext.setEnabled(false);
        frameNewTrip.setVisible(true);
        txtTrip.setText("");
        txtTrip.setFocus();
    }
    if (chkExistingTrip.value() == 0 && chkNewTrip.value() == 0) {
        FrameExistingTrip.setVisible(false);
        lblTripSelect.setCaption("");
        lblTripSelectName.setCaption("");
        lblNewTrip.setVisible(false);
        txtTrip.setVisible(false);
        cmdOrgNext.setEnabled(false);
        frameNewTrip.setVisible(false);
        txtTrip.setText("");
    }
}

// ---- New trip ID

void frmLogon::txtTrip_Change()
{
    frameError.setVisible(false);
    // A text of blanks is still an ID as typed.
    cmdTripAccept.setEnabled(!txtTrip.text().empty());
}

void frmLogon::cmdTripAccept_Click()
{
    // The writers print the ID trimmed: that is the ID to refuse when blank or taken.
    const std::string typed = base::trim(txtTrip.text());
    if (typed.empty()) {
        showMessage("A Trip ID Code Cannot Be Blank.  Please Enter A Trip ID Code.");
        txtTrip.setFocus();
        return;
    }
    const std::string organization = program.work().organization.column();
    auto& trip = program.frmNewTrip();

    // Both queries run before anything changes: a database that fails accepts no trip ID.
    if (!runOrReport(adodcTrip, kTripQuery, {organization}))
        return;
    for (int r = 0; r < MSHFlexTrip.rows(); ++r) {
        if (base::equalsNoCase(typed, base::trim(MSHFlexTrip.textMatrix(r, 0)))) {
            frameError.setVisible(true);
            txtTrip.setFocus();
        }
    }
    if (frameError.visible())
        return;

    trip.MSHFlexProject.setColWidth(0, 1300);
    trip.MSHFlexProject.setColWidth(1, 4000);
    if (!runOrReport(trip.AdodcProjects, kNewTripProjectQuery, {organization}))
        return;

    hide();
    trip.show();
    frameNewTrip.setVisible(false);

    trip.lstSelectedTripProjects.clear();
    trip.lstTripProjects.clear();
    const auto& grid = trip.MSHFlexProject;
    const auto& projects = trip.AdodcProjects.recordset().rows;
    for (int r = 0; r < static_cast<int>(projects.size()); ++r)
        trip.lstTripProjects.addItem(projectListItem(grid.textMatrix(r, 0), grid.textMatrix(r, 1)));

    trip.lblOrgID.setCaption(lblOrganizationSelect.caption());
    trip.lblOrgName.setCaption(lblOrganizationNameDisplay.caption());

    const std::string id = txtTrip.text();
    trip.lblTripId.setCaption(id);
    program.frmStart().lblTripSelect.setCaption(id);
    program.frmActivity().lblTripId.setCaption(id);
    program.frmDataEntry().lblTripId.setCaption(id);
    program.frmCharacteristicGroup().lblTrip.setCaption(id);
    program.frmPortableDataLogger().lblTrip.setCaption(id);
    program.frmResult().lblTrip.setCaption(id);
    program.frmSample().lblTrip.setCaption(id);
    program.frmSampleOptions().lblTrip.setCaption(id);

    trip.frameProject.setVisible(true);
    trip.frameDateTime.setVisible(false);
    trip.frameTripDescription.setVisible(false);
}

void frmLogon::cmdTripBack_Click()
{
    lblTripNumber.setCaption("");
    lblTripSelect.setCaption("");
    lblTripSelectName.setCaption("");
    cmdTripNext.setEnabled(false);
    FrameExistingTrip.setVisible(false);
    frameTrip.setVisible(true);
    chkExistingTrip.setValue(0);
    chkNewTrip.setValue(0);
}

// ---- Existing trips

void frmLogon::cmdOrgNext_Click()
{
    // Asked first: when the database fails, the trip options stay as they were.
    MSHFlexExistingTrip.setColWidth(0, 1300);
    MSHFlexExistingTrip.setColWidth(1, 4000);
    MSHFlexExistingTrip.setColWidth(2, 1300);
    if (!runOrReport(AdodcExistingTrip, kTripQuery, {program.work().organization.column()}))
        return;

    cmdOrgNext.setEnabled(false);
    frameTrip.setVisible(false);
    FrameExistingTrip.setVisible(true);
    cmdTripNext.setEnabled(!lblTripSelect.caption().empty());
    auto& start = program.frmStart();
    start.frameStart.setVisible(true);

    if (MSHFlexExistingTrip.text().empty()) {
        frameNoTrip.setVisible(true);
        FrameExistingTrip.setVisible(false);
        frameTrip.setVisible(true);
    } else {
        frameNoTrip.setVisible(false);
    }

    start.MSHFlexStation.clear();
    start.MSHFlexVisit.clear();
    start.txtVisitNumber.setText("");
    start.lblVisitNumber.setCaption("");
    start.cmdVisitCheck.setEnabled(false);
}

void frmLogon::MSHFlexExistingTrip_Click()
{
    auto& start = program.frmStart();
    start.lblTripSelect.setVisible(true);
    start.lblVisitNumber.setVisible(false);
    start.lblStationIdSelectName.setCaption("");
    start.MSHFlexStation.setColWidth(0, 1000);
    start.MSHFlexStation.setColWidth(1, 3800);

    const int r = MSHFlexExistingTrip.row();
    const std::string id = MSHFlexExistingTrip.textMatrix(r, 0);
    const std::string name = MSHFlexExistingTrip.textMatrix(r, 1);
    const std::string number = MSHFlexExistingTrip.textMatrix(r, 3);
    lblTripSelect.setCaption(id);
    start.lblTripSelect.setCaption(id);
    lblTripSelectName.setCaption(name);
    start.lblTripSelectName.setCaption(name);
    start.lblTripStartDate.setCaption(MSHFlexExistingTrip.textMatrix(r, 2));
    lblTripNumber.setCaption(number);
    start.lblTripNumber.setCaption(number);
    cmdTripNext.setEnabled(true);
}

void frmLogon::dropNewTripProjectLists()
{
    for (auto* list : {&program.frmStart().lstProjects, &program.frmProject().lstProjects}) {
        list->clear();
        list->setVisible(false);
    }
}

bool frmLogon::queryTripProjects(const std::string& organization, const std::string& tripNumber)
{
    return runOrReport(program.frmStart().AdodcProject, kTripProjectQuery,
                       {organization, organization, tripNumber});
}

void frmLogon::cmdTripNext_Click()
{
    // Asked first: when the database fails, the user stays on the trip list.
    if (!queryTripProjects(program.work().organization.column(), lblTripNumber.caption()))
        return;

    auto& start = program.frmStart();
    dropNewTripProjectLists();

    start.txtVisitNumber.setText("");
    start.lblVisitNumber.setCaption("");
    start.cmdVisitCheck.setEnabled(false);
    start.lblVisit.setVisible(false);
    start.txtVisitNumber.setVisible(false);
    start.lblVisitNumber.setVisible(false);

    for (ui::Label* l : {&start.lblStationIDSelect, &start.lblStationIdSelectName,
                         &start.lblProjectID, &start.lblProjectName})
        l->setCaption("");
    start.MSHFlexStation.setVisible(true);

    const int r = MSHFlexExistingTrip.row();
    for (ui::Label* l : {&start.lblTripStartTimeDisplay, &start.lblTripStopDateDisplay,
                         &start.lblTripStopTimeDisplay})
        l->setCaption("");
    hide();
    start.showTrip(base::trim(MSHFlexExistingTrip.textMatrix(r, 0)),
                   base::trim(MSHFlexExistingTrip.textMatrix(r, 1)),
                   tripStartDate(MSHFlexExistingTrip.textMatrix(r, 2)));
    start.openForTrip();
}

}  // namespace rl
