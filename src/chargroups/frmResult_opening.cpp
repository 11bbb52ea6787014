#include "chargroups/frmResult.h"

#include "context/Program.h"

namespace rl {

void frmResult::openFor(Page page)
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
        case Page::MoreTaxonAbundance:
            offerMoreTaxonAbundance();
            show();
            break;
        // ---- the next station, visit and activity
        //
    }
}

bool frmResult::hears(Happening what)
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
        case Happening::ResultEntryLeft:
        case Happening::MoreResultsAsked:
            return true;
        case Happening::NewStationAnswered:
        case Happening::NewVisitAnswered:
        case Happening::NewActivityAnswered:
        case Happening::AnotherIndividualConfirmed:
        case Happening::IndividualsEnded:
        case Happening::TaxonAbundanceEnded:
        case Happening::MoreTaxonAbundanceConfirmed:
            return true;
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmResult::hear(Happening what)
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
        // The result types page stays closed while taxon abundance goes on.
        case Happening::ResultEntryLeft:
            frmResults.setVisible(!program.document().taxonCountsMarked);
            break;
        case Happening::MoreResultsAsked:
            beginActivity();
            break;
        // A new station, visit or activity ends the individuals of the group.
        case Happening::NewStationAnswered:
        case Happening::NewVisitAnswered:
        case Happening::NewActivityAnswered:
        case Happening::IndividualsEnded:
            markIndividuals(false);
            break;
        case Happening::AnotherIndividualConfirmed:
            markIndividuals(true);
            break;
        case Happening::TaxonAbundanceEnded:
            endTaxonAbundance();
            break;
        case Happening::MoreTaxonAbundanceConfirmed:
            closeBioGroupInputs();
            break;
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
