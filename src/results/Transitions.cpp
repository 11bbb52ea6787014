#include "results/Transitions.h"

#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "results/frmDataEntry.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "visit/frmStart.h"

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
    frmDataEntry& entry = program.frmDataEntry();
    if (entry.chkField.value() == 1 || entry.chkSample.value() == 1)
        return;
    const frmActivity& act = program.frmActivity();
    entry.markActivityType(act.optField.value(), act.optSample.value());
}

}  // namespace

void beginActivity(Program& program)
{
    program.document().sampleLeftBack = false;
    program.frmActivity().clearComment();
    program.frmResult().beginActivity();
    program.frmSample().clearDepth();
    program.frmSampleOptions().forgetTrawl();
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
    const frmDataEntry& entry = program.frmDataEntry();
    const bool field = entry.chkField.value() == 1;
    const bool sample = entry.chkSample.value() == 1;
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

Next next(const Answers& a, const work::Format& format, bool standAlone)
{
    if (a.moreTaxa)
        return Next::MoreTaxa;
    if (standAlone)
        return Next::StandAlone;
    if (a.sameStationYes && a.sameVisitYes && a.sameActivityYes)
        return Next::SameActivity;
    if (a.sameStationNo)
        return Next::NewStation;
    if (!a.sameStationYes)
        return Next::Stay;
    if (work::kavChosen(format) && (a.sameActivityNo || a.sameActivityYes))
        return a.sameActivityNo ? Next::KavNextActivity : Next::KavSameActivity;
    if (work::batchChosen(format) && a.sameVisitYes && a.sameActivityNo && !a.sameVisitNo &&
        !a.sameActivityYes)
        return Next::NextActivity;
    return Next::NextVisit;
}

StandAloneNext standAloneNext(const Answers& a)
{
    if (!a.sameStationNo && a.sameVisitNo)
        return StandAloneNext::NewVisit;
    if (!a.sameStationNo && a.sameActivityNo)
        return StandAloneNext::NextActivity;
    if (!a.sameStationNo && a.sameActivityYes)
        return StandAloneNext::AnotherGroup;
    return StandAloneNext::NewStation;
}

}  // namespace rl::transitions
