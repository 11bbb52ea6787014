#include "chargroups/frmCharacteristicGroup.h"

namespace rl {

void frmCharacteristicGroup::openFor(Page page)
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

bool frmCharacteristicGroup::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::NewFileBegun:
        case Happening::NewLoggerFileBegun:
        case Happening::ExistingFilesOpened:
        case Happening::ExistingLoggerFilesOpened:
        case Happening::StandAloneWorkBegun:
            return true;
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

void frmCharacteristicGroup::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::NewFileBegun:
            showSelectionTitle();
            break;
        case Happening::ExistingFilesOpened:
            showSelectionTitle();
            clearGroupShown();
            break;
        case Happening::NewLoggerFileBegun:
        case Happening::ExistingLoggerFilesOpened:
            clearGroupShown();
            break;
        case Happening::StandAloneWorkBegun:
            clearPickedGroupName();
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
        default:
            break;
    }
}

}  // namespace rl
