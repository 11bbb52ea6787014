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
#include "sample/frmBiological.h"
#include "sample/frmSample.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl {

void frmDataEntry::cmdNext_Click()
{
    prepareForNext();
    if (chkTaxonYes.value() == 1) {
        moreTaxonAbundance();
        return;
    }
    // The KAV records of the activity carried its sampling effort; the next activity's gear
    // pages start empty.
    if (work::writesKav(program.work().format) && chkSameActivityYes.value() != 1)
        program.frmBiological().resetGearDetails();
    if (chkAnotherCritterYes.value() == 1)
        frameSingleTaxonIndividual.setVisible(base::held(lstIndividual.list(0)));
    if (work::standAlone(program.work())) {
        standAloneRoute();
        return;
    }

    const bool stationYes = chkSameStationYes.value() == 1;
    const bool visitYes = chkSameVisitYes.value() == 1;
    const bool activityYes = chkSameActivityYes.value() == 1;
    if (stationYes && visitYes && activityYes) {
        sameActivityConnected();
        return;
    }
    clearGroupScreenBeforeRoute();
    if (chkSameStationNo.value() == 1) {
        newStationConnected();
        return;
    }
    if (!stationYes)
        return;
    const bool batch = work::batchChosen(program.work().format);
    const bool kav = work::kavChosen(program.work().format);
    if (kav && (chkSameActivityNo.value() == 1 || activityYes)) {
        chkSameVisitYes.setValue(1);
        chkSameVisitNo.setValue(0);
        if (chkSameActivityNo.value() == 1)
            transitions::nextActivity(program);
        else
            sameActivityConnected();
        return;
    }
    if (batch && chkSameVisitYes.value() == 1 && chkSameActivityNo.value() == 1 &&
        chkSameVisitNo.value() == 0 && chkSameActivityYes.value() == 0) {
        transitions::nextActivity(program);
        return;
    }
    // Batch with a new visit, and every other combination.
    transitions::nextVisit(program);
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
        program.frmBiological().clearUnitsShown();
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
    frmStart& start = program.frmStart();
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    start.keepActivityForNextGroup();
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

    if (chkSameStationNo.value() != 1 && chkSameVisitNo.value() == 1) {
        // A new visit at the same station.
        start.hide();
        transitions::beginActivity(program);
        hide();
        program.unloadDataEntry();
        // From here on this screen is discarded: only other screens are touched.
        sa.openForNextVisit();
        act.clearActivityId();
        return;
    }
    if (chkSameStationNo.value() != 1 && chkSameActivityNo.value() == 1) {
        transitions::beginActivity(program);
        start.hide();
        hide();
        sa.keepVisitForNextActivity();
        program.frmSample().offerStandAloneGearAgain();
        act.openForNextStandAloneActivity();
        return;
    }
    if (chkSameStationNo.value() != 1 && chkSameActivityYes.value() == 1) {
        start.hide();
        hide();
        groups.openForAnotherGroup();
        return;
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
