// Leaving the new-trip screen for the visit screen, or for the stand-alone screen.
#include "common/HalvenQuery.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/frmLogonQueries.h"
#include "startup/frmNewTrip.h"

namespace rl {

void frmNewTrip::cmdContinue_Click()
{
    auto& logon = program.frmLogon();
    auto& start = program.frmStart();

    if (standAlone()) {
        // The projects may have been changed since the project page was left.
        handProjectsOn();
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
    if (auto failure = runQuery(program, start.AdodcProject, kKavProjectQuery,
                                {program.work().organization.column()})) {
        lblMessage.setCaption(*failure);
        frameMessage.setVisible(true);
        return;
    }

    handProjectsOn();
    hide();
    start.showTrip(logon.txtTrip.text(), txtTripName.text(), lblNewTripStartDate.caption());
    start.txtVisitNumber.setVisible(!start.txtVisitNumber.text().empty());
    start.openForTrip();
}

void frmNewTrip::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
}

}  // namespace rl
