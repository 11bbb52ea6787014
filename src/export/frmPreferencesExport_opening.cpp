#include "export/frmPreferencesExport.h"


namespace rl {

void frmPreferencesExport::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::ReferenceLists:
            openForReferenceLists();
            break;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        case Page::SpeciesFromActivity:
            openForSpecies(program.work().organization.id());
            return;
        // ---- the groups, result entry and the laboratory details
        //
        case Page::SpeciesFromResults:
            openForSpecies(program.work().organization.id(), true);
            break;
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    }
}

bool frmPreferencesExport::hears(Happening what)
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

void frmPreferencesExport::hear(Happening what)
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
