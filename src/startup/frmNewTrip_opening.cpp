#include "startup/frmNewTrip.h"


namespace rl {

void frmNewTrip::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::NewTrip:
            show();
            openForNewTrip(program.document(), program.work().organization.asPicked(),
                           program.document().organizationName);
            break;
        case Page::StandAloneTrip:
            show();
            openForStandAloneTrip(program.document(), program.document().standAloneProjects);
            break;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    }
}

bool frmNewTrip::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmNewTrip::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
