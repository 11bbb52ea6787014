#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::openFor(Page page)
{
    switch (page) {
        // ---- the groups, result entry and the laboratory details
        case Page::GroupResults:
            openForGroup(false);
            break;
        case Page::StandAloneGroupResults:
            openForGroup(true);
            break;
        case Page::GroupFileResults:
            openForGroupFileResults();
            break;
        case Page::WithoutGroup:
            openWithoutGroup();
            show();
            break;
        case Page::MoreData:
            openForMoreData();
            break;
    }
}

bool frmDataEntry::hears(Happening what)
{
    switch (what) {
        // ---- the activity, its projects, sample and gear
        case Happening::ActivityCommitted:
            return true;
        // ---- the groups, result entry and the laboratory details
        case Happening::GroupsSought:
        case Happening::IndividualsBioGroupSaved:
        case Happening::CountedBioGroupSaved:
        case Happening::GroupFilesOfferedForFieldOrSamples:
            return true;
        // ---- result entry's continuations
        case Happening::MoreResultsAsked:
            return true;
        case Happening::IndividualsGroupDescribed:
            return true;
        // ---- the next station, visit and activity
        case Happening::NextActivityBegun:
        case Happening::NextVisitBegun:
        case Happening::NextStationBegun:
            return true;
        default:
            return false;
    }
}

void frmDataEntry::hear(Happening what)
{
    switch (what) {
        // ---- the activity, its projects, sample and gear
        case Happening::ActivityCommitted:
            prepareGrid();
            offerStepsForActivityType();
            break;
        // ---- the groups, result entry and the laboratory details
        case Happening::GroupsSought:
            prepareGrid();
            break;
        // An individuals group is saved per individual; a census or summary at once.
        case Happening::IndividualsBioGroupSaved:
            allowSave(false);
            break;
        case Happening::CountedBioGroupSaved:
            allowSave(true);
            break;
        case Happening::GroupFilesOfferedForFieldOrSamples:
            closeIndividuals();
            break;
        // ---- result entry's continuations
        // The bio questions of an individuals or taxon-abundance group cover the station row.
        case Happening::MoreResultsAsked: {
            const work::Document& document = program.document();
            askMoreData(document.groupsLeft);
            const bool individuals = document.individualsMarked;
            askBioQuestions(individuals, !individuals && document.taxonCountsMarked);
            break;
        }
        case Happening::IndividualsGroupDescribed:
            offerIndividuals();
            break;
        // ---- the next station, visit and activity
        case Happening::NextActivityBegun:
        case Happening::NextVisitBegun:
        case Happening::NextStationBegun:
            // Result entry of the last activity goes.
            hide();
            break;
        default:
            break;
    }
}

}  // namespace rl
