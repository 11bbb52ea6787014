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

// Another group of the same activity, on the group screen.
void sameActivity(Program& program)
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    groups.openForNextGroupOfActivity();
    groups.listActivityGroupsAgain();
}

// More taxon abundance for the same activity, on the result page; result entry is discarded.
void moreTaxa(Program& program)
{
    frmResult& result = program.frmResult();
    program.frmCharacteristicGroup().forgetGroupForMoreTaxa();
    result.offerMoreTaxonAbundance();
    result.show();
    program.unloadDataEntry();
}

// Stand-alone: a new visit, the next activity, another group file or a new station.
void standAlone(Program& program, navigation::Page page)
{
    using navigation::Page;
    frmStandAlone& sa = program.frmStandAlone();
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    frmActivity& act = program.frmActivity();
    frmStart& start = program.frmStart();
    sa.prepareForMoreData();
    groups.prepareForMoreData();

    switch (page) {
        case Page::StandAloneNextVisit:
            start.hide();
            transitions::beginActivity(program);
            program.unloadDataEntry();
            sa.openForNextVisit();
            act.clearActivityId();
            return;
        case Page::StandAloneNextActivity:
            transitions::beginActivity(program);
            start.hide();
            sa.keepVisitForNextActivity();
            program.frmSample().offerStandAloneGearAgain();
            act.openForNextStandAloneActivity();
            return;
        case Page::AnotherGroupFile:
            start.hide();
            groups.openForAnotherGroup();
            return;
        default:
            break;
    }
    // A new station, also when no answer was given.
    transitions::beginActivity(program);
    start.hide();
    sa.openForNextStation();
    act.clearActivityId();
    act.clearActivityTimes();
}

}  // namespace

void nextFromResults(Program& program, const navigation::Destination& next)
{
    using navigation::Page;
    const work::Document& document = program.document();
    frmActivity& act = program.frmActivity();

    const bool taxonAbundance = document.taxonCountsMarked;
    program.frmLogon().closeNewTrip();
    act.putAwayBiologicalView(document.answers.moreTaxa == work::Answer::No);
    program.frmResult().showResultTypes(!taxonAbundance);
    if (taxonAbundance)
        act.showIntent("Taxon Abundance");
    program.frmPortableDataLogger().clearBlock();

    if (next.page == Page::MoreTaxonAbundance) {
        moreTaxa(program);
        return;
    }
    if (navigation::standAloneWay(next.page)) {
        standAlone(program, next.page);
        return;
    }
    if (navigation::leavesResultsAsTheyStand(next)) {
        sameActivity(program);
        return;
    }
    program.frmCharacteristicGroup().forgetGroupBeforeRoute();
    switch (next.page) {
        case Page::NextStation:
            transitions::nextStation(program);
            return;
        case Page::NextGroupOfActivity:
            sameActivity(program);
            return;
        case Page::LocationOfVisit:
        case Page::NextActivity:
            transitions::nextActivity(program);
            return;
        case Page::NextVisit:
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

    const work::Document& document = program.document();
    const bool individuals = document.individualsMarked;
    entry.askBioQuestions(individuals, !individuals && document.taxonCountsMarked);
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
