#include "standalone/frmStandAlone.h"

namespace rl {

void frmStandAlone::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::TripProjects:
            show();
            openForTripProjects();
            break;
        // ---- the activity, its projects, sample and gear
        case Page::BackFromActivity:
            comeBackFromActivity(true);
            return;
        case Page::ActivityLeft:
            comeBackFromActivity(false);
            return;
        // ---- the groups, result entry and the laboratory details
        case Page::NextFile:
            openForNextFile();
            break;
        // ---- result entry's continuations
        case Page::NextVisit:
            openForNextVisit();
            break;
        case Page::NextStation:
            openForNextStation();
            break;
    }
}

bool frmStandAlone::hears(Happening what)
{
    switch (what) {
        // ---- result entry's continuations
        case Happening::StandAloneDataGoesOn:
        case Happening::StandAloneActivityBegun:
            return true;
        default:
            return false;
    }
}

void frmStandAlone::hear(Happening what)
{
    switch (what) {
        // ---- result entry's continuations
        case Happening::StandAloneDataGoesOn:
            prepareForMoreData();
            break;
        case Happening::StandAloneActivityBegun:
            keepVisitForNextActivity();
            break;
        default:
            break;
    }
}

}  // namespace rl
