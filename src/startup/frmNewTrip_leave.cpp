// Leaving the new-trip screen for the visit screen, or for the stand-alone screen.
#include "navigation/StartupRoutes.h"
#include "startup/frmNewTrip.h"

namespace rl {

void frmNewTrip::cmdContinue_Click()
{
    // Asked before leaving: when the database fails, the trip stays here as entered.
    if (!standAlone()) {
        if (auto failure = routes::askNewTripVisitProjects(program)) {
            lblMessage.setCaption(*failure);
            frameMessage.setVisible(true);
            return;
        }
    }

    // The projects may have been changed since the project page was left.
    handProjectsOn();
    program.document().newTrip = tripValues();
    // The trip's ID is the document's since it was accepted; its dates are chosen here.
    program.document().context.tripStart = lblNewTripStartDate.caption();
    program.document().context.tripStop = lblNewTripStopDate.caption();
    routes::afterNewTrip(program);
}

void frmNewTrip::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
}

}  // namespace rl
