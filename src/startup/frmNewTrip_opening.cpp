/*
 * Shows this screen and fills it for the way it is opened: a new trip offers the organization's
 * projects, and the stand-alone trip offers the document's stand-alone projects.
 */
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
    }
}

}  // namespace rl
