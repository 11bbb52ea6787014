#include "export/frmPreferencesExport.h"

namespace rl {

void frmPreferencesExport::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::ReferenceLists:
            openForReferenceLists();
            break;
        // ---- the activity, its projects, sample and gear
        case Page::SpeciesFromActivity:
            openForSpecies(program.work().organization.id());
            return;
        // ---- the groups, result entry and the laboratory details
        case Page::SpeciesFromResults:
            openForSpecies(program.work().organization.id(), true);
            break;
    }
}

}  // namespace rl
