// The trip of a connected batch file: an existing trip of the organization or a new trip ID.
#include "base/Text.h"
#include "navigation/StartupRoutes.h"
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

    // Both queries run before anything changes: a database that fails accepts no trip ID.
    if (!runOrReport(adodcTrip, kTripQuery, {organization}))
        return;
    const base::ResultSet& trips = adodcTrip.recordset();
    for (std::size_t r = 0; r < trips.rows.size(); ++r) {
        if (base::equalsNoCase(typed, base::trim(trips.text(r, "id_code")))) {
            frameError.setVisible(true);
            txtTrip.setFocus();
        }
    }
    if (frameError.visible())
        return;

    if (auto failure = routes::askNewTripProjects(program)) {
        showMessage(*failure);
        return;
    }

    frameNewTrip.setVisible(false);
    // The ID as typed is the trip of the work.
    program.document().context.trip = txtTrip.text();
    routes::afterNewTripAccepted(program);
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

    if (MSHFlexExistingTrip.text().empty()) {
        frameNoTrip.setVisible(true);
        FrameExistingTrip.setVisible(false);
        frameTrip.setVisible(true);
    } else {
        frameNoTrip.setVisible(false);
    }
}

void frmLogon::MSHFlexExistingTrip_Click()
{
    const int r = MSHFlexExistingTrip.row();
    const std::string id = MSHFlexExistingTrip.textMatrix(r, 0);
    const std::string name = MSHFlexExistingTrip.textMatrix(r, 1);
    const std::string number = MSHFlexExistingTrip.textMatrix(r, 3);
    lblTripSelect.setCaption(id);
    lblTripSelectName.setCaption(name);
    lblTripNumber.setCaption(number);

    auto& context = program.document().context;
    context.trip = id;
    context.tripName = name;
    context.tripStart = MSHFlexExistingTrip.textMatrix(r, 2);
    context.tripNumber = number;
    cmdTripNext.setEnabled(true);
}

bool frmLogon::queryTripProjects(const std::string& organization, const std::string& tripNumber)
{
    if (auto failure = routes::askTripProjects(program, organization, tripNumber)) {
        showMessage(*failure);
        return false;
    }
    return true;
}

void frmLogon::cmdTripNext_Click()
{
    // Asked first: when the database fails, the user stays on the trip list.
    if (!queryTripProjects(program.work().organization.column(), lblTripNumber.caption()))
        return;

    // The trip as the visit screen shows it: ID trimmed, start date as a date.
    const int r = MSHFlexExistingTrip.row();
    auto& context = program.document().context;
    context.trip = base::trim(MSHFlexExistingTrip.textMatrix(r, 0));
    context.tripName = base::trim(MSHFlexExistingTrip.textMatrix(r, 1));
    context.tripStart = tripStartDate(MSHFlexExistingTrip.textMatrix(r, 2));
    routes::afterExistingTrip(program);
}

}  // namespace rl
