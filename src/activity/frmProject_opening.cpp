#include "activity/frmProject.h"

namespace rl {

void frmProject::openFor(Page page)
{
    switch (page) {
        // ---- the activity, its projects, sample and gear
        case Page::ForActivity:
            openForActivity();
            return;
    }
}

bool frmProject::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::ExistingTripTaken:
        case Happening::NewTripProjectsChosen:
        case Happening::StandAloneProjectPicked:
            return true;
        default:
            return false;
    }
}

void frmProject::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::ExistingTripTaken:
            dropTripProjects();
            break;
        case Happening::NewTripProjectsChosen:
            offerTripProjects(program.document().newTrip.projects);
            break;
        case Happening::StandAloneProjectPicked:
            showProject(program.document().standAloneProject);
            break;
        default:
            break;
    }
}

}  // namespace rl
