#include "activity/frmActivity.h"

namespace rl {

void frmActivity::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::ActivityBegunFromStandAlone:
            reopenActivityBegun();
            show();
            break;
        case Page::NewActivityFromStandAlone:
            show();
            focusActivityId();
            prepareForNewActivity();
            break;
        // ---- the visit, the logger choice and the subject taxa
        case Page::VisitSaved:
        case Page::NewActivityAtVisit: {
            show();
            txtNewActivity.setFocus();
            const work::TypeMarks& marks = program.document().typeMarks;
            if (marks.field)
                optField.setValue(true);
            if (marks.sample)
                optSample.setValue(true);
            if (page == Page::NewActivityAtVisit) {
                txtNewActivity.setText("");
                prepareForNewActivity();
            }
            return;
        }
        // ---- the activity, its projects, sample and gear
        case Page::BackFromProjects:
            show();
            cmdActDateTimeNext.setEnabled(true);
            return;
        // ---- result entry's continuations
        case Page::NextStandAloneActivity:
            openForNextStandAloneActivity();
            break;
    }
}

bool frmActivity::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileTaskBegun:
        case Happening::ExistingFilesOpened:
        case Happening::StandAloneFilesOpened:
            return true;
        // ---- the visit, the logger choice and the subject taxa
        case Happening::SubjectTaxaSaved:
            return true;
        // ---- the groups, result entry and the laboratory details
        case Happening::OtherDataChosen:
            return true;
        // ---- result entry's continuations
        case Happening::ResultEntryLeft:
        case Happening::MoreResultsAsked:
        case Happening::StandAloneVisitBegun:
        case Happening::StandAloneStationBegun:
            return true;
        case Happening::NewActivityAnswered:
        case Happening::MoreTaxonAbundanceConfirmed:
            return true;
        // ---- the next station, visit and activity
        case Happening::ActivityBegun:
        case Happening::ProjectsChosen:
        case Happening::ResultTypePreset:
        case Happening::NextActivityBegun:
        case Happening::NextVisitBegun:
        case Happening::NextStationBegun:
            return true;
        default:
            return false;
    }
}

void frmActivity::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileTaskBegun:
            closeCalendar();
            break;
        case Happening::ExistingFilesOpened:
            openForExistingFile();
            break;
        case Happening::StandAloneFilesOpened:
            closeDatePages();
            break;
        // ---- the visit, the logger choice and the subject taxa
        case Happening::SubjectTaxaSaved:
            reloadSubjectTaxa();
            break;
        // ---- the groups, result entry and the laboratory details
        case Happening::OtherDataChosen:
            forgetBiologicalDetails();
            break;
        // ---- result entry's continuations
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
        case Happening::ActivityBegun:
            // A comment is the activity's own, never the next one's.
            txtFieldActivityComment.setText("");
            break;
        case Happening::ProjectsChosen: {
            closeForLaterSteps();
            // A biological intent decides the way on: "Continue =>" of the date step is withheld.
            const work::Activity& activity = program.document().activity;
            if (activity.taxonAbundance || activity.individual || activity.tissue)
                cmdActDateTimeNext.setEnabled(false);
            break;
        }
        case Happening::ResultTypePreset:
            settleAfterResultType();
            break;
        case Happening::NextActivityBegun:
            prepareForNextActivity();
            break;
        case Happening::NextVisitBegun:
            clearActivityId();
            break;
        case Happening::NextStationBegun:
            clearActivityId();
            clearActivityTimes();
            break;
        default:
            break;
    }
}

}  // namespace rl
