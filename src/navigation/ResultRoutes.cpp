#include "navigation/ResultRoutes.h"

#include "activity/frmActivity.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "loggers/frmPortableDataLogger.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"
#include "results/frmLabInfo.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl::routes {

namespace {

// The result page's group is counted by taxon (a census, summary or frequency class) or by
// individual: its results end with the bio questions rather than the grid's.
bool taxonAbundanceGroup(const frmResult& result)
{
    return result.chkMTPC.value() == 1 || result.chkSTGS.value() == 1 ||
           result.chkSTFCB.value() == 1 || result.chkSTFCP.value() == 1 ||
           result.chkSTI.value() == 1;
}

// Another group of the same activity, on the group screen.
void sameActivity(Program& program)
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    program.frmDataEntry().hide();
    groups.openForNextGroupOfActivity();
    groups.listActivityGroupsAgain();
}

// More taxon abundance for the same activity, on the result page; result entry is discarded.
void moreTaxa(Program& program)
{
    frmResult& result = program.frmResult();
    program.frmCharacteristicGroup().forgetGroupForMoreTaxa();
    program.frmDataEntry().leaveForMoreTaxa();
    result.offerMoreTaxonAbundance();
    result.show();
    program.unloadDataEntry();
}

// Stand-alone: a new visit, the next activity, another group file or a new station.
void standAlone(Program& program)
{
    frmStandAlone& sa = program.frmStandAlone();
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    frmActivity& act = program.frmActivity();
    frmStart& start = program.frmStart();
    frmDataEntry& entry = program.frmDataEntry();
    sa.prepareForMoreData();
    groups.prepareForMoreData();

    switch (transitions::standAloneNext(program.document().answers)) {
        case transitions::StandAloneNext::NewVisit:
            // A new visit at the same station.
            start.hide();
            transitions::beginActivity(program);
            entry.hide();
            program.unloadDataEntry();
            sa.openForNextVisit();
            act.clearActivityId();
            return;
        case transitions::StandAloneNext::NextActivity:
            transitions::beginActivity(program);
            start.hide();
            entry.hide();
            sa.keepVisitForNextActivity();
            program.frmSample().offerStandAloneGearAgain();
            act.openForNextStandAloneActivity();
            return;
        case transitions::StandAloneNext::AnotherGroup:
            start.hide();
            entry.hide();
            groups.openForAnotherGroup();
            return;
        case transitions::StandAloneNext::NewStation:
            break;
    }
    // A new station, also when no answer was given.
    transitions::beginActivity(program);
    start.hide();
    entry.hide();
    sa.openForNextStation();
    act.clearActivityId();
    act.clearActivityTimes();
}

}  // namespace

void nextFromResults(Program& program)
{
    using transitions::Next;
    const work::Answers& answers = program.document().answers;
    frmDataEntry& entry = program.frmDataEntry();
    frmActivity& act = program.frmActivity();
    frmResult& result = program.frmResult();

    const bool taxonAbundance = taxonAbundanceGroup(result);
    entry.putAwayForNext(taxonAbundance);
    program.frmLogon().closeNewTrip();
    act.putAwayBiologicalView(answers.moreTaxa == work::Answer::No);
    result.showResultTypes(!taxonAbundance);
    if (taxonAbundance)
        act.showIntent("Taxon Abundance");
    program.frmPortableDataLogger().clearBlock();

    const Next next = transitions::next(answers, answers.moreTaxa == work::Answer::Yes,
                                        program.work().format, work::standAlone(program.work()));
    if (next == Next::MoreTaxa) {
        moreTaxa(program);
        return;
    }
    entry.offerIndividualsLeft();
    if (next == Next::StandAlone) {
        standAlone(program);
        return;
    }
    if (next == Next::SameActivity) {
        sameActivity(program);
        return;
    }
    program.frmCharacteristicGroup().forgetGroupBeforeRoute();
    entry.clearBeforeRoute();
    switch (next) {
        case Next::NewStation:
            entry.takeBackSameAnswers();
            transitions::nextStation(program);
            return;
        case Next::KavNextActivity:
        case Next::KavSameActivity:
            entry.keepSameVisitForKav();
            if (next == Next::KavNextActivity)
                transitions::nextActivity(program);
            else
                sameActivity(program);
            return;
        case Next::NextActivity:
            transitions::nextActivity(program);
            return;
        case Next::NextVisit:
            transitions::nextVisit(program);
            return;
        default:  // no answer leads on
            return;
    }
}

void moreResults(Program& program)
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    frmResult& result = program.frmResult();
    frmDataEntry& entry = program.frmDataEntry();
    entry.askMoreData(groups.dropEnteredGroup());
    program.frmActivity().prepareForMoreData();
    result.beginActivity();
    program.frmStart().offerMoreData();
    groups.forgetPickedGroup();
    program.frmSample().closeCollectionPage();
    program.frmSampleOptions().closeContainerPages();

    const bool individuals = result.chkSTI.value() == 1;
    entry.askBioQuestions(individuals, !individuals && taxonAbundanceGroup(result));
}

void moreDataAnswered(Program& program, MoreDataAnswer answer)
{
    frmStart& start = program.frmStart();
    switch (answer) {
        case MoreDataAnswer::SameStationWithdrawn:
            start.withdrawSameStation();
            return;
        case MoreDataAnswer::NewStation:
            start.answerNewStation();
            program.frmResult().markIndividuals(false);
            return;
        case MoreDataAnswer::NewVisitWithdrawn:
            start.withdrawNewVisit();
            return;
        case MoreDataAnswer::NewVisit:
            program.frmResult().markIndividuals(false);
            start.answerNewVisit();
            return;
        case MoreDataAnswer::SameVisitWithdrawn:
            start.withdrawSameVisit();
            return;
        case MoreDataAnswer::SameVisit:
            start.answerSameVisit();
            return;
        case MoreDataAnswer::NewActivity:
            start.answerNewActivity();
            program.frmResult().markIndividuals(false);
            program.frmActivity().closeTypePagesForNewActivity();
            return;
    }
}

void individualsConfirmed(Program& program, bool another)
{
    program.frmResult().markIndividuals(another);
}

void moreTaxaConfirmed(Program& program, bool more)
{
    frmResult& result = program.frmResult();
    if (!more) {
        result.endTaxonAbundance();
        return;
    }
    result.closeBioGroupInputs();
    program.frmActivity().showIntent("Taxon Abundance");
}

void afterBioGroupDescribed(Program& program)
{
    if (program.document().bioGroup.individuals)
        program.frmDataEntry().offerIndividuals();
}

void toLabInfo(Program& program, bool again, const std::vector<work::ResultRow>& results)
{
    frmLabInfo& lab = program.frmLabInfo();
    program.frmDataEntry().hide();
    if (again)
        lab.reopen();
    else
        lab.openForGroup(program.frmCharacteristicGroup().groupRows(), results);
}

void backFromLabInfo(Program& program)
{
    program.frmLabInfo().hide();
    program.frmDataEntry().show();
}

}  // namespace rl::routes
