// Leaving the new-trip screen for the visit screen, or for the stand-alone screen.
#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/Services.h"
#include "startup/VisitHandOver.h"
#include "startup/frmLogonQueries.h"
#include "startup/frmNewTrip.h"

namespace rl {

// Leaves for the stand-alone screen, or queries the start screen's projects and then leaves for
// the start screen. On the stand-alone road, the trip ID and organization controls there are
// locked. On the database road, the query uses the logon's user, password and selected
// organization. A DatabaseError shows its message here and keeps this screen open as entered.
void frmNewTrip::cmdContinue_Click()
{
    auto& logon = program.frmLogon();
    auto& start = program.frmStart();

    if (standAlone()) {
        hide();
        start.lblTripSelect.setVisible(true);
        auto& alone = program.frmStandAlone();
        alone.show();
        alone.frameProjectStation.setVisible(true);
        alone.txtTripID.setEnabled(false);
        alone.lstOrganization.setEnabled(false);
        alone.cmdOrganizationAccept.setEnabled(false);
        return;
    }

    // Asked before leaving: when the database fails, the trip stays here as entered.
    start.AdodcProject.setConnectionString("halven");
    start.AdodcProject.setUserName(logon.txtOracleID.text());
    start.AdodcProject.setPassword(logon.txtOraclePassWord.text());
    start.AdodcProject.setRecordSource(kKavProjectQuery, {logon.lblOrganizationSelect.caption()});
    try {
        start.AdodcProject.refresh();
    } catch (const base::DatabaseError& e) {
        lblMessage.setCaption(databaseMessage(e));
        frameMessage.setVisible(true);
        return;
    }

    // From here the start screen takes this trip's start date, ID and name, and its visit and
    // station fields are emptied.
    hide();
    start.lblTripSelect.setVisible(true);
    start.lblTripStartDate.setCaption(lblNewTripStartDate.caption());
    start.lblTripSelect.setCaption(logon.txtTrip.text());
    start.lblTripSelectName.setCaption(txtTripName.text());

    hideVisitFrames(program);
    start.cmdSave.setEnabled(false);
    start.lblStationIsNumber.setCaption("");
    start.lblStationIDSelect.setCaption("");
    // The visit number box shows only when it already holds text.
    const bool noVisit = start.txtVisitNumber.text().empty();
    start.txtVisitNumber.setVisible(!noVisit);
    start.lblVisit.setVisible(false);
    showStationLabels(start);
    emptyVisitDates(start);
    start.MSHFlexProjects.setVisible(true);
    start.frameChangeDate.setVisible(false);

    start.show();
    start.frameStart.setVisible(true);
}

void frmNewTrip::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
}

}  // namespace rl
