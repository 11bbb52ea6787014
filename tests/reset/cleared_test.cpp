// What the next file must find empty: the fields the output writers read, written out by hand
// so that a field a screen's reset forgets shows here.
#include "ResetFixture.h"
#include "reset/ResetPass.h"

namespace test {
namespace {

using Fields = std::vector<std::string>;

// Emptied by every variant.
const Fields kEveryVariant = {
    "frmLogon.txtTrip",
    "frmNewTrip.lblTripId",
    "frmNewTrip.lblOrgID",
    "frmNewTrip.lblOrgName",
    "frmNewTrip.lblTripProjectID",
    "frmNewTrip.lblNewTripStartDate",
    "frmNewTrip.lblNewTripStartTime",
    "frmNewTrip.lblNewTripStartTimeZone",
    "frmNewTrip.lblNewTripStopDate",
    "frmNewTrip.lblNewTripStopTime",
    "frmNewTrip.lblNewTripStopTimeZone",
    "frmNewTrip.txtStartHour",
    "frmNewTrip.txtStartMinute",
    "frmNewTrip.txtTripName",
    "frmNewTrip.txtTripLeader",
    "frmNewTrip.txtTripOrigin",
    "frmNewTrip.txtTripComments",
    "frmNewTrip.txtTripVehicle",

    "frmStart.lblTripSelect",
    "frmStart.txtVisitNumber",
    "frmStart.lblStartDate",
    "frmStart.lblStartTime",
    "frmStart.lblStartTimeZone",
    "frmStart.lblStopDate",
    "frmStart.lblStopTime",
    "frmStart.lblStopTimeZone",
    "frmStart.lblALP",
    "frmStart.lblAlpPoint",

    "frmActivity.lblTripId",
    "frmActivity.lblTripStartDate",
    "frmActivity.lblTripStopDate",
    "frmActivity.lblStationID",
    "frmActivity.lblStationName",
    "frmActivity.lblVisit",
    "frmActivity.lblVisitStartDate",
    "frmActivity.lblVisitStopDate",
    "frmActivity.txtNewActivity",
    "frmActivity.txtReplicate",
    "frmActivity.optField",
    "frmActivity.optSample",
    "frmActivity.lblActivityCategory",
    "frmActivity.lblSelectedMedium",
    "frmActivity.lblMediumDisplay",
    "frmActivity.lblActStartDate",
    "frmActivity.lblActStartTime",
    "frmActivity.lblActStartTimeZone",
    "frmActivity.lblActStopDate",
    "frmActivity.lblActStopTime",
    "frmActivity.lblActStopTimeZone",
    "frmActivity.txtFieldActivityComment",
    "frmActivity.txtParentID",
    "frmActivity.chkIndividual",
    "frmActivity.chkTaxonAbundance",
    "frmActivity.chkTissue",
    "frmActivity.lblCommunity",
    "frmActivity.txtSpeciesNumber",
    "frmActivity.lblBioPart",

    "frmProject.lblProjectID",

    "frmSample.lblSampleCollectionProcedureID",
    "frmSample.lblFieldGearIDSelected",
    "frmSample.lblGearConfiguration",
    "frmSample.txtDepth",
    "frmSample.txtUpperDepth",
    "frmSample.txtLowerDepth",
    "frmSample.lblRelativeDepth",
    "frmSample.lblZoneType",
    "frmSample.txtDepthMeasuredFrom",
    "frmSample.lblCline",
    "frmSample.lblClineIndicator",

    "frmSampleOptions.lblSampleTransportID",
    "frmSampleOptions.lblSelectedPerson",
    "frmSampleOptions.txtSampleVolume",
    "frmSampleOptions.lblVolumeUnits",
    "frmSampleOptions.txtSampleWeight",
    "frmSampleOptions.lblWeightUnits",
    "frmSampleOptions.lblTemperaturePreservation",
    "frmSampleOptions.txtChemicalPreservation",
    "frmSampleOptions.txtContainerSize",
    "frmSampleOptions.lblContainerSizeUnits",
    "frmSampleOptions.lblContainerColor",
    "frmSampleOptions.txtDuration",
    "frmSampleOptions.lblDurationUnits",
    "frmSampleOptions.txtDataFileNameLocation",

    "frmBiological.txtVoltage",
    "frmBiological.optAC",
    "frmBiological.optDC",
    "frmBiological.txtAmperage",
    "frmBiological.txtPassCount",
    "frmBiological.txtPassLength",
    "frmBiological.txtPulseRate",
    "frmBiological.txtTotalEnergizedTime",
    "frmBiological.txtElectroshockComments",
    "frmBiological.txtSamplingDuration",
    "frmBiological.chkDownCurrent",
    "frmBiological.chkIntoCurrent",
    "frmBiological.chkCrossCurrent",
    "frmBiological.txtTrapNetCurrentDirection",
    "frmBiological.txtTrapNetWindDirection",
    "frmBiological.txtTrapNetComments",
    "frmBiological.txtTrawlStartALP",
    "frmBiological.txtTrawlStopALP",
    "frmBiological.txtStartDepth",
    "frmBiological.txtStopDepth",
    "frmBiological.txtTrawlStartComments",
    "frmBiological.txtTrawlStopComments",
    "frmBiological.txtFishedDuration",
    "frmBiological.txtFishedDistance",
    "frmBiological.txtBoatSpeed",
    "frmBiological.txtTrawlRelativeCurrentDirection",
    "frmBiological.txtTrawlRelativeWindDirection",
    "frmBiological.txtTrawlComments",

    "frmDataEntry.lblTripId",
    "frmDataEntry.lblsite",
    "frmDataEntry.lblActivityID",
    "frmDataEntry.lblVisitNumber",

    "frmResult.lblTrip",
    "frmResult.lblStation",
    "frmResult.lblVisit",
    "frmResult.lblActivityID",
    "frmResult.lblDate",
    "frmResult.chkMTPC",
    "frmResult.chkSTGS",
    "frmResult.chkSTFCB",
    "frmResult.chkSTFCP",
    "frmResult.chkSTI",

    "frmCharacteristicGroup.lblSelected",
};

// Emptied by every variant but the automatic logger's (LY, LN), which goes on with the same
// activity context.
const Fields kAllButLogger = {
    "frmProject.optNo",
    "frmProject.optYes",
    "frmProject.lblMatrix",
    "frmProject.txtChainOfCustody",
    "frmSampleOptions.lstSelectedPersonnel.count",
    "frmDataEntry.txtIndividual",
    "frmCharacteristicGroup.lblCharacteristicGroup",
};

// Emptied only where a new file begins (NB, NK, QR, SR): the activity summary of the result
// page.
const Fields kNewFileOnly = {
    "frmResult.lblActivityType",
    "frmResult.lblMedium",
};

// The text probe gives for an emptied control of each kind: "0" for a CheckBox, "off" for an
// OptionButton, and "" for text, combo and caption values.
std::string emptyValue(ui::Control& c)
{
    if (dynamic_cast<ui::CheckBox*>(&c))
        return "0";
    if (dynamic_cast<ui::OptionButton*>(&c))
        return "off";
    return "";
}

// Fills the fields the output writers read, runs one reset variant, and checks which of them each
// variant empties.
class ResetClears : public ResetTest {
protected:
    // Takes the screen and the field between the first and second dots, so
    // "frmSampleOptions.lstSelectedPersonnel.count" finds lstSelectedPersonnel; with no second
    // dot, find returns npos and substr takes the rest of the path.
    ui::Control& control(const std::string& path)
    {
        const auto dot = path.find('.');
        const auto end = path.find('.', dot + 1);
        ui::Control* c = program().find(path.substr(0, dot), path.substr(dot + 1, end - dot - 1));
        // A path naming no control throws, and Google Test reports that as a failed test.
        if (!c)
            throw std::logic_error("no field " + path);
        return *c;
    }

