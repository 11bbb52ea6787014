#include "results/Transitions.h"

#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "context/Program.h"
#include "loggers/frmPortableDataLogger.h"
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
// activity's type, which the next activity's and visit's set-up read; the activity screen still
// holds the type.
void keepTypeMarks(Program& program)
{
    work::TypeMarks& marks = program.document().typeMarks;
    if (marks.field || marks.sample)
        return;
    const frmActivity& act = program.frmActivity();
    marks = {.field = act.optField.value(), .sample = act.optSample.value()};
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
    // The visit goes on: its checked number is the one the activity screen took.
    const std::string visit = act.lblVisit.caption();
    start.clearVisitNumber();
    start.keepVisitForNextActivity();
    keepTypeMarks(program);
    // The type marks are read before the type's own handling rewrites them.
    const bool field = program.document().typeMarks.field;
    const bool sample = program.document().typeMarks.sample;
    leaveResults(program);
    if (base::held(start.lblALP.caption()))
        start.offerLocationOfVisit(visit);
    else
        act.show();
    act.prepareForNextActivity(field, sample);
    beginActivity(program);
}

void nextVisit(Program& program)
{
    frmStart& start = program.frmStart();
    keepTypeMarks(program);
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
    keepTypeMarks(program);
    start.openForNextStation();
    frmActivity& act = program.frmActivity();
    act.clearActivityId();
    act.clearActivityTimes();
    leaveResults(program);
    beginActivity(program);
    start.show();
}

Next next(const work::Answers& a, bool moreTaxa, const work::Format& format, bool standAlone)
{
    using work::Answer;
    if (moreTaxa)
        return Next::MoreTaxa;
    if (standAlone)
        return Next::StandAlone;
    if (a.sameStation == Answer::Yes && a.sameVisit == Answer::Yes && a.sameActivity == Answer::Yes)
        return Next::SameActivity;
    if (a.sameStation == Answer::No)
        return Next::NewStation;
    if (a.sameStation != Answer::Yes)
        return Next::Stay;
    if (work::kavChosen(format) && a.sameActivity != Answer::Unanswered)
        return a.sameActivity == Answer::No ? Next::KavNextActivity : Next::KavSameActivity;
    if (work::batchChosen(format) && a.sameVisit == Answer::Yes && a.sameActivity == Answer::No)
        return Next::NextActivity;
    return Next::NextVisit;
}

StandAloneNext standAloneNext(const work::Answers& a)
{
    using work::Answer;
    if (a.sameStation != Answer::No && a.sameVisit == Answer::No)
        return StandAloneNext::NewVisit;
    if (a.sameStation != Answer::No && a.sameActivity == Answer::No)
        return StandAloneNext::NextActivity;
    if (a.sameStation != Answer::No && a.sameActivity == Answer::Yes)
        return StandAloneNext::AnotherGroup;
    return StandAloneNext::NewStation;
}

}  // namespace rl::transitions
