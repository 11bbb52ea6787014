// Batch files written by the output writers, compared byte for byte with golden files.
#include "RecordsFixture.h"
#include "records/ActivityDetails.h"
#include "results/WriteSteps.h"
#include "records/BioGroupWriters.h"
#include "records/ResultWriter.h"

namespace test {
namespace {

class BatchGolden : public RecordsTest {
protected:
    void saveDetails() { rl::steps::writeActivityDetails(program()); }
    void saveResults() { rl::steps::writeEnteredResults(program()); }
    // "Enter More Data For:" answered for the next activity of the file.
    void nextActivity(bool sameStation, bool sameVisit)
    {
        start().chkMoreData.setValue(1);
        start().chkSameStation.setValue(sameStation ? 1 : 0);
        start().chkSameVisit.setValue(sameVisit ? 1 : 0);
        visitTimes("", "", "");
        start().lblStopDate.setCaption("");
        start().lblStopTime.setCaption("");
        start().lblStopTimeZone.setCaption("");
    }
};

// Organization and trip lines once; the station and visit lines only when they change.
TEST_F(BatchGolden, AnExistingTripFileWithTwoActivitiesAtOneVisitAndASecondVisit)
{
    newFile("spring.txt");
    existingTripVisit("rb-riv-001", " 3 ");
    visitTimes("04-16-2024", "0830", "EST Eastern Standard Time");
    start().lblStopDate.setCaption("04-16-2024");
    start().lblStopTime.setCaption("1600");
    start().lblStopTimeZone.setCaption("EST Eastern Standard Time");
    fieldActivity("FM-01");
    activity().txtFieldActivityComment.setText(" near bank, left");
    saveDetails();
    groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", "12.5"},
                           {"DO", "Dissolved oxygen (DO)", "mg/l", ""},
                           {"PH", "pH", "SU", " 7.2 "}});
    saveResults();

    nextActivity(true, true);
    fieldActivity("FM-02");
    activity().txtFieldActivityComment.setText("");
    activity().txtReplicate.setText("2");
    saveDetails();

    nextActivity(true, false);
    start().txtVisitNumber.setText("4");
    start().lblVisitNumber.setCaption("4");
    visitTimes("04-17-2024", "0900", "");
    fieldActivity("FM-03");
    activity().txtReplicate.setText("");
    saveDetails();

    EXPECT_EQ(batchFile("spring.txt"), golden("existing-trip.txt"));
    EXPECT_EQ(start().lstStaVisit.items(), (Lines{"rb-riv-001" + std::string(15, ' ') + "3",
                                                  "rb-riv-001" + std::string(15, ' ') + "4"}))
        << "one item per visit line, the station as the visit screen holds it";
    EXPECT_EQ(entry().lblTripId.caption(), "RB-2024-SPRING");
    EXPECT_EQ(entry().lblVisitNumber.caption(), "4");
}

TEST_F(BatchGolden, ANewTripFileBeginsWithTheTripAndItsProjects)
{
    newFile("winter.txt");
    logon().txtTrip.setText("RB-2025-WINTER");
    rl::frmNewTrip& trip = program().frmNewTrip();
    trip.lblNewTripStartDate.setCaption("01-14-2025");
    trip.lblNewTripStartTime.setCaption("0800");
    trip.lblNewTripStartTimeZone.setCaption("GMT");
    trip.txtTripName.setText("Winter low-flow survey");
    trip.txtTripLeader.setText(" A. Alder ");
    trip.txtTripComments.setText("Ice on banks, \"thin\" in places");
    trip.lblTripProjectID.setCaption("LAKEMON");
    trip.lstSelectedTripProjects.addItem("RIVMON  River monitoring");
    trip.lstSelectedTripProjects.addItem("LAKEMON Lake monitoring");
    start().lblStationIDSelect.setCaption("RB-LAK-001");
    start().txtVisitNumber.setText("1");
    fieldActivity("LK-01", "Routine Msr/Obs", "Water");
    project().lblSelectedProjectId.setCaption("LAKEMON");
    project().optYes.setValue(true);
    project().lblMatrix.setCaption("WATER");
    project().txtChainOfCustody.setText("COC-7, box 2");
    start().txtALP.setText("W-3");
    start().lblALP.setCaption("WELL HEAD");
    start().lblAlpPoint.setCaption("W-3");
    saveDetails();

    EXPECT_EQ(batchFile("winter.txt"), golden("new-trip.txt"));
    EXPECT_EQ(entry().lblTripId.caption(), "RB-2025-WINTER");
}

