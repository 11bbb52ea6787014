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
        //
        case Page::BackFromProjects:
            show();
            cmdActDateTimeNext.setEnabled(true);
            return;
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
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
        case Happening::SubjectTaxaSaved:
            return true;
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

void frmActivity::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        case Happening::SubjectTaxaSaved:
            reloadSubjectTaxa();
            break;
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
