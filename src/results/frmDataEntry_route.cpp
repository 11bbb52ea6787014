// "Next =>" of "Enter More Data For:": the screen where the next data begin, with the flags the
// next activity-details block reads.
#include "base/Text.h"
#include "chargroups/GroupQueries.h"
#include "common/HalvenQuery.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/OutputFile.h"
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
    if (records::isKavFormat(program) && chkSameActivityYes.value() != 1)
        program.frmBiological().resetGearDetails();
    if (chkAnotherCritterYes.value() == 1)
        frameSingleTaxonIndividual.setVisible(base::held(lstIndividual.list(0)));
    if (program.frmLogon().chkStandAlone.value() == 1) {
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
    frmLogon& logon = program.frmLogon();
    const bool batch = logon.chkBatch.value() == 1;
    const bool kav = logon.chkKav.value() == 1;
    if (kav && (chkSameActivityNo.value() == 1 || activityYes)) {
        chkSameVisitYes.setValue(1);
        chkSameVisitNo.setValue(0);
        if (chkSameActivityNo.value() == 1)
            newActivityConnected();
        else
            sameActivityConnected();
        return;
    }
    if (batch && chkSameVisitYes.value() == 1 && chkSameActivityNo.value() == 1 &&
        chkSameVisitNo.value() == 0 && chkSameActivityYes.value() == 0) {
        newActivityConnected();
        return;
    }
    // Batch with a new visit, and every other combination.
    newVisitConnected();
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
        frameDefault.setVisible(true);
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

void frmDataEntry::visitNumberByFormat()
{
    frmStart& start = program.frmStart();
    start.txtVisitNumber.setText("");
    const bool kav = program.frmLogon().chkKav.value() == 1;
    setShown({&start.lblVisit, &start.txtVisitNumber}, !kav);
    start.cmdKavNext.setVisible(kav);
    start.cmdKavNext.setEnabled(kav);
}

void frmDataEntry::resetActivityForNext()
{
    frmActivity& act = program.frmActivity();
    act.txtNewActivity.setText("");
    act.lblNewActivity.setCaption("");
    setShown(
        {&act.frameActivityType, &act.frameReplicate, &act.frameActivityStartTime,
         &act.frameActivityStopTime, &act.frameCalendar, &act.frameDateTimeOptions, &act.frameTime},
        false);
    act.txtReplicate.setText("");
    act.txtSpeciesNumber.setText("");
    for (ui::CheckBox* b :
         {&act.chkSubjectTaxon, &act.chkIndividual, &act.chkTaxonAbundance, &act.chkTissue})
        b->setValue(0);
    for (ui::Label* l : {&act.lblCommunity, &act.lblBioPart, &act.lblSubjectTaxonSelected})
        l->setCaption("");
    setAllEnabled({&act.cmdActDateTimeNext, &act.cmdNext}, false);
}

void frmDataEntry::resetDepthForNext()
{
    frmSample& s = program.frmSample();
    for (ui::Label* l : {&s.lblCline, &s.lblRelativeDepth, &s.lblZoneType, &s.lblClineIndicator,
                         &s.lblDepthUnit, &s.lblUpperDepthUnit, &s.lblLowerDepthUnit})
        l->setCaption("");
    for (ui::TextBox* t : {&s.txtDepthMeasuredFrom, &s.txtUpperDepth, &s.txtLowerDepth})
        t->setText("");
    for (ui::OptionButton* o :
         {&s.optFeet, &s.optMeters, &s.optUpperDepthFeet, &s.optUpperDepthMeters,
          &s.optLowerDepthFeet, &s.optLowerDepthMeters})
        o->setValue(false);
    setShown({&s.frameActualDepth, &s.frameDepthRange, &s.frameDepthOptions}, false);
    program.frmSampleOptions().chkTrawl.setValue(0);
}

void frmDataEntry::newActivityConnected()
{
    frmStart& start = program.frmStart();
    frmActivity& act = program.frmActivity();
    visitNumberByFormat();
    start.chkSameVisit.setValue(1);
    start.chkSameActivity.setValue(0);
    start.chkSameStation.setValue(1);
    start.lblTripSelect.setVisible(true);
    start.frameVisit.setVisible(false);
    for (ui::Label* l : {&start.lblStartDate, &start.lblStartTime, &start.lblStartTimeZone,
                         &start.lblStopDate, &start.lblStopTime, &start.lblStopTimeZone})
        l->setCaption("");
    setShown({&start.lblVisitNumber, &start.frameStart});
    start.txtVisitNumber.setVisible(false);
    program.frmCharacteristicGroup().lstGroups.setVisible(false);
    hide();
    if (base::held(start.lblALP.caption())) {
        start.show();
        start.lblVisitNumber.setVisible(true);
        start.frameChangeDate.setVisible(false);
        start.lblAlpPoint.setCaption("");
    } else {
        act.show();
    }
    resetActivityForNext();
    resetDepthForNext();
    // The marks are read before the option's own handling rewrites them.
    const bool field = program.frmDataEntry().chkField.value() == 1;
    const bool sample = program.frmDataEntry().chkSample.value() == 1;
    if (field) {
        act.optField.setValue(true);
        setShown({&act.lstActivityCategory, &act.lstMedium, &act.lblActivityCategoryLabel,
                  &act.lblActivityCategory, &act.lblMediumLabel, &act.lblSelectedMedium});
    }
    if (act.lblMediumDisplay.caption() == "Biological") {
        act.cmdActDateTimeNext.setEnabled(false);
        act.frameDateTimeOptions.setVisible(false);
    }
    if (sample) {
        act.optSample.setValue(true);
        setShown({&act.lstMedium, &act.lblActivityCategoryLabel, &act.lblActivityCategory,
                  &act.lblMediumLabel, &act.lblSelectedMedium});
    }
    act.frameActivityComments.setVisible(false);
    if (!base::held(act.lblActStartDate.caption()))
        act.frameActTimeDateDisplay.setVisible(false);
}

void frmDataEntry::newVisitConnected()
{
    frmStart& start = program.frmStart();
    frmActivity& act = program.frmActivity();
    start.chkSameStation.setValue(1);
    visitNumberByFormat();
    setShown({&start.frameChangeDate, &start.frameStopDate, &start.frameTime,
              &start.frameTimeDateDisplay},
             false);
    setShown({&start.lblStationIDSelect, &start.frameStart});
    act.txtNewActivity.setText("");
    act.lblNewActivity.setCaption("");
    program.frmCharacteristicGroup().lstGroups.setVisible(false);
    resetDepthForNext();
    hide();
    start.show();
}

void frmDataEntry::newStationConnected()
{
    frmStart& start = program.frmStart();
    frmActivity& act = program.frmActivity();
    chkSameVisitYes.setValue(0);
    chkSameActivityYes.setValue(0);
    chkSameStationYes.setValue(0);
    start.chkSameStation.setValue(0);
    start.frameStart.setVisible(true);
    start.txtVisitNumber.setText("");
    setShown({&start.frameChangeDate, &start.frameStopDate, &start.frameTime,
              &start.frameTimeDateDisplay, &start.lblVisit, &start.txtVisitNumber,
              &start.frameVisit, &start.frameLocation},
             false);
    setShown({&start.lblTripSelect, &start.lblTrip});
    for (ui::Label* l : {&start.lblStationIDSelect, &start.lblStationIdSelectName, &start.lblALP,
                         &start.lblAlpPoint})
        l->setCaption("");
    start.txtALP.setText("");
    setAllEnabled({&start.cmdSave, &start.cmdKavNext}, false);
    start.MSHFlexStation.setVisible(true);
    act.txtNewActivity.setText("");
    for (ui::Label* l : {&act.lblNewActivity, &act.lblActStartTime, &act.lblActStartTimeZone,
                         &act.lblActStopTime, &act.lblActStopTimeZone})
        l->setCaption("");
    hide();
    start.show();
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
        hide();
        program.unloadDataEntry();
        // From here on this screen is discarded: only other screens are touched.
        sa.show();
        sa.frameStart.setVisible(true);
        hideDateFrames();
        sa.txtVisit.setVisible(true);
        sa.txtVisit.setText("");
        act.txtNewActivity.setText("");
        act.lblNewActivity.setCaption("");
        sa.txtVisit.setFocus();
        return;
    }
    if (chkSameStationNo.value() != 1 && chkSameActivityNo.value() == 1) {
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
        act.txtNewActivity.setText("");
        act.lblNewActivity.setCaption("");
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
    start.hide();
    hide();
    sa.show();
    sa.frameStart.setVisible(true);
    hideDateFrames();
    sa.lstOrganization.setVisible(false);
    sa.txtVisit.setText("");
    sa.lblStation.setCaption("");
    setShown({&sa.txtVisit, &sa.lblVisit}, false);
    act.txtNewActivity.setText("");
    act.lblNewActivity.setCaption("");
}

}  // namespace rl
