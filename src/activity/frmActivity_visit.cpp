// What the visit screen and the stand-alone set-up hand on: the context shown, the KAV note,
// the type the results screen marked, the activity ID step.
#include "activity/frmActivity.h"
#include "common/ContextLabels.h"
#include "common/Visibility.h"

namespace rl {

// The trip, station and visit the activity belongs to, as the document holds them; the KAV
// note for a KAV file of connected work, whose trip and visit KAV makes (a stand-alone file
// has its own typed ones).
void frmActivity::Form_Activate()
{
    const work::ActivityContext& context = program.document().context;
    const work::Work& work = program.work();
    frameKav.setVisible(work::kavChosen(work.format) && !work::standAlone(work));
    drawContext(context, {.trip = &lblTripId, .station = &lblStationID, .visit = &lblVisit});
    lblTripStartDate.setCaption(context.tripStart);
    lblTripStopDate.setCaption(context.tripStop);
    lblStationName.setCaption(context.stationName);
    lblVisitStartDate.setCaption(context.visitStart);
    lblVisitStopDate.setCaption(context.visitStop);
}

void frmActivity::focusActivityId()
{
    txtNewActivity.setFocus();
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
