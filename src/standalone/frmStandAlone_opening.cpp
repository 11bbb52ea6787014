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
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        case Page::BackFromActivity:
            comeBackFromActivity(true);
            return;
        case Page::ActivityLeft:
            comeBackFromActivity(false);
            return;
        // ---- the groups, result entry and the laboratory details
        //
        case Page::NextFile:
            openForNextFile();
            break;
        // ---- result entry's continuations
        //
        case Page::NextVisit:
            openForNextVisit();
            break;
        case Page::NextStation:
            openForNextStation();
            break;
        // ---- the next station, visit and activity
        //
    }
}

bool frmStandAlone::hears(Happening what)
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
        case Happening::StandAloneDataGoesOn:
        case Happening::StandAloneActivityBegun:
            return true;
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmStandAlone::hear(Happening what)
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
        case Happening::StandAloneDataGoesOn:
            prepareForMoreData();
            break;
        case Happening::StandAloneActivityBegun:
            keepVisitForNextActivity();
            break;
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