TEST_F(BatchGolden, ASampleWithDepthProcedureGearTransportContainersAndCollectors)
{
    newFile("samples.txt");
    existingTripVisit("RB-RIV-002", "2");
    nextActivity(true, true);
    sampleActivity("WS-01");
    rl::frmSample& s = sample();
    s.txtUpperDepth.setText("2");
    s.lblUpperDepthUnit.setCaption("m");
    s.txtLowerDepth.setText(" 4");
    s.lblLowerDepthUnit.setCaption("m");
    s.lblRelativeDepth.setCaption("Mid-Depth");
    s.lblZoneType.setCaption("Euphotic");
    s.txtDepthMeasuredFrom.setText("Bridge, east rail");
    s.lblCline.setCaption("Thermocline");
    s.lblClineIndicator.setCaption("A");
    s.lblSampleCollectionProcedureID.setCaption("GRAB-01 ");
    s.lblFieldGearIDSelected.setCaption("BOTTLE");
    s.lblGearConfiguration.setCaption("1L");
    rl::frmSampleOptions& o = options();
    o.txtSampleVolume.setText(" 500 ");
    o.lblVolumeUnits.setCaption("ml");
    o.lblTemperaturePreservation.setCaption("Ice");
    o.txtChemicalPreservation.setText("HNO3, pH<2");
    o.txtContainerSize.setText("1");
    o.lblContainerSizeUnits.setCaption("L");
    o.lblContainerColor.setCaption("Clear");
    o.txtDuration.setText("15");
    o.lblDurationUnits.setCaption("minutes");
    o.lblLocation.setCaption("SAMPLING");
    o.txtDataFileNameLocation.setText("logs\\spring.csv");
    o.lblSampleTransportID.setCaption("ICEBOX-10X");
    o.lstSelectedPersonnel.addItem("Alder,Ann");
    o.lblSelectedPerson.setCaption("Alder,Ann");
    saveDetails();

    EXPECT_EQ(batchFile("samples.txt"), golden("sample.txt"));
}

// Each sample writes its own gear page; the current type, never reset, comes again.
TEST_F(BatchGolden, BiologicalSamplesWithEachGearType)
{
    newFile("fish.txt");
    existingTripVisit("RB-RIV-002", "2");
    nextActivity(true, true);
    rl::frmBiological& b = gear();

    sampleActivity("EF-01", "Routine Sample", "Biological");
    b.txtVoltage.setText("300");
    b.optDC.setValue(true);
    b.txtAmperage.setText("2.5");
    b.txtPassCount.setText("1");
    b.txtPassLength.setText("100");
    b.txtPulseRate.setText("60");
    b.txtTotalEnergizedTime.setText("12");
    b.optTotalEnergizedTimeSeconds.setValue(true);
    b.txtElectroshockComments.setText("Low flow, clear");
    saveDetails();

    sampleActivity("NT-01", "Routine Sample", "Biological");
    b.txtSamplingDuration.setText("2");
    b.optSamplingDurationHours.setValue(true);
    b.chkIntoCurrent.setValue(1);
    b.txtTrapNetCurrentDirection.setText("N");
    b.txtTrapNetWindDirection.setText("SW");
    b.txtTrapNetComments.setText("Set at dawn, lifted at noon");
    saveDetails();

    sampleActivity("TR-01", "Routine Sample", "Biological");
    b.lblTrawlStart.setCaption("SAMPLING");
    b.txtTrawlStartALP.setText("S-1");
    b.lblTrawlStop.setCaption("BOUNDARY");
    b.txtStartDepth.setText("5");
    b.txtStopDepth.setText("7");
    b.optStopDepthMeters.setValue(true);
    b.txtTrawlStartComments.setText("Buoy 3");
    b.txtFishedDuration.setText("10");
    b.txtFishedDistance.setText("0.5");
    b.optFishedDistanceNauticalMiles.setValue(true);
    b.txtBoatSpeed.setText("2");
    b.optBoatSpeedKnots.setValue(true);
    b.txtTrawlRelativeCurrentDirection.setText("Down, slow");
    b.txtTrawlRelativeWindDirection.setText("NE");
    b.txtTrawlComments.setText("Net snagged once");
    saveDetails();

    EXPECT_EQ(batchFile("fish.txt"), golden("gear.txt"));
    EXPECT_EQ(b.txtFishedDistance.text(), "");
    EXPECT_TRUE(b.optFishedDistanceFeet.value()) << "the start units come back";
    EXPECT_TRUE(b.optSamplingDurationHours.value()) << "the sampling duration's unit stays";
}

