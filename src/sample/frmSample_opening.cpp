#include "sample/frmSample.h"

namespace rl {

void frmSample::openFor(Page page)
{
    switch (page) {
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
    }
}

bool frmSample::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::ExistingFilesOpened:
        case Happening::StandAloneFilesOpened:
            return true;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        case Happening::FileContinuedWithActivity:
            return true;
        // ---- result entry's continuations
        //
        case Happening::MoreResultsAsked:
        case Happening::StandAloneActivityBegun:
            return true;
        // ---- the next station, visit and activity
        case Happening::ActivityBegun:
        case Happening::ProjectsChosen:
            return true;
        //
        default:
            return false;
    }
}

void frmSample::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::ExistingFilesOpened:
        case Happening::StandAloneFilesOpened:
            forgetFieldGearType();
            break;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        case Happening::FileContinuedWithActivity:
            closeCollectionPage();
            break;
        // ---- result entry's continuations
        //
        case Happening::MoreResultsAsked:
            closeCollectionPage();
            break;
        case Happening::StandAloneActivityBegun:
            offerStandAloneGearAgain();
            break;
        // ---- the next station, visit and activity
        case Happening::ActivityBegun:
            clearDepth();
            break;
        case Happening::ProjectsChosen:
            arrangeForActivity();
            break;
        //
        default:
            break;
    }
}

}  // namespace rl
