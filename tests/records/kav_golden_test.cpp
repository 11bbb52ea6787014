// KAV files written by the output writers, compared byte for byte with a golden file.
#include "RecordsFixture.h"
#include "records/ActivityDetails.h"
#include "results/WriteSteps.h"
#include "records/BioGroupWriters.h"
#include "records/KavRecord.h"
#include "records/ResultWriter.h"

namespace test {
namespace {

class KavGolden : public RecordsTest {
protected:
    void SetUp() override
    {
        newFile("survey.txt", true);
        start().lblTripSelect.setCaption("RB-2024-SPRING");
        start().lblStationIDSelect.setCaption("RB-RIV-001");
        start().lblStartDate.setCaption("04-16-2024");
        start().lblALP.setCaption("SAMPLING");
        start().lblAlpPoint.setCaption("P-9");
        start().lblSequence.setCaption("2");
        entry().lblVisit.setCaption("3");
        result().lblVisit.setCaption("3");
        // What the sample and laboratory screens still hold from an earlier sample.
        sample().lblSampleCollectionProcedureID.setCaption("GRAB-01");
        options().lblSampleTransportID.setCaption("ICEBOX");
        options().txtSampleWeight.setText("5");
        options().lblWeightUnits.setCaption("kg");
        options().lblSelectedPerson.setCaption("Alder Ann");
        project().lblMatrix.setCaption("WATER");
        lab().lblLabID.setCaption("LAB01    ");
        lab().txtLabBatchID.setText(" B-77 ");
        lab().chkLabCertifiedNo.setValue(1);
        lab().lblDate.setCaption("04-20-2024");
        lab().lblTime.setCaption("1030");
        lab().lblTimeZone.setCaption("EST");
    }
};

TEST_F(KavGolden, AFieldMeasurementASampleWithLaboratoryDetailsAndBiologicalRecords)
{
    fieldActivity("FM-01");
    activity().txtFieldActivityComment.setText("Riffle ~ run\r\nleft bank");
    sample().txtDepth.setText("3");
    sample().lblDepthUnit.setCaption("ft");
    sample().lblRelativeDepth.setCaption("Surface");
    groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", "12.5"},
                           {"DO", "Dissolved oxygen (DO)", "mg/l", ""},
                           {"PH", "pH", "SU", "7.2"}});
    lab().MSFlexLab.setTextMatrix(2, 4, "0.1");
    rl::steps::writeEnteredResults(program());

    sampleActivity("WS-01");
    activity().txtFieldActivityComment.setText("");
    sample().lblCline.setCaption("Pycnocline");
    sample().lblClineIndicator.setCaption("B");
    sample().txtDepthMeasuredFrom.setText("Bridge, east rail");
    groupRows("METALS", {{"PB", "Lead", "ug/l", "<0.5"},
                         {"CU", "Copper", "ug/l", ""},
                         {"ZN", "Zinc", "ug/l", " 12 "}});
    lab().MSFlexLab.setTextMatrix(0, 4, "0.5");
    lab().MSFlexLab.setTextMatrix(0, 5, "1");
    lab().MSFlexLab.setTextMatrix(0, 6, "50");
    rl::steps::writeEnteredResults(program());

    sampleActivity("TA-01", "Routine Sample", "Biological");
    sample().txtDepthMeasuredFrom.setText("");
    result().lblIntent.setCaption("Taxon Abundance");
    result().lblCommunityDisplay.setCaption("Fish");
    entry().lblKavSubjectTaxon.setCaption("Salmo trutta");
    gear().txtFishedDistance.setText("0.5");
    gear().optFishedDistanceNauticalMiles.setValue(true);
    gear().txtFishedDuration.setText("10");
    gear().lblFishedDurationUnits.setCaption("minutes");
    result().txtBioResultGroup.setText("G1");
    result().lblGroupTypeDisplay.setCaption("Single Taxon Group Summary");
    result().txtResultGroupDescription.setText("Adults,\r\npool 2");
    result().txtCount.setText("14");
    entry().txtIndividual.setText(" 1");
    groupRows("FISHLEN", {{"LEN", "Length", "mm", "310"}});
    rl::steps::writeEnteredResults(program());

    result().txtBioResultGroup.setText("G2");
    result().lblGroupType.setCaption("Single Taxon Frequency Class");
    result().cmbSubjectTaxon.setText(" Salmo trutta");
    result().txtResultGroupDescription.setText("");
    result().txtCount.setText("");
    result().lblTypeIndicator.setCaption("B");
    result().lblPrimaryBioCondition.setCaption("Sex");
    result().lblSecondaryBioCondition.setCaption("LIFESTAGE");
    result().lblSexSelection.setCaption("female");
    result().lblLifeStage.setCaption("Adult");
    result().lblSelectedLifestage.setCaption("Adult");
    result().txtBCount.setText("6");
    rl::steps::writeFrequencyClassGroup(program(),
                                          rl::records::FrequencyClass::ByBiologicalCondition);

    result().txtBioResultGroup.setText("G3");
    result().lblTypeIndicator.setCaption("P");
    result().txtCommonClass.setText("\"Length,Fork(Fish)\"");
    result().txtUOM.setText("mm");
    result().txtLowerCount.setText("50");
    result().txtUpperCount.setText("99");
    result().txtClassResultCount.setText("7");
    rl::steps::writeFrequencyClassGroup(program(),
                                          rl::records::FrequencyClass::ByPhysicalCondition);

    const std::string file = kavFile("survey.txt");
    EXPECT_EQ(file, golden("kav.txt"));
    std::vector<std::size_t> counts;
    for (const Lines& record : kavRecords(file))
        counts.push_back(record.size());
    EXPECT_EQ(counts, (std::vector<std::size_t>{54, 54, 54, 54, 88, 88, 88}));
    EXPECT_EQ(lab().MSFlexLab.textMatrix(0, 0), "") << "the limits grid is left without texts";
}

}  // namespace
}  // namespace test
