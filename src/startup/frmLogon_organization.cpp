#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/Services.h"
#include "startup/VisitHandOver.h"
#include "startup/frmLogon.h"
#include "startup/frmLogonQueries.h"

namespace rl {

bool frmLogon::fillOrganizations()
{
    MSHFlexOrganization.setColWidth(0, 1300);
    MSHFlexOrganization.setColWidth(1, 4000);
    connect(AdodcOrganization, "DSN=halven");
    AdodcOrganization.setRecordSource(kOrganizationQuery, kOrganizationQueryParams);
    try {
        AdodcOrganization.refresh();
    } catch (const base::DatabaseError& e) {
        showMessage(databaseMessage(e));
        return false;
    }
    return true;
}

void frmLogon::MSHFlexOrganization_Click()
{
    auto& start = program.frmStart();
    const int row = MSHFlexOrganization.row();
    const std::string id = MSHFlexOrganization.textMatrix(row, 0);
    const std::string name = MSHFlexOrganization.textMatrix(row, 1);
    lblOrganizationSelect.setCaption(id);
    start.lblOrganizationIdDisplay.setCaption(id);
    start.lblOrganizationNameDisplay.setCaption(name);
    lblOrganizationNameDisplay.setCaption(name);

    if (chkBatch.value() != 1 && chkKav.value() == 1) {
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
    start.setCaption("Project And Station Selection");
    start.lstOpprdIsNumber.clear();
    start.optChangeDateYes.setValue(false);
    start.optChangeDateNo.setValue(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &start.frameChangeDate, &start.frameTime, &start.frameStopDate,
             &start.frameTimeDateDisplay, &start.frameVisit})
        c->setVisible(false);
    start.txtVisitNumber.setText("");
    start.txtVisitNumber.setVisible(false);
    start.lblVisit.setVisible(false);
    for (ui::Label* l : {&start.lblTripSelect, &start.lblTripSelectName, &start.lblStationIDSelect,
                         &start.lblStationIdSelectName})
        l->setCaption("");
    start.lblStationIDSelect.setVisible(false);
    start.lblStationIdSelectName.setVisible(false);
    start.MSHFlexStation.setVisible(false);
    for (ui::Label* l :
         {&start.lblTripStartDate, &start.lblTripStartDateDisplay, &start.lblTripStartTimeDisplay,
          &start.lblTripStopDateDisplay, &start.lblTripStopTimeDisplay})
        l->setCaption("");
    start.lblStation.setVisible(false);
    for (ui::Label* l : {&start.lblStartDate, &start.lblStartTime, &start.lblStartTimeZone,
                         &start.lblStopDate, &start.lblStopTime, &start.lblStopTimeZone}) {
        l->setCaption("");
        l->setVisible(false);
    }
    for (ui::Label* l :
         {&start.lblStartDateCaption, &start.lblStartTimeCaption, &start.lblStartTimeZoneCaption,
          &start.lblStopDateCaption, &start.lblStopTimeCaption, &start.lblStopTimeZoneCaption})
        l->setVisible(false);
    for (ui::Label* l : {&start.lblStartHour, &start.lblStartMinute, &start.lblStartSecond,
                         &start.lblStopHour, &start.lblStopMinute, &start.lblStopSecond})
        l->setCaption("");
    start.lstStartTimeZone.setVisible(false);
    start.lstStopTimeZone.setVisible(false);
    start.txtStopHour.setText("");
    start.txtStopHour.setVisible(false);
    start.txtStopMinute.setText("");
    start.txtStopMinute.setVisible(false);
    start.lblStopHourLabel.setVisible(true);
    start.lblStopMinuteLabel.setVisible(true);
    start.txtStartHour.setText("");
    start.txtStartHour.setVisible(true);
    start.txtStartMinute.setText("");
    start.txtStartMinute.setVisible(true);
    start.lblHourLabel.setVisible(true);
    start.lblMinuteLabel.setVisible(true);
    start.lblVisitNumber.setVisible(false);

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
    connect(start.AdodcProject, "halven");
    start.AdodcProject.setRecordSource(kKavProjectQuery, {lblOrganizationSelect.caption()});
    try {
        start.AdodcProject.refresh();
    } catch (const base::DatabaseError& e) {
        showMessage(databaseMessage(e));
        return;
    }
    hide();
    start.show();

    hideVisitFrames(program);
    start.cmdSave.setEnabled(false);
    start.lblStationIsNumber.setCaption("");
    start.lblStationIDSelect.setCaption("");
    start.txtVisitNumber.setText("");
    start.txtVisitNumber.setVisible(false);
    start.lblVisit.setVisible(false);
    showStationLabels(start);
    emptyVisitDates(start);
    start.MSHFlexProjects.setVisible(true);
    start.frameChangeDate.setVisible(false);

    start.show();
    start.frameStart.setVisible(true);
}

}  // namespace rl