    // A value in every field, as the last activity of a file leaves it.
    void fill(const Fields& fields)
    {
        silently([&] {
            for (const std::string& path : fields) {
                ui::Control& c = control(path);
                if (auto* t = dynamic_cast<ui::TextBox*>(&c))
                    t->setText("1");
                else if (auto* b = dynamic_cast<ui::CheckBox*>(&c))
                    b->setValue(1);
                else if (auto* o = dynamic_cast<ui::OptionButton*>(&c))
                    o->setValue(true);
                else if (auto* l = dynamic_cast<ui::ListBox*>(&c))
                    l->addItem("1");
                else
                    c.setCaption("1");
            }
        });
    }

    // Paths ending in ".count" must read "0"; every other path must read the empty value of its
    // control's kind.
    void expectEmpty(const Fields& fields, ResetVariant v)
    {
        for (const std::string& path : fields) {
            const bool count = path.ends_with(".count");
            EXPECT_EQ(probe(program(), path), count ? "0" : emptyValue(control(path)))
                << path << " after " << nameOf(v);
        }
    }
};

// Each variant gets a fresh program, so a field cleared by one variant cannot hide a field that
// another variant forgets.
TEST_F(ResetClears, EveryVariantEmptiesWhatTheWritersReadOfTheLastFile)
{
    for (ResetVariant v : kVariants) {
        SetUp();
        // All three lists are filled for every variant, so the lists a variant is not expected to
        // empty still hold "1" going into the reset.
        fill(kEveryVariant);
        fill(kAllButLogger);
        fill(kNewFileOnly);
        // The result page's activity summary, set to "1"s and compared at the end against "" or
        // "111".
        program().frmResult().holdActivityShown(
            {.intent = "1", .community = "1", .groupType = "1"});
        // The last group's taxon, which its results' KAV records carry, and result entry's
        // laboratory step.
        program().document().bioGroup.subjectTaxon = "1";
        program().document().bioGroup.speciesNumber = "1";
        rl::frmDataEntry& entry = program().frmDataEntry();
        program().document().context.visit = "1";
        program().document().typeMarks = {.field = true, .sample = true};
        // Pressed with its handler running, to reach result entry's laboratory step; the check on
        // enteredResults().withLab below shows whether the reset cleared it.
        entry.cmdLabTest.press();
        program().document().visit.locationListed = "1";
        // Marked written so the check below can show that each variant clears it.
        program().document().detailsWritten = true;
        reset(v);
        expectEmpty(kEveryVariant, v);
        EXPECT_EQ(program().document().visit.locationListed, "") << nameOf(v);
        EXPECT_FALSE(program().document().detailsWritten) << nameOf(v);
        // The visit the results' KAV records carry.
        EXPECT_EQ(program().document().context.visit, "") << nameOf(v);
        const rl::work::BioGroup& group = program().document().bioGroup;
        EXPECT_EQ(group.subjectTaxon + group.speciesNumber, "") << nameOf(v);
        // The automatic logger variants keep the activity context, so only the other variants are
        // checked against kAllButLogger, withLab and the type marks.
        const bool logger = v == ResetVariant::LY || v == ResetVariant::LN;
        if (!logger) {
            expectEmpty(kAllButLogger, v);
            const rl::work::EnteredResults entered = program().frmDataEntry().enteredResults();
            EXPECT_FALSE(entered.withLab) << nameOf(v);
            const rl::work::TypeMarks marks = program().document().typeMarks;
            EXPECT_FALSE(marks.field || marks.sample) << nameOf(v);
        }
        // Only NB, NK, QR and SR are checked against kNewFileOnly.
        if (!logger && v != ResetVariant::OD && v != ResetVariant::PD) {
            expectEmpty(kNewFileOnly, v);
        }
        // The result page's summary of the activity: emptied only where a new file begins.
        const auto& shown = program().frmResult().activityShown();
        // The expected summary comes from the variant's bit tested against the newOrQuit mask: ""
        // when the variant is in that set, otherwise the three "1"s joined as "111".
        EXPECT_EQ(shown.intent + shown.community + shown.groupType,
                  rl::reset::bit(v) & rl::reset::v::newOrQuit ? "" : "111")
            << nameOf(v);
    }
}

}  // namespace
}  // namespace test
