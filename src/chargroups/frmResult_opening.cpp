#include "chargroups/frmResult.h"

#include "common/CategoryNames.h"

namespace rl {

void frmResult::openFor(Page page)
{
    switch (page) {
        // ---- the visit, the logger choice and the subject taxa
        case Page::SameActivity: {
            show();
            const work::Activity& activity = program.document().activity;
            if (activity.taxonAbundance)
                chooseResultType(ResultType::Biological);
            else if (isHabitat(activity.category))
                chooseResultType(ResultType::Habitat);
            else if (isMeasurement(activity.category))
                chooseResultType(ResultType::Field);
            else if (isSampleCategory(activity.category))
                chooseResultType(ResultType::Samples);
            return;
        }
        // ---- the activity, its projects, sample and gear
        case Page::ActivitySave:
            show();
            offerDetailsSave();
            return;
        case Page::AfterGear:
            show();
            clearResultTypes();
            frameAreYouSure.setVisible(false);
            frameSave.setVisible(true);
            return;
        // ---- result entry's continuations
        case Page::MoreTaxonAbundance:
            offerMoreTaxonAbundance();
            show();
            break;
    }
}

bool frmResult::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::StandAloneVisitContinued:
            return true;
        // ---- the visit, the logger choice and the subject taxa
        case Happening::SubjectTaxaSaved:
        case Happening::LoggerChosen:
            return true;
        // ---- the activity, its projects, sample and gear
        case Happening::ActivityCommitted:
        case Happening::DepthSkipped:
        case Happening::SampleOptionsCommitted:
            return true;
        // ---- the groups, result entry and the laboratory details
        case Happening::GoneOnWithoutGroup:
            return true;
        // ---- result entry's continuations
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
        case Happening::ActivityBegun:
        case Happening::ProjectsChosen:
            return true;
        default:
            return false;
    }
}

void frmResult::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::StandAloneVisitContinued:
            closeSubjectTaxon();
            // A new activity holds no sample, biological or field result type of the last.
            if (!program.document().sampleLeftBack)
                clearResultTypes();
            break;
        // ---- the visit, the logger choice and the subject taxa
        case Happening::SubjectTaxaSaved:
            reloadSubjectTaxa();
            break;
        case Happening::LoggerChosen:
            // Logger results are entered on their own screen.
            hide();
            break;
        // ---- the activity, its projects, sample and gear
        case Happening::ActivityCommitted:
            drawActivitySummary();
            break;
        case Happening::SampleOptionsCommitted:
            // A sample's details lead here: "<= Go Back" returns to them.
            cmdReturn.setEnabled(true);
            offerDetailsSave();
            break;
        case Happening::DepthSkipped:
            offerDetailsSave();
            break;
        // ---- the groups, result entry and the laboratory details
        case Happening::GoneOnWithoutGroup:
            clearGroupType();
            break;
        // ---- result entry's continuations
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
        case Happening::ActivityBegun:
            beginActivity();
            break;
        case Happening::ProjectsChosen:
            presetForActivity();
            break;
        default:
            break;
    }
}

}  // namespace rl
