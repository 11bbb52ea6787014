#include "results/Transitions.h"

#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "context/Program.h"
#include "loggers/frmPortableDataLogger.h"
#include "navigation/Decision.h"
#include "results/frmDataEntry.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "visit/frmStart.h"
#include "work/Slices.h"

namespace rl::transitions {

namespace {

// The result screen goes; the groups of the last activity are no longer offered.
void leaveResults(Program& program)
{
    program.frmCharacteristicGroup().forgetActivityGroups();
    program.frmDataEntry().hide();
}

// A result screen discarded within the activity (more taxon abundance) forgot the marks of the
// activity's type, which the next activity's and visit's set-up read; the activity as committed
// still holds the type.
void keepTypeMarks(work::Document& document)
{
    work::TypeMarks& marks = document.typeMarks;
    if (marks.field || marks.sample)
        return;
    marks = {.field = document.activity.field, .sample = document.activity.sample};
}

}  // namespace

namespace {

// The result type the activity presets; a biological intent decides over its category and
// withholds the activity screen's Continue.
void presetResultType(Program& program, const work::Activity& activity)
{
    using Type = frmResult::ResultType;
    frmResult& r = program.frmResult();
    const std::string& category = activity.category;
    if (isHabitat(category)) {
        r.presetResultType(Type::Habitat, "Habitat Assessment");
    }
    r.offerDetailsSave();
    if (category == kRoutineMsr || category == kReplicateMsr)
        r.presetResultType(Type::Field, "Field Measurement/Observation");
    if (category == kPortableLogger)
        r.presetResultType(Type::Field, "Portable Data Logger");
    if (isSampleCategory(category))
        r.presetResultType(Type::Samples, "Sample");
    frmActivity& act = program.frmActivity();
    if (activity.taxonAbundance) {
        r.presetResultType(Type::Biological, "Taxon Abundance");
        act.withholdContinue();
    }
    if (activity.individual) {
        r.presetResultType(Type::Individual, "Biological - Individual");
        act.withholdContinue();
    }
    if (activity.tissue) {
        r.presetResultType(Type::Tissue, "Biological - Tissue");
        act.withholdContinue();
    }
}

}  // namespace

void afterProjects(Program& program)
{
    const work::Document& doc = program.document();
    const work::Activity& activity = doc.activity;
    frmActivity& act = program.frmActivity();
    act.closeForLaterSteps();
    presetResultType(program, activity);
    act.settleAfterResultType();

    frmSample& s = program.frmSample();
    if (program.document().habitatResultType)
        program.frmResult().show();
    else
        s.show();
    // The options screen opens afresh for every activity, on the page its way in chooses.
    program.frmSampleOptions().closeActivityPages();
    s.arrangeForActivity(activity.sample, activity.field);
}

void beginActivity(Program& program)
{
    work::beginActivity(program.document());
    program.frmActivity().clearComment();
    program.frmResult().beginActivity();
    program.frmSample().clearDepth();
}

void nextActivity(Program& program)
{
    frmStart& start = program.frmStart();
    frmActivity& act = program.frmActivity();
    const bool atPoint = navigation::nextActivityAtPoint(program.document());
    start.clearVisitNumber();
    start.keepVisitForNextActivity();
    keepTypeMarks(program.document());
    // The type marks are read before the type's own handling rewrites them.
    const bool field = program.document().typeMarks.field;
    const bool sample = program.document().typeMarks.sample;
    leaveResults(program);
    if (atPoint)
        start.offerLocationOfVisit();
    else
        act.show();
    act.prepareForNextActivity(field, sample);
    beginActivity(program);
}

void nextVisit(Program& program)
{
    frmStart& start = program.frmStart();
    keepTypeMarks(program.document());
    start.clearVisitNumber();
    start.openForNextVisit();
    program.frmActivity().clearActivityId();
    leaveResults(program);
    beginActivity(program);
    start.show();
}

void nextStation(Program& program)
{
    frmStart& start = program.frmStart();
    keepTypeMarks(program.document());
    start.openForNextStation();
    frmActivity& act = program.frmActivity();
    act.clearActivityId();
    act.clearActivityTimes();
    leaveResults(program);
    beginActivity(program);
    start.show();
}

}  // namespace rl::transitions
