// The stand-alone screen as the next station, visit or activity of the file begins, or the next
// file.
#include "common/Visibility.h"
#include "standalone/frmStandAlone.h"

namespace rl {

namespace {

// Hides the change-date, time, stop-date, data-logger and date display frames together, so that
// the visit, activity and station routines below start without the last visit's date entry.
void hideDateFrames(frmStandAlone& sa)
{
    setShown({&sa.frameChangeDate, &sa.frameTime, &sa.frameStopDate, &sa.frameDataLogger,
              &sa.frameTimeDateDisplay},
             false);
}

}  // namespace

// Both change-date options are unset and the organization list emptied; with existing files opened
// only the organization labels come back, otherwise the list is also hidden and the station label
// shown.
void frmStandAlone::prepareForMoreData()
{
    optChangeDateNo.setValue(false);
    optChangeDateYes.setValue(false);
    lstOrganization.clear();
    frameChangeDate.setVisible(false);
    if (m_openedExistingFiles) {
        setShown({&lblOrganization, &lblOrganizationSelect});
    } else {
        lstOrganization.setVisible(false);
        setShown({&lblOrganization, &lblStation, &lblOrganizationSelect});
    }
}

// The screen reopens with the start frame and an empty, focused visit box, so the next visit ID is
// typed first.
void frmStandAlone::openForNextVisit()
{
    show();
    frameStart.setVisible(true);
    hideDateFrames(*this);
    txtVisit.setVisible(true);
    txtVisit.setText("");
    txtVisit.setFocus();
}

// The current visit goes on: the organization list and the visit box are hidden so neither is
// picked again, while the picked organization's caption stays shown.
void frmStandAlone::keepVisitForNextActivity()
{
    frameStart.setVisible(true);
    hideDateFrames(*this);
    setShown({&lstOrganization, &txtVisit}, false);
    lblOrganizationSelect.setVisible(true);
}

void frmStandAlone::openForNextStation()
{
    show();
    frameStart.setVisible(true);
    hideDateFrames(*this);
    lstOrganization.setVisible(false);
    txtVisit.setText("");
    lblStation.setCaption("");
    // The last station's pick is not this one's.
    lstStations.setListIndex(-1);
    setShown({&txtVisit, &lblVisit}, false);
    // Run last so "Next" is judged against the emptied station caption and visit box.
    offerStationNext();
}

// Only the screen is shown and the trip frame hidden; the other frames stay as they were left.
void frmStandAlone::openForNextFile()
{
    show();
    frameTrip.setVisible(false);
}

}  // namespace rl
