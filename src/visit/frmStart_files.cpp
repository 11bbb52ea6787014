// What the start-up screen's file, organization and trip steps ask of the visit screen.
#include "common/ListFill.h"
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::showTripId()
{
    lblTripSelect.setVisible(true);
}

void frmStart::showOrganization(const std::string& id, const std::string& name)
{
    lblOrganizationIdDisplay.setCaption(id);
    lblOrganizationNameDisplay.setCaption(name);
}

void frmStart::clearLoggerAndLocationPicks()
{
    lblALP.setCaption("");
    lblAlpPoint.setCaption("");
}

// Save sits at one of two fixed positions, chosen by kav.
void frmStart::placeSaveButton(bool kav)
{
    if (kav)
        cmdSave.move(10560, 5160);
    else
        cmdSave.move(10680, 7560);
}

// Hides the logger page and empties and hides the station pick before drawTrip redraws the trip.
void frmStart::openForNewFile()
{
    frameDataLogger.setVisible(false);
    lblTrip.setVisible(true);
    lblStationIDSelect.setCaption("");
    setShown({&lblStation, &lblStationIDSelect, &lblOptions}, false);
    drawTrip();
}

// Exactly one of cmdKavNext and cmdVisitCheck is left as the default button. The kav format also
// hides the visit-number entry.
void frmStart::prepareForFileFormat(bool kav)
{
    if (kav) {
        setShown({&lblVisitNumber, &lblVisit, &txtVisitNumber}, false);
        cmdKavNext.setDefault(true);
        cmdVisitCheck.setDefault(false);
    } else {
        cmdVisitCheck.setDefault(true);
        cmdKavNext.setDefault(false);
    }
}

// The installation and operating-period picks are emptied and Continue is disabled, so nothing
// from an earlier logger file can be continued with.
void frmStart::openForNewLoggerFile()
{
    lblSelectedInstallationId.setCaption("");
    lblSelectedOperatingPeriodLog.setCaption("");
    lblInstallationID.setVisible(false);
    lblOperatingPeriod.setVisible(false);
    cmdDataLoggerContinue.setEnabled(false);

    lblTrip.setVisible(false);
    lblStationIDSelect.setVisible(false);
    lblStationIDSelect.setCaption("");
    drawTrip();
    lblOptions.setVisible(false);
}

void frmStart::forgetFileStations()
{
    lblStation.setVisible(false);
}

// Hides the visit-number, trip and station entries. The trip selection is hidden only for kav.
void frmStart::openForExistingFile(bool kav)
{
    frameDataLogger.setVisible(false);

    lblVisit.setVisible(false);
    txtVisitNumber.setText("");
    txtVisitNumber.setVisible(false);
    lblVisitNumber.setVisible(false);

    lblTrip.setVisible(false);
    lblStation.setVisible(false);
    lblStationIDSelect.setVisible(false);
    frameVisit.setVisible(false);
    if (kav)
        lblTripSelect.setVisible(false);
}

void frmStart::openForExistingLoggerFile()
{
    frameVisit.setVisible(false);
    lblTrip.setVisible(false);
    lblStation.setVisible(false);
    lblStationIDSelect.setVisible(false);
    lblVisit.setVisible(false);
}

// The title changes only when convert is set. Continue is shown but left disabled, while Next is
// enabled.
void frmStart::openLoggerSelection(bool convert)
{
    setBusy(false);
    if (convert)
        setCaption("Automatic Data Logger Selection");
    // The location page of an earlier KAV visit is not this file's, nor the visit page: the
    // selection takes their place.
    setShown({&frameLocation, &frameStart, &cmdSave}, false);
    frameDataLogger.setVisible(true);
    cmdLoggerNext.setEnabled(true);
    cmdDataLoggerContinue.setVisible(true);
    cmdDataLoggerContinue.setEnabled(false);
}

void frmStart::openForKavFile()
{
    txtVisitNumber.setVisible(false);
    openForTrip();
}

// Sets the station grid's two column widths and empties the station, project and trip-time
// captions before openForTrip runs.
void frmStart::openForPickedTrip()
{
    MSHFlexStation.setColWidth(0, 1000);
    MSHFlexStation.setColWidth(1, 3800);
    lblVisit.setVisible(false);
    txtVisitNumber.setVisible(false);
    lblVisitNumber.setVisible(false);

    for (ui::Label* l :
         {&lblStationIDSelect, &lblStationIdSelectName, &lblProjectID, &lblProjectName})
        l->setCaption("");

    for (ui::Label* l :
         {&lblTripStartTimeDisplay, &lblTripStopDateDisplay, &lblTripStopTimeDisplay})
        l->setCaption("");
    lblTripSelect.setVisible(true);
    openForTrip();
}

void frmStart::openForNewTrip()
{
    lblTripSelect.setVisible(true);
    txtVisitNumber.setVisible(false);
    openForTrip();
}

void frmStart::openForTripOfFile(const std::string& organization)
{
    // A screen an earlier logger file titled for its selection is the visit's again.
    setCaption("Project And Station Selection");
    openForTrip();
    // The organization caption is set after openForTrip, so this value is what stays shown.
    lblOrganizationIdDisplay.setCaption(organization);
}

void frmStart::offerTripProjects(const std::vector<std::string>& items)
{
    // The list is filled through fillWithNonEmpty and then shown. dropTripProjects empties and
    // hides it again.
    fillWithNonEmpty(lstProjects, items);
    lstProjects.setVisible(true);
}

void frmStart::dropTripProjects()
{
    lstProjects.clear();
    lstProjects.setVisible(false);
}

}  // namespace rl
