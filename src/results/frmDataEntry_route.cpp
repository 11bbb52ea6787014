// "Next =>" of "Enter More Data For:": the screen where the next data begin, with the flags the
// next activity-details block reads.
#include "base/Text.h"
#include "chargroups/GroupQueries.h"
#include "common/HalvenQuery.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"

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
    program.frmLogon().frameNewTrip.setVisible(false);
    act.cmdActDateTimeNext.setEnabled(false);
    if (base::held(act.lblActStartDate.caption()))
        act.optStartDate.setValue(true);

    setShown({&act.lblCommunity, &act.lblCommunityLabel, &act.lblSelectedCommunityLabel,
              &act.lblSubjectTaxon, &act.cmbSubjectTaxon, &act.lblSpeciesNumber,
              &act.txtSpeciesNumber, &act.frameSubjectTaxon, &act.lblBioPartLabel, &act.lblBioPart,
              &act.lblSelectedBiopartLabel, &act.frameBioView},
             false);
    act.cmbSubjectTaxon.clear();
    act.cmdViewBiological.setEnabled(false);
    act.lblIntentDisplay.setCaption("");
    if (chkTaxonNo.value() == 1)
        act.lblCommunityView.setCaption("");
    for (ui::Label* l : {&act.lblSubjectTaxonView, &act.lblSpeciesNumberView, &act.lblBioPartView,
                         &act.lblCommunity})
        l->setCaption("");

    const bool taxonAbundance = result.chkMTPC.value() == 1 || result.chkSTGS.value() == 1 ||
                                result.chkSTFCB.value() == 1 || result.chkSTFCP.value() == 1 ||
                                result.chkSTI.value() == 1;
    if (taxonAbundance) {
        frameDefault.setVisible(false);
        result.frmResults.setVisible(false);
        frmBiological& bio = program.frmBiological();
        for (ui::Label* l : {&bio.lblFishedDistanceUnits, &bio.lblFishedDurationUnits,
                             &bio.lblSamplingDurationUnits, &bio.lblCurrentOrientation})
            l->setCaption("");
        act.lblIntentDisplay.setCaption("Taxon Abundance");
    } else {
        prepareGrid(act);
        result.frmResults.setVisible(true);
    }
    clearDefaultBoxes();
    setShown({&frameMoreData, &frameEnterMoreData}, false);

    program.frmPortableDataLogger().clearBlock();
}

void frmDataEntry::moreTaxonAbundance()
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    frmResult& result = program.frmResult();
    groups.lstPcodes.clear();
    groups.MSFlexCharacteristics.clear();
    groups.lblCharacteristicGroup.setVisible(false);
    groups.lblGroupName.setCaption("");
    clearDefaultBoxes();
    lblDefault.setCaption("");
    result.frameBiological.setVisible(true);
    result.frameMoreData.setVisible(false);
    for (ui::CheckBox* b :
         {&result.chkMTPC, &result.chkSTGS, &result.chkSTFCB, &result.chkSTFCP, &result.chkSTI})
        b->setValue(0);
    for (ui::Label* l : {&result.lblBioResultGroupType, &result.lblTypeIndicator, &result.lblSex,
                         &result.lblLifeStage, &result.lblSexDisplay, &result.lblLifestageDisplay,
                         &result.lblPrimaryBioCondition, &result.lblSecondaryBioCondition,
                         &result.lblSexSelection, &result.lblSelectedLifestage})
        l->setCaption("");
    result.txtCount.setText("");
    result.cmbSubjectTaxon.setText("");
    result.txtSpeciesNumber.setText("");
    result.txtResultGroupDescription.setText("");
    result.cmbCommonClass.setText("");
    result.lstPcount.clear();
    chkTaxonYes.setValue(0);
    chkTaxonNo.setValue(0);
    hide();
    result.show();
    program.unloadDataEntry();
}

void frmDataEntry::clearGroupScreenBeforeRoute()
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    groups.lstPcodes.clear();
    groups.MSFlexCharacteristics.clear();
    setShown({&groups.lblCharacteristicGroup, &groups.frameCharacteristics}, false);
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
    start.chkSameActivity.setValue(1);
    start.chkSameStation.setValue(1);
    start.chkSameVisit.setValue(1);
    hide();
    groups.show();
    groups.frameCharacteristics.setVisible(false);
    setAllEnabled({&groups.cmdCharacteristicGroupView, &groups.cmdBioView}, false);
    groups.MSHFlexCharacteristicGroups.setVisible(false);
    groups.lblCharacteristicGroup.setCaption("");
    refreshGroupList();
}

