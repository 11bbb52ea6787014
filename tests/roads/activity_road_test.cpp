/*
 * Drives a water sample and a biological sample from the activity screen to the projects screen
 * and on, once per database engine. SetUp opens visit 3 at a station with several location points,
 * picks its SAMPLING point, keeps the visit date and saves, so every test starts on the activity
 * screen. The helper activity() fills in a new activity and dateAndContinue() dates it and moves
 * to the projects screen; each test then checks the project choices, the QC answer and the matrix
 * grid.
 */
#include "RoadFixture.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// A batch file for the demo organization's spring trip, at a station that two of the trip's
// projects share, from the first screen to the projects screen and on.
class ActivityRoad : public ConnectedRoad {
protected:
    void SetUp() override
    {
        ConnectedRoad::SetUp();
        // When the base setup has marked the test skipped, no screen steps are tried.
        if (IsSkipped())
            return;
        springVisit("riffles", "RB-RIV-001", "3");  // 1 and 2 were recorded on this trip
        auto& s = start();
        // The location frame shows only for a station with more than one point, so the SAMPLING
        // row can only be picked once it is seen.
        ASSERT_TRUE(s.frameLocation.seen()) << "the station has several location points";
        // rowOf gives the index of the grid row whose text is SAMPLING.
        user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "SAMPLING"));
        user().click(s.cmdAlpNext);
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
        ASSERT_TRUE(act().visible());
    }

    rl::frmActivity& act() { return program().frmActivity(); }
    rl::frmProject& prj() { return program().frmProject(); }

    // Fills in a new sample activity and presses OK; a Biological medium still needs its
    // taxon-abundance steps after this.
    void activity(const std::string& id, const std::string& category, const std::string& medium)
    {
        user().type(act().txtNewActivity, id);
        user().click(act().optSample);
        user().pick(act().lstActivityCategory, category);
        user().pick(act().lstMedium, medium);
        user().click(act().cmdOK);
    }

    void dateAndContinue()
    {
        // This date appears on the sample screen as "04-30-2024".
        user().pickDate(act().calActivity, base::Date{2024, 4, 30});
        user().click(act().cmdActDateTimeNext);
        ASSERT_TRUE(prj().visible());
    }

    // Reads column 0 of each row from top to bottom; an empty grid gives an empty list.
    static Items cells(const ui::FlexGrid& grid)
    {
        Items v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(grid.textMatrix(r, 0));
        return v;
    }
};

TEST_P(ActivityRoad, AWaterSampleTakesTheTripsProjectsAtTheStationAndAMatrix)
{
    activity("RIV1-S3", "Routine Sample", "Water");
    dateAndContinue();

    // The projects of the trip that hold the station, in project-ID order.
    const Items both = {"BIOASSES\t\tBiological Assessment Program",
                        "RIVMON  \t\tRiver Monitoring Network"};
    // ASSERT, since both[0] and both[1] are used as list entries below.
    ASSERT_EQ(prj().lstProjects.items(), both);
    // The selected list keeps the order of picking, and the label shows the last project picked,
    // BIOASSES.
    user().pick(prj().lstProjects, both[1]);
    user().pick(prj().lstProjects, both[0]);
    EXPECT_EQ(prj().lstSelectedProjects.items(), (Items{both[1], both[0]}));
    EXPECT_EQ(prj().lblSelectedProjectId.caption(), "BIOASSES");
    // Next stays disabled until the QC question has an answer.
    EXPECT_FALSE(prj().cmdNext.enabled()) << "no QC answer yet";

    user().click(prj().optNo);
    ASSERT_TRUE(prj().frameOption.seen());
    EXPECT_EQ(cells(prj().MSHFlexMatrix),
              (Items{"Bottom sediment", "Effluent", "Groundwater", "Pore water", "Surface water"}));
    // Row 4 is "Surface water", the fifth entry of the grid checked above.
    user().clickCell(prj().MSHFlexMatrix, 4, 0);
    EXPECT_EQ(prj().lblMatrix.caption(), "Surface water");
    user().type(prj().txtChainOfCustody, "COC-2024-117");
    EXPECT_FALSE(prj().frameDatabaseError.seen());

    user().click(prj().cmdNext);
    auto& sample = program().frmSample();
    ASSERT_TRUE(sample.visible());
    EXPECT_EQ(sample.lblTrip.caption(), "RB-2024-SPRING");
    EXPECT_EQ(sample.lblActivityID.caption(), "RIV1-S3");
    EXPECT_EQ(sample.lblVisit.caption(), "3");
    EXPECT_EQ(sample.lblDate.caption(), "04-30-2024");
    EXPECT_EQ(program().frmResult().resultType(), rl::frmResult::ResultType::Samples);
    EXPECT_EQ(program().frmResult().lblResultsType.caption(), "Sample");
    EXPECT_TRUE(sample.mnuSampleSpecifications.enabled());
}

TEST_P(ActivityRoad, ABiologicalSampleHasNoMatrixAndGoingBackAsksTheProjectsAgain)
{
    activity("RIV1-B1", "Routine Sample", "Biological");
    user().click(act().chkTaxonAbundance);
    user().pick(act().lstCommunity, "Benthic Macroinvertebrates");
    user().click(act().cmdNext);
    dateAndContinue();

    // Index 0 picks the first listed project.
    user().pick(prj().lstProjects, 0);
    // With a Biological medium, answering the QC question shows no matrix frame but does enable
    // Next.
    user().click(prj().optYes);
    EXPECT_FALSE(prj().frameOption.seen());
    EXPECT_TRUE(prj().cmdNext.enabled());

    // Back to the activity and on again: the list is read afresh, nothing chosen.
    user().click(prj().cmdGoBack);
    ASSERT_TRUE(act().visible());
    user().click(act().cmdActDateTimeNext);
    // Both projects are listed again (count 2), and the earlier choice is cleared.
    EXPECT_EQ(prj().lstProjects.listCount(), 2);
    EXPECT_TRUE(prj().lstSelectedProjects.items().empty());
    EXPECT_FALSE(prj().cmdNext.enabled());
    EXPECT_FALSE(prj().frameDatabaseError.seen());
}

// Each test runs once per engine, and the engine name becomes the test-name suffix.
INSTANTIATE_TEST_SUITE_P(Engines, ActivityRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
