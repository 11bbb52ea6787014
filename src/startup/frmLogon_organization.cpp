#include "navigation/StartupRoutes.h"
#include "startup/frmLogon.h"
#include "startup/frmLogonQueries.h"

namespace rl {

bool frmLogon::fillOrganizations()
{
    MSHFlexOrganization.setColWidth(0, 1300);
    MSHFlexOrganization.setColWidth(1, 4000);
    return runOrReport(AdodcOrganization, kOrganizationQuery, kOrganizationQueryParams);
}

void frmLogon::MSHFlexOrganization_Click()
{
    const int row = MSHFlexOrganization.row();
    const std::string id = MSHFlexOrganization.textMatrix(row, 0);
    const std::string name = MSHFlexOrganization.textMatrix(row, 1);
    showOrganization(id);
    lblOrganizationNameDisplay.setCaption(name);

    if (work::kavFile(program.work().format)) {
        frameNewTrip.setVisible(false);
        frameTrip.setVisible(false);
        chkExistingTrip.setEnabled(false);
        chkNewTrip.setValue(1);
        cmdTripNext.setEnabled(false);
        cmdKavContinue.setDefault(true);
        cmdKavContinue.setEnabled(true);
        // A KAV file has no trip: the way on is "Continue =>" beside the organization.
        frameNewTrip.setVisible(false);
        cmdKavContinue.setVisible(true);
    } else {
        frameTrip.setVisible(true);
        chkNewTrip.setValue(0);
        chkExistingTrip.setValue(0);
        // Options already unchecked run no handler: "Continue =>" waits for an option all the same.
        cmdOrgNext.setEnabled(chkExistingTrip.value() == 1);
    }
    FrameOrganization.setVisible(false);

    // A newly picked organization has no trip yet.
    program.document().context = {};
    program.document().organizationName = name;
    routes::afterOrganizationPicked(program);
}

void frmLogon::cmdOrgBack_Click()
{
    chkNewTrip.setValue(0);
    chkExistingTrip.setValue(0);
    cmdOrgNext.setEnabled(false);
    frameTrip.setVisible(false);
    FrameOrganization.setVisible(true);
    frameNewTrip.setVisible(false);
}

void frmLogon::cmdKavContinue_Click()
{
    // The database is asked before leaving: when it fails, the user stays here with a message.
    if (auto failure = routes::afterKavOrganization(program))
        showMessage(*failure);
}

}  // namespace rl
