#include "activity/frmActivity.h"

#include "context/Program.h"

namespace rl {

void frmActivity::openFor(Page page)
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
        case Page::NextStandAloneActivity:
            openForNextStandAloneActivity();
            break;
        // ---- the next station, visit and activity
        //
    }
}

bool frmActivity::hears(Happening what)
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
        case Happening::StandAloneVisitBegun:
        case Happening::StandAloneStationBegun:
            return true;
        case Happening::NewActivityAnswered:
        case Happening::MoreTaxonAbundanceConfirmed:
            return true;
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmActivity::hear(Happening what)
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
        case Happening::ResultEntryLeft: {
            const work::Document& document = program.document();
            putAwayBiologicalView(document.answers.moreTaxa == work::Answer::No);
            if (document.taxonCountsMarked)
                showIntent("Taxon Abundance");
            break;
        }
        case Happening::MoreResultsAsked:
            prepareForMoreData();
            break;
        case Happening::StandAloneVisitBegun:
            clearActivityId();
            break;
        case Happening::StandAloneStationBegun:
            clearActivityId();
            clearActivityTimes();
            break;
        case Happening::NewActivityAnswered:
            closeTypePagesForNewActivity();
            break;
        case Happening::MoreTaxonAbundanceConfirmed:
            showIntent("Taxon Abundance");
            break;
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