TEST_F(BatchGolden, LaboratoryLinesFollowEachResultAndLimitsFollowEachRow)
{
    newFile("lab.txt");
    groupRows("METALS", {{"WT", "Water temperature", "deg C", ""},
                         {"NO3", "Nitrate", "mg/l", ""},
                         {"PB", "Lead", "ug/l", ""},
                         {"P", "Phosphorus", "mg/l", ""}});
    // What "Add Lab Info =>" copied beside the limits, and the limits typed.
    ui::FlexGrid& g = lab().MSFlexLab;
    g.setTextMatrix(0, 3, "12.5");
    g.setTextMatrix(1, 4, "0.05");
    g.setTextMatrix(2, 3, "<0.5");
    g.setTextMatrix(2, 4, "0.5");
    g.setTextMatrix(2, 5, "1");
    g.setTextMatrix(2, 6, "50");
    g.setTextMatrix(3, 3, "0.02");
    g.setTextMatrix(3, 6, " 2");
    entry().chkLab.setValue(1);
    lab().lblLabID.setCaption("LAB01    ");
    lab().txtLabBatchID.setText("B-77");
    lab().chkLabCertifiedYes.setValue(1);
    lab().lblDate.setCaption("04-20-2024");
    lab().lblTime.setCaption("1030");
    lab().lblTimeZone.setCaption("EST");
    rl::steps::writeEnteredResults(program());

    EXPECT_EQ(batchFile("lab.txt"), golden("laboratory.txt"));
}

TEST_F(BatchGolden, BioResultGroupsWithTheirCountRows)
{
    newFile("groups.txt");
    rl::frmResult& r = result();
    r.lblBioResultGroupType.setCaption("STGS");
    r.txtBioResultGroup.setText(" G1 ");
    r.cmbSubjectTaxon.setText("Salmo trutta");
    r.txtCount.setText(" 14 ");
    r.txtResultGroupDescription.setText(" Adults, pool 2");
    rl::steps::writeBioResultGroupLines(program());

    r.lblBioResultGroupType.setCaption("STFC");
    r.txtBioResultGroup.setText("G2");
    r.txtSpeciesNumber.setText("3");
    r.txtCount.setText("");
    r.txtResultGroupDescription.setText("");
    r.lblTypeIndicator.setCaption("B");
    r.lblPrimaryBioCondition.setCaption("SEX");
    r.lblSecondaryBioCondition.setCaption("LIFESTAGE");
    r.lstResults.addItem("Bcount,FEMALE,ADULT,4,");
    r.lstResults.addItem("");
    r.lstResults.addItem("Bcount,MALE,ADULT,6,");
    rl::steps::writeFrequencyClassGroup(program(),
                                          rl::records::FrequencyClass::ByBiologicalCondition);

    r.txtBioResultGroup.setText("G3");
    r.txtSpeciesNumber.setText("");
    r.lblTypeIndicator.setCaption("P");
    r.lblPrimaryBioCondition.setCaption("");
    r.lblSecondaryBioCondition.setCaption("");
    r.lblLifeStage.setCaption("Juvenile");
    r.txtCommonClass.setText("\"Length,Fork(Fish)\"");
    r.txtUOM.setText("mm");
    r.lstPcount.addItem("Pcount,50,99,7,");
    r.lstPcount.addItem("Pcount,100,149,2,");
    rl::steps::writeFrequencyClassGroup(program(),
                                          rl::records::FrequencyClass::ByPhysicalCondition);

    EXPECT_EQ(batchFile("groups.txt"), golden("bio-groups.txt"));
}

}  // namespace
}  // namespace test
