// The screens follow what a write step put in the file.
#include "RecordsFixture.h"
#include "results/WriteSteps.h"

namespace test {
namespace {

class FollowWritten : public RecordsTest {
protected:
    // "Enter More Data For:" answered for the next activity of the file.
    void nextActivity(bool sameStation, bool sameVisit)
    {
        start().chkMoreData.setValue(1);
        start().chkSameStation.setValue(sameStation ? 1 : 0);
        start().chkSameVisit.setValue(sameVisit ? 1 : 0);
    }
};

// One station-visit item per visit line, the station as the visit screen holds it; the result
// screen shows the trip and the last visit written.
TEST_F(FollowWritten, TheVisitListAndTheResultScreenFollowTheVisitLines)
{
    newFile("spring.txt");
    existingTripVisit("rb-riv-001", " 3 ");
    fieldActivity("FM-01");
    rl::steps::writeActivityDetails(program());
    nextActivity(true, true);
    fieldActivity("FM-02");
    rl::steps::writeActivityDetails(program());
    nextActivity(true, false);
    start().txtVisitNumber.setText("4");
    start().lblVisitNumber.setCaption("4");
    fieldActivity("FM-03");
    rl::steps::writeActivityDetails(program());

    const std::string station = "rb-riv-001" + std::string(15, ' ');
    EXPECT_EQ(start().lstStaVisit.items(), (Lines{station + "3", station + "4"}));
    EXPECT_EQ(entry().lblTripId.caption(), "RB-2024-SPRING");
    EXPECT_EQ(entry().lblVisitNumber.caption(), "4");
}

TEST_F(FollowWritten, TheResultScreenShowsANewTripTyped)
{
    newFile("winter.txt");
    logon().txtTrip.setText("RB-2025-WINTER");
    start().lblStationIDSelect.setCaption("RB-LAK-001");
    start().txtVisitNumber.setText("1");
    fieldActivity("LK-01");
    rl::steps::writeActivityDetails(program());
    EXPECT_EQ(entry().lblTripId.caption(), "RB-2025-WINTER");
}

// A sample's gear details go with its block; the current type and the sampling duration's unit
// stay for the next sample.
TEST_F(FollowWritten, TheGearPageStartsAgainOnceASampleIsWritten)
{
    newFile("fish.txt");
    existingTripVisit("RB-RIV-002", "2");
    rl::frmBiological& b = gear();
    sampleActivity("TR-01", "Routine Sample", "Biological");
    b.optDC.setValue(true);
    b.txtSamplingDuration.setText("2");
    b.optSamplingDurationHours.setValue(true);
    b.txtFishedDistance.setText("0.5");
    b.optFishedDistanceNauticalMiles.setValue(true);
    rl::steps::writeActivityDetails(program());

    EXPECT_EQ(b.txtFishedDistance.text(), "");
    EXPECT_EQ(b.txtSamplingDuration.text(), "");
    EXPECT_TRUE(b.optFishedDistanceFeet.value()) << "the start units come back";
    EXPECT_TRUE(b.optSamplingDurationHours.value()) << "the sampling duration's unit stays";
    EXPECT_TRUE(b.optDC.value()) << "the current type stays";
}

TEST_F(FollowWritten, TheLimitsGridIsLeftWithoutTextsOnceKavResultsAreWritten)
{
    newFile("survey.txt", true);
    existingTripVisit("RB-RIV-001", "3");
    fieldActivity("FM-01");
    groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", "12.5"}});
    lab().MSFlexLab.setTextMatrix(0, 4, "0.1");
    rl::steps::writeEnteredResults(program());

    ASSERT_NE(kavFile("survey.txt"), "");
    for (int column : {0, 1, 2, 4})
        EXPECT_EQ(lab().MSFlexLab.textMatrix(0, column), "") << "column " << column;
}

}  // namespace
}  // namespace test
