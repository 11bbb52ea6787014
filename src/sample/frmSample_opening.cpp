#include "sample/frmSample.h"

namespace rl {

bool frmSample::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::ExistingFilesOpened:
        case Happening::StandAloneFilesOpened:
            return true;
        // ---- the groups, result entry and the laboratory details
        case Happening::FileContinuedWithActivity:
            return true;
        // ---- result entry's continuations
        case Happening::MoreResultsAsked:
        case Happening::StandAloneActivityBegun:
            return true;
        // ---- the next station, visit and activity
        case Happening::ActivityBegun:
        case Happening::ProjectsChosen:
            return true;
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
        // ---- the groups, result entry and the laboratory details
        case Happening::FileContinuedWithActivity:
            closeCollectionPage();
            break;
        // ---- result entry's continuations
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
        default:
            break;
    }
}

}  // namespace rl
