#include "context/AllScreens.h"
#include "context/Program.h"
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
    auto& start = program.frmStart();
    const int row = MSHFlexOrganization.row();
    const std::string id = MSHFlexOrganization.textMatrix(row, 0);
    const std::string name = MSHFlexOrganization.textMatrix(row, 1);
    showOrganization(id);
    start.lblOrganizationIdDisplay.setCaption(id);
    start.lblOrganizationNameDisplay.setCaption(name);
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

    // A fresh visit on the visit screen.
    start.clearTripAndVisit();

    if (start.chkDataLogger.value() == 1) {
        auto& loggers = program.frmDataLoggerResults();
        const bool convert = start.chkLoggerConvert.value() == 1;
        start.setBusy(false);
        if (convert) {
            start.setCaption("Automatic Data Logger Selection");
            start.lstAdlIsNumber.clear();
            start.lstOpprdIsNumber.clear();
            start.lstInstallationID.clear();
            start.lstOperatingPeriod.clear();
        }
        start.frameDataLogger.setVisible(true);
        start.cmdLoggerNext.setEnabled(true);
        start.cmdDataLoggerContinue.setVisible(true);
        start.cmdDataLoggerContinue.setEnabled(false);
        loggers.frameLoggerFiles.setVisible(convert);
        loggers.lblInstallationIDConvert.setCaption("");
        loggers.lblOperatingPeriodLogConvert.setCaption("");
        if (convert) {
            hide();
            start.show();
        }
    }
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
    auto& start = program.frmStart();
    // Ask the database before leaving: when it fails, the user stays here with a message.
    if (!runOrReport(start.AdodcProject, kKavProjectQuery, {program.work().organization.column()}))
        return;
    hide();
    start.txtVisitNumber.setText("");
    start.txtVisitNumber.setVisible(false);
    start.openForTrip();
}

}  // namespace rl