void frmDataEntry::refreshGroupList()
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    ui::DataControl& data = groups.AdodcCharacteristicGroups;
    const std::string category = program.frmActivity().lblActivityCategory.caption();
    const bool habitat =
        category == "Routine Habitat Assessment" || category == "Replicate Habitat Assessment";
    std::optional<std::string> failure;
    if (!habitat && program.frmStart().chkDataLogger.value() == 1) {
        const chargroups::GroupQuery q =
            chargroups::loggerGroups(chargroups::activityCategories(program));
        failure = runQuery(program, data, q.sql, q.values);
    } else if (!data.recordSource().empty()) {
        connectToHalven(program, data);
        try {
            data.refresh();
        } catch (const base::DatabaseError& e) {
            failure = databaseMessage(e);
        }
    }
    if (failure)
        groups.showMessage(*failure);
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
    sa.optChangeDateNo.setValue(false);
    sa.optChangeDateYes.setValue(false);
    sa.lstOrganization.clear();
    sa.frameChangeDate.setVisible(false);
    groups.cmdNext.setEnabled(false);
    setShown({&groups.frameCharacteristics, &groups.frameTaxonAbundance}, false);
    groups.lblActivityUseNo.setCaption("");
    if (sa.chkOpen.value() == 1) {
        setShown({&sa.lblOrganization, &sa.lblOrganizationSelect});
    } else {
        sa.lstOrganization.setVisible(false);
        setShown({&sa.lblOrganization, &sa.lblStation, &sa.lblOrganizationSelect});
    }

    const auto hideDateFrames = [&sa] {
        setShown({&sa.frameChangeDate, &sa.frameTime, &sa.frameStopDate, &sa.frameDataLogger,
                  &sa.frameTimeDateDisplay},
                 false);
    };
    if (chkSameStationNo.value() != 1 && chkSameVisitNo.value() == 1) {
        // A new visit at the same station.
        start.hide();
        sa.chkSameVisit.setValue(0);
        transitions::beginActivity(program);
        hide();
        program.unloadDataEntry();
        // From here on this screen is discarded: only other screens are touched.
        sa.show();
        sa.frameStart.setVisible(true);
        hideDateFrames();
        sa.txtVisit.setVisible(true);
        sa.txtVisit.setText("");
        act.clearActivityId();
        sa.txtVisit.setFocus();
        return;
    }
    if (chkSameStationNo.value() != 1 && chkSameActivityNo.value() == 1) {
        transitions::beginActivity(program);
        start.hide();
        hide();
        sa.frameStart.setVisible(true);
        hideDateFrames();
        setShown({&sa.lstOrganization, &sa.txtVisit}, false);
        sa.lblOrganizationSelect.setVisible(true);
        frmSample& s = program.frmSample();
        s.lstStandFieldGear.clear();
        // Picking the procedure again reloads its gear list.
        s.lstStandSampleCollection.setText(s.lblSampleCollectionProcedureID.caption());
        setShown({&s.lstStandSampleCollection, &s.lblGearCaption, &s.lblFieldGearID});
        if (base::held(s.lblFieldGearIDSelected.caption())) {
            setShown({&s.lblFieldGearIDSelected, &s.lblFieldGearIDLabel, &s.lstStandFieldGear});
            s.lstStandFieldGear.clear();
        }
        if (base::held(s.lblGearConfiguration.caption())) {
            setShown({&s.lblGearConfiguration, &s.lblGearConfigurationLabel,
                      &s.lstStandGearConfiguration});
            s.lstStandGearConfiguration.clear();
        }
        act.show();
        act.clearActivityId();
        act.txtReplicate.setText("");
        setShown({&act.frameActivityType, &act.frameReplicate, &act.frameActivityStartTime,
                  &act.frameActivityStopTime, &act.frameCalendar, &act.frameDateTimeOptions,
                  &act.frameTime, &act.frameActivityComments, &act.lstActivityCategory,
                  &act.lstMedium, &act.lblActivityCategory, &act.lblSelectedMedium},
                 false);
        act.optField.setValue(false);
        act.optSample.setValue(false);
        act.txtNewActivity.setFocus();
        setShown({&act.lstActStartTimeZone, &act.lstActStopTimeZone}, false);
        return;
    }
    if (chkSameStationNo.value() != 1 && chkSameActivityYes.value() == 1) {
        start.hide();
        hide();
        groups.show();
        groups.lblSelected.setCaption("");
        groups.MSFlexCharacteristics.clear();
        groups.MSFlexCharacteristics.setVisible(false);
        return;
    }
    // A new station, also when no answer was given.
    transitions::beginActivity(program);
    start.hide();
    hide();
    sa.show();
    sa.frameStart.setVisible(true);
    hideDateFrames();
    sa.lstOrganization.setVisible(false);
    sa.txtVisit.setText("");
    sa.lblStation.setCaption("");
    setShown({&sa.txtVisit, &sa.lblVisit}, false);
    act.clearActivityId();
}

}  // namespace rl
