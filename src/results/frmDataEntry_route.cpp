// "Next =>" of "Enter More Data For:": the screen where the next data begin, with the flags the
// next activity-details block reads.
#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/Visibility.h"
#include "context/Program.h"
#include "loggers/frmPortableDataLogger.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"
#include "sample/frmSample.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl {

void frmDataEntry::cmdNext_Click()
{
    using transitions::Next;
    prepareForNext();
    const Next next = transitions::next(program.document().answers, chkTaxonYes.value() == 1,
                                        program.work().format, work::standAlone(program.work()));
    if (next == Next::MoreTaxa) {
        moreTaxonAbundance();
        return;
    }
    if (chkAnotherCritterYes.value() == 1)
        frameSingleTaxonIndividual.setVisible(base::held(lstIndividual.list(0)));
    if (next == Next::StandAlone) {
        standAloneRoute();
        return;
    }
    if (next == Next::SameActivity) {
        sameActivityConnected();
        return;
    }
    clearGroupScreenBeforeRoute();
    switch (next) {
        case Next::NewStation:
            newStationConnected();
            return;
        case Next::KavNextActivity:
        case Next::KavSameActivity:
            chkSameVisitYes.setValue(1);
            chkSameVisitNo.setValue(0);
            if (next == Next::KavNextActivity)
                transitions::nextActivity(program);
            else
                sameActivityConnected();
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

void frmDataEntry::prepareForNext()
{
    frmActivity& act = program.frmActivity();
    frmResult& result = program.frmResult();
    frameTaxonAbundance.setVisible(false);
    frameSaveResults.setVisible(true);
    cmdTempSave.setVisible(true);
    setAllEnabled({&cmdSave, &cmdLabTest});
    frameConfirmSave.setVisible(false);
    program.frmLogon().closeNewTrip();
    act.putAwayBiologicalView(chkTaxonNo.value() == 1);

    const bool taxonAbundance = result.chkMTPC.value() == 1 || result.chkSTGS.value() == 1 ||
                                result.chkSTFCB.value() == 1 || result.chkSTFCP.value() == 1 ||
                                result.chkSTI.value() == 1;
    if (taxonAbundance) {
        frameDefault.setVisible(false);
        result.showResultTypes(false);
        act.showIntent("Taxon Abundance");
    } else {
        prepareGrid(act);
        result.showResultTypes(true);
    }
    clearDefaultBoxes();
    setShown({&frameMoreData, &frameEnterMoreData}, false);

    program.frmPortableDataLogger().clearBlock();
}

void frmDataEntry::moreTaxonAbundance()
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    frmResult& result = program.frmResult();
    groups.forgetGroupForMoreTaxa();
    clearDefaultBoxes();
    lblDefault.setCaption("");
    result.offerMoreTaxonAbundance();
    chkTaxonYes.setValue(0);
    chkTaxonNo.setValue(0);
    hide();
    result.show();
    program.unloadDataEntry();
}

void frmDataEntry::clearGroupScreenBeforeRoute()
{
    program.frmCharacteristicGroup().forgetGroupBeforeRoute();
    clearDefaultBoxes();
    if (chkAnotherCritterYes.value() == 1) {
        frameDefault.setVisible(false);
        frameSingleTaxonIndividual.setVisible(true);
    }
}

void frmDataEntry::sameActivityConnected()
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    hide();
    groups.openForNextGroupOfActivity();
    groups.listActivityGroupsAgain();
}

void frmDataEntry::newStationConnected()
{
    chkSameVisitYes.setValue(0);
    chkSameActivityYes.setValue(0);
    chkSameStationYes.setValue(0);
    transitions::nextStation(program);
}

void frmDataEntry::standAloneRoute()
{
    frmStandAlone& sa = program.frmStandAlone();
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    frmActivity& act = program.frmActivity();
    frmStart& start = program.frmStart();
    sa.prepareForMoreData();
    groups.prepareForMoreData();

    switch (transitions::standAloneNext(program.document().answers)) {
        case transitions::StandAloneNext::NewVisit:
            // A new visit at the same station.
            start.hide();
            transitions::beginActivity(program);
            hide();
            program.unloadDataEntry();
            // From here on this screen is discarded: only other screens are touched.
            sa.openForNextVisit();
            act.clearActivityId();
            return;
        case transitions::StandAloneNext::NextActivity:
            transitions::beginActivity(program);
            start.hide();
            hide();
            sa.keepVisitForNextActivity();
            program.frmSample().offerStandAloneGearAgain();
            act.openForNextStandAloneActivity();
            return;
        case transitions::StandAloneNext::AnotherGroup:
            start.hide();
            hide();
            groups.openForAnotherGroup();
            return;
        case transitions::StandAloneNext::NewStation:
            break;
    }
    // A new station, also when no answer was given.
    transitions::beginActivity(program);
    start.hide();
    hide();
    sa.openForNextStation();
    act.clearActivityId();
    act.clearActivityTimes();
}

}  // namespace rl
