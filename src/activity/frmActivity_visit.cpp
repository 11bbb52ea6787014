// What the visit screen and the stand-alone set-up hand on: the context shown, the KAV note,
// the type the results screen marked, the activity ID step.
#include "activity/frmActivity.h"
#include "common/Visibility.h"
#include "context/Program.h"

namespace rl {

void frmActivity::showTripAndVisit(const work::ActivityContext& context)
{
    lblTripStartDate.setCaption(context.tripStart);
    lblTripStopDate.setCaption(context.tripStop);
    lblVisitStartDate.setCaption(context.visitStart);
    lblVisitStopDate.setCaption(context.visitStop);
    lblTripId.setCaption(context.trip);
    lblVisit.setCaption(context.visit);
}

void frmActivity::showStation(const work::ActivityContext& context)
{
    lblStationID.setCaption(context.station);
    lblStationName.setCaption(context.stationName);
}

void frmActivity::Form_Activate()
{
    lblStationName.setCaption(program.document().context.stationName);
}

void frmActivity::showKavNote(bool kav)
{
    frameKav.setVisible(kav);
}

void frmActivity::focusActivityId()
{
    txtNewActivity.setFocus();
}

void frmActivity::pickMarkedType(bool field, bool sample)
{
    if (field)
        optField.setValue(true);
    if (sample)
        optSample.setValue(true);
}

void frmActivity::openForNewActivity()
{
    txtNewActivity.setText("");
    prepareForNewActivity();
}

void frmActivity::reopenActivityBegun()
{
    txtNewActivity.setText(lblNewActivity.caption());
    setShown({&frameInfo, &frameActivityType, &frameDateTimeOptions});
    cmdActDateTimeNext.setEnabled(true);
    cmdViewBiological.setEnabled(lblMediumDisplay.caption() == "Biological");
}

void frmActivity::closeDatePages()
{
    setShown({&frameCalendar, &frameDateTimeOptions}, false);
}

}  // namespace rl
