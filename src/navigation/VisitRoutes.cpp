#include "navigation/VisitRoutes.h"

#include "activity/frmActivity.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/SubjectTaxonList.h"
#include "context/Program.h"
#include "loggers/frmDataLoggerResults.h"
#include "navigation/Decision.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl::routes {

bool afterVisitSaved(Program& program, bool pointOnly)
{
    frmActivity& activity = program.frmActivity();
    if (pointOnly) {
        activity.show();
        return true;
    }
    const work::Document& document = program.document();
    // An activity begun before "<= Go Back" goes on at the visit chosen since.
    const bool begun = !document.typedActivity.empty();
    activity.show();
    if (begun)
        return false;

    activity.focusActivityId();
    activity.pickMarkedType(document.typeMarks.field, document.typeMarks.sample);
    program.platform().closeAll();
    if (document.answers.sameActivity == work::Answer::Yes) {
        // The same activity goes on with its result type preset.
        frmResult& result = program.frmResult();
        result.show();
        result.presetResultType(document.activity.category, document.activity.taxonAbundance);
        return true;
    }
    activity.openForNewActivity();
    return true;
}

void afterLoggerChoice(Program& program, const std::vector<std::string>& groups)
{
    const work::LoggerRun& run = program.document().logger;
    frmCharacteristicGroup& groupScreen = program.frmCharacteristicGroup();
    groupScreen.show();
    program.frmDataLoggerResults().takeLoggerChoice(run.installation, run.operatingPeriod);
    program.frmResult().hide();
    groupScreen.offerLoggerGroups(run.installation, run.operatingPeriod, groups);
}

void backFromLoggerResults(Program& program)
{
    program.frmStart().offerLoggerSelectionAgain();
}

void nextAfterLoggerBlock(Program& program)
{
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
    program.frmCharacteristicGroup().show();
}

void exitFromReferenceLists(Program& program)
{
    program.frmLogon().show();
}

void subjectTaxaSaved(Program& program, bool back)
{
    // The file read once for both lists; a screen not loaded yet reads it as it loads.
    const bool activity = program.isLoaded("frmActivity");
    const bool result = program.isLoaded("frmResult");
    if (activity || result) {
        const std::vector<std::string> names = taxa::subjectTaxaToPick(program.platform().files());
        if (activity)
            program.frmActivity().showSubjectTaxa(names);
        if (result)
            program.frmResult().showSubjectTaxa(names);
    }
    if (!back)
        return;
    if (program.document().taxaFromActivity)
        program.frmActivity().show();
    else
        program.frmResult().show();
}

}  // namespace rl::routes
