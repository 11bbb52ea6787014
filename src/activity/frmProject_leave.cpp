// "Next =>" of the projects screen: the activity goes on to the sample or result screens.
#include "activity/ActivityLists.h"
#include "activity/frmProject.h"
#include "base/Text.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"

namespace rl {

using namespace activity;

void frmProject::cmdNext_Click()
{
    // The activity may have been changed since the QC answer was given.
    dropMatrixWhereNotTaken();
    hide();
    frmActivity& act = program.frmActivity();
    frmStart& start = program.frmStart();
    const std::string category = act.lblActivityCategory.caption();
    const std::string activityId = act.txtNewActivity.text();

    if (category == kPortableLogger) {
        frmPortableDataLogger& pdl = program.frmPortableDataLogger();
        pdl.lblTrip.setCaption(start.lblTripSelect.caption());
        pdl.lblStation.setCaption(start.lblStationIDSelect.caption());
        pdl.lblVisit.setCaption(start.lblVisitNumber.caption());
        pdl.lblActivity.setCaption(activityId);
        // A batch file's project is a list item; the display wants its ID.
        pdl.lblProject.setCaption(base::trim(base::mid(lblProjectID.caption(), 1, 8)));
        pdl.lblStartDate.setCaption(act.lblActStartDate.caption());
        pdl.lblStartTime.setCaption(act.lblActStartTime.caption());
    }

    act.frameBioView.setVisible(false);
    act.frameInfo.setVisible(true);
    program.frmDataEntry().lblActivityID.setCaption(activityId);
    program.frmSample().lblActivityID.setCaption(activityId);
    if (act.optSample.value())
        program.frmCharacteristicGroup().lblNeedActivityType.setCaption("Sample");
    program.frmCharacteristicGroup().lblNeedActivityMedium.setCaption(
        base::trim(act.lblSelectedMedium.caption()));

    // The date and time page starts closed for the next activity; its values stay.
    act.frameDateTimeOptions.setVisible(true);
    for (ui::OptionButton* o :
         {&act.optStartDate, &act.optStartTime, &act.optStopDate, &act.optStopTime})
        o->setValue(false);
    act.frameCalendar.setVisible(false);
    act.lblActStopDateCheck.setCaption("");
    act.frameTime.setVisible(false);
    act.frameActivityStopTime.setVisible(false);

    const std::string& trip = act.lblTripId.caption();
    const std::string& station = act.lblStationID.caption();
    const std::string& visit = act.lblVisit.caption();
    const std::string& date = act.lblActStartDate.caption();
    // The activity's context, as the later screens show it.
    auto copyContext = [&](ui::Label& t, ui::Label& st, ui::Label& v, ui::Label& id, ui::Label& d) {
        t.setCaption(trip);
        st.setCaption(station);
        v.setCaption(visit);
        id.setCaption(activityId);
        d.setCaption(date);
    };
    frmSample& s = program.frmSample();
    copyContext(s.lblTrip, s.lblStation, s.lblVisit, s.lblActivityID, s.lblDate);
    frmSampleOptions& so = program.frmSampleOptions();
    copyContext(so.lblTrip, so.lblStation, so.lblVisit, so.lblActivityID, so.lblDate);
    frmResult& r = program.frmResult();
    copyContext(r.lblTrip, r.lblStation, r.lblVisit, r.lblActivityID, r.lblDate);
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    copyContext(cg.lblTrip, cg.lblStation, cg.lblVisit, cg.lblSelectedActivity, cg.lblDate);
    frmDataEntry& de = program.frmDataEntry();
    de.lblActivityID.setCaption(activityId);
    de.lblDate.setCaption(date);

    presetResultType();

    act.frameActStopDate.setVisible(false);
    if (act.lblSelectedMedium.caption() != kBiological) {
        act.chkIndividual.setValue(0);
        act.chkTaxonAbundance.setValue(0);
        act.chkTissue.setValue(0);
    }
    act.frameReplicate.setVisible(false);
    act.frameTime.setVisible(false);

    arrangeSampleScreen();
}

namespace {

// One result type on, the other five off, and the words and way on that go with it.
void preset(frmResult& r, ui::CheckBox& box, const char* words, bool bioTaxon)
{
    box.setValue(1);
    for (ui::CheckBox* other : {&r.chkField, &r.chkBiological, &r.chkHabitat, &r.chkSamples,
                                &r.chkIndividual, &r.chkTissue})
        if (other != &box)
            other->setValue(0);
    r.lblResultsType.setCaption(words);
    r.cmdContinue.setVisible(!bioTaxon);
    r.cmdBioTaxonContinue.setVisible(bioTaxon);
}

}  // namespace

void frmProject::presetResultType()
{
    frmActivity& act = program.frmActivity();
    frmResult& r = program.frmResult();
    const std::string category = act.lblActivityCategory.caption();

    if (isHabitat(category)) {
        preset(r, r.chkHabitat, "Habitat Assessment", false);
        program.frmCharacteristicGroup().lblNeedActivityType.setCaption("Habitat");
    }
    if (r.chkSaved.value() == 0) {
        r.frameSave.setVisible(true);
        r.frameAreYouSure.setVisible(false);
    } else {
        r.frameSave.setVisible(false);
        r.frameAreYouSure.setVisible(false);
    }
    if (category == kRoutineMsr || category == kReplicateMsr)
        preset(r, r.chkField, "Field Measurement/Observation", false);
    if (category == kPortableLogger)
        preset(r, r.chkField, "Portable Data Logger", false);
    if (isSampleCategory(category))
        preset(r, r.chkSamples, "Sample", false);
    // A biological activity's intent decides over its category.
    if (act.chkTaxonAbundance.value() == 1) {
        preset(r, r.chkBiological, "Taxon Abundance", true);
        act.cmdActDateTimeNext.setEnabled(false);
    }
    if (act.chkIndividual.value() == 1) {
        preset(r, r.chkIndividual, "Biological - Individual", false);
        act.cmdActDateTimeNext.setEnabled(false);
    }
    if (act.chkTissue.value() == 1) {
        preset(r, r.chkTissue, "Biological - Tissue", false);
        act.cmdActDateTimeNext.setEnabled(false);
    }
}

void frmProject::arrangeSampleScreen()
{
    frmActivity& act = program.frmActivity();
    frmSample& s = program.frmSample();
    frmSampleOptions& so = program.frmSampleOptions();
    if (program.frmResult().chkHabitat.value() == 1)
        program.frmResult().show();
    else
        s.show();
    if (act.optSample.value()) {
        s.mnuSampleSpecifications.setEnabled(true);
        s.mnuExit.setEnabled(false);
    }
    // The options screen opens afresh for every activity, on the page its way in chooses.
    setShown({&so.frameSampleSpecifications, &so.frameContainer, &so.frameSampleTransportID,
              &so.frameSampleTransportOption},
             false);
    if (act.optField.value()) {
        s.mnuSampleSpecifications.setEnabled(false);
        s.frameSampleCollection.setVisible(false);
        s.mnuExit.setEnabled(true);
    }

    const bool standAlone = work::standAlone(program.work());
    const bool procedure = !s.lblSampleCollectionProcedureID.caption().empty();
    const bool gear = !s.lblFieldGearNumber.caption().empty();
    const bool configuration = !s.lblGearConfiguration.caption().empty();
    if (standAlone && !procedure)
        s.lstStandSampleCollection.setVisible(true);
    if (!standAlone) {
        s.lstStandSampleCollection.setVisible(false);
        s.lstStandFieldGear.setVisible(false);
        s.lstStandGearConfiguration.setVisible(false);
    }
    if (standAlone && procedure && gear) {
        s.lstStandSampleCollection.setVisible(true);
        s.lstStandFieldGear.setVisible(true);
        s.lstStandGearConfiguration.setVisible(false);
    }
    if (standAlone && procedure && gear && configuration) {
        s.lstStandSampleCollection.setVisible(true);
        s.lstStandFieldGear.setVisible(true);
        s.lstStandGearConfiguration.setVisible(true);
        s.frameGearConfigurationError.setVisible(false);
    }
}

}  // namespace rl
