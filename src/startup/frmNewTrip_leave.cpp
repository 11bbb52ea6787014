// Leaving the new-trip screen for the visit screen, or for the stand-alone screen.
#include "common/HalvenQuery.h"
#include "context/Program.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogonQueries.h"
#include "startup/frmNewTrip.h"
#include "visit/frmStart.h"

namespace rl {

void frmNewTrip::cmdContinue_Click()
{
    auto& start = program.frmStart();

    if (standAlone()) {
        // The projects may have been changed since the project page was left.
        handProjectsOn();
        program.document().newTrip = tripValues();
        hide();
        start.showTripId();
        auto& alone = program.frmStandAlone();
        alone.show();
        alone.openForTripProjects();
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
    program.document().newTrip = tripValues();
    hide();
    // The trip's ID is the document's since it was accepted; its start date is chosen here.
    program.document().context.tripStart = lblNewTripStartDate.caption();
    start.openForNewTrip(program.document(), txtTripName.text());
}

void frmNewTrip::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
}

}  // namespace rl
