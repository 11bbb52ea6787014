/*
 * Routes taken after the visit screen, the data-logger selection and the logger screens have
 * committed their choices. Each route opens the next screen, or hands over to transitions for the
 * next station, visit or activity. The decisions come from the document: its typed activity, its
 * same-activity answer, navigation::afterLoggerBlock and taxaFromActivity.
 */
#include "navigation/VisitRoutes.h"

#include "activity/frmActivity.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "navigation/Decision.h"
#include "results/Transitions.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl::routes {

bool afterVisitSaved(Program& program, bool pointOnly)
{
    const work::Document& document = program.document();
    // An activity begun before "<= Go Back" goes on at the visit chosen since.
    if (pointOnly || !document.typedActivity.empty()) {
        program.open<frmActivity>();
        // Opening without a page leaves the activity screen's pages as they were; the result is
        // true only for a point-only choice.
        return pointOnly;
    }
    // All screens close before a new activity, so only the activity screen, and for the same
    // activity the result screen beside it, remain.
    program.platform().closeAll();
    if (document.answers.sameActivity == work::Answer::Yes) {
        program.open<frmActivity>(frmActivity::Page::VisitSaved);
        // The same activity goes on with its result type preset, over the activity screen.
        program.openBeside<frmResult>(frmResult::Page::SameActivity);
        return true;
    }
    program.open<frmActivity>(frmActivity::Page::NewActivityAtVisit);
    return true;
}

void afterLoggerChoice(Program& program)
{
    program.open<frmCharacteristicGroup>(frmCharacteristicGroup::Page::LoggerGroups);
    program.announce(Happening::LoggerChosen);
}

void backFromLoggerResults(Program& program)
{
    program.open<frmStart>(frmStart::Page::LoggerSelectionAgain);
}

void nextAfterLoggerBlock(Program& program)
{
    // Only NextStation and NextVisit are named here; every other page the decision gives leads to
    // the next activity.
    switch (navigation::afterLoggerBlock(program.document()).page) {
        case navigation::Page::NextStation:
            transitions::nextStation(program);
            return;
        case navigation::Page::NextVisit:
            transitions::nextVisit(program);
            return;
        default:
            transitions::nextActivity(program);
            return;
    }
}

void exitFromPortableLogger(Program& program)
{
    program.open<frmCharacteristicGroup>();
}

void exitFromReferenceLists(Program& program)
{
    program.open<frmLogon>();
}

void subjectTaxaSaved(Program& program, bool back)
{
    program.announce(Happening::SubjectTaxaSaved);
    // The announcement goes out every time; only `back` reopens a screen.
    if (!back)
        return;
    // taxaFromActivity tells whose "Taxon =>" opened the editor.
    if (program.document().taxaFromActivity)
        program.open<frmActivity>();
    else
        program.open<frmResult>();
}

}  // namespace rl::routes
