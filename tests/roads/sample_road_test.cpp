/*
 * Drives one activity through the sample screens the way a person would. SetUp opens batch file
 * "samples" on the spring trip and picks project RIVMON, station RB-RIV-002 and visit 2. It stops
 * on the activity screen. Each test then adds its own activity: a water sample with depth, gear,
 * transport, volume and collector; a sample taken back to the projects and on again; an electric
 * fishing sample reaching its gear page; and a field measurement leaving its depth. Tests run once
 * per database engine.
 */
#include "RoadFixture.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// A batch file for the demo organization's spring trip, a visit at a river station, and one
// activity taken through the sample screens as a person does.
class SampleRoad : public ConnectedRoad {
protected:
    void SetUp() override
    {
        ConnectedRoad::SetUp();
        if (IsSkipped())
            return;
        newFile(logon().mnuNewBatch, "samples");
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        auto& s = start();
        pick(s.MSHFlexProjects, "RIVMON");
        pick(s.MSHFlexStation, "RB-RIV-002");
        user().type(s.txtVisitNumber, "2");
        user().click(s.cmdVisitCheck);
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
    }

    // Collects column 0 of every row, row 0 included, trimmed of padding, for comparing a grid
    // with a plain list.
    static Items cells(const ui::FlexGrid& grid)
    {
        Items v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(base::trim(grid.textMatrix(r, 0)));
        return v;
    }

    rl::frmSample& sample() { return program().frmSample(); }
    rl::frmSampleOptions& options() { return program().frmSampleOptions(); }
    rl::frmResult& result() { return program().frmResult(); }
};

TEST_P(SampleRoad, AWaterSampleGetsItsDepthGearTransportAmountsAndCollector)
{
    activity("RIV2-S1", true, "Routine Sample");
    auto& s = sample();
    surfaceDepth();
    ASSERT_TRUE(s.visible()) << "a sample goes on through its description";

    vanDornGrab();
    user().click(s.cmdContinue);

    auto& o = options();
    ASSERT_TRUE(o.frameSampleTransportOption.seen());
    user().click(o.chkSampleTransportHALVEN);
    user().click(o.cmdSampleTransport);
    pick(o.MSHFlexSampleTransport, "ICE-4C");
    user().click(o.cmdSampleTransportHALVENContinue);
    user().type(o.txtSampleVolume, "500");
    user().pick(o.lstVolumeUnits, "ml");
    // Only active persons are offered as collector.
    EXPECT_EQ(cells(o.MSHFlexPerson), (Items{"Alder", "Brennan", "O'Brien"})) << "active only";
    pick(o.MSHFlexPerson, "Brennan");
    user().click(o.cmdNext);

    // A bottle sampler has no gear details page, so Next goes straight to the result page.
    ASSERT_TRUE(result().visible()) << "a water bottle has no gear details";
    EXPECT_TRUE(result().frameSave.seen());
    // Where the activity-details and KAV writers read the sample's values.
    const Items left = {s.txtDepth.text(),
                        s.depthValues().unit,
                        s.lblRelativeDepth.caption(),
                        s.lblSampleCollectionProcedureID.caption(),
                        s.lblFieldGearIDSelected.caption(),
                        s.lblGearConfiguration.caption(),
                        o.lblSampleTransportID.caption(),
                        o.txtSampleVolume.text(),
                        o.lblVolumeUnits.caption(),
                        o.lblSelectedPerson.caption()};
    // These are the values kept on the pages after Next. The collector caption reads "Brennan,Tom"
    // although "Brennan" was picked.
    EXPECT_EQ(left, (Items{"0.5", "m", "Surface", "GRAB-01", "VANDORN-2L", "VD-SURF", "ICE-4C",
                           "500", "ml", "Brennan,Tom"}));
    // Nothing is written until the activity details are saved.
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\samples.txt"), "") << "nothing written yet";
}

TEST_P(SampleRoad, GoingBackToTheProjectsAndOnAgainOpensTheOptionsAfresh)
{
    activity("RIV2-S2", true, "Routine Sample");
    auto& s = sample();
    user().openMenu(s.mnuSampleSpecifications);
    pick(s.MSHFlexSampleCollection, "PUMP-WELL");
    // This procedure shows the gear configuration error label, yet Continue still leads on.
    EXPECT_TRUE(s.lblGearConfigurationError.seen());
    user().click(s.cmdContinue);
    user().click(options().chkSkipSampleTransport);
    user().click(options().cmdSampleTransport);
    ASSERT_TRUE(options().frameSampleSpecifications.seen());

    // Back through the options and sample screens to the projects page; Next from there returns to
    // the sample screen.
    user().click(options().cmdGoBack);
    user().click(s.cmdGoBack);
    user().click(program().frmProject().cmdNext);
    ASSERT_TRUE(s.visible());
    EXPECT_EQ(s.lblSampleCollectionProcedureID.caption(), "PUMP-WELL") << "the picks stay";
    user().click(s.cmdContinue);
    // The options page reopens at the transport choice rather than at the specifications reached
    // before.
    EXPECT_TRUE(options().frameSampleTransportOption.seen());
    EXPECT_FALSE(options().frameSampleSpecifications.seen());
}

TEST_P(SampleRoad, AnElectricFishingSampleGoesOnToItsGearDetails)
{
    activity("RIV2-EF", true, "Routine Sample");
    auto& s = sample();
    user().openMenu(s.mnuSampleSpecifications);
    pick(s.MSHFlexSampleCollection, "EFISH-WADE");
    // Only the gears of EFISH-WADE are listed.
    EXPECT_EQ(cells(s.MSHFlexGear), (Items{"EF-BACKPACK", "EF-BOAT"}));
    pick(s.MSHFlexGear, "EF-BACKPACK");
    pick(s.MSHFlexGearConfiguration, "EF-200V");
    user().click(s.cmdContinue);
    user().click(options().chkSkipSampleTransport);
    user().click(options().cmdSampleTransport);
    user().click(options().cmdNext);

    auto& bio = program().frmBiological();
    ASSERT_TRUE(bio.visible());
    EXPECT_TRUE(bio.frameElectroShock.seen());
    EXPECT_EQ(bio.lblGearType.caption(), "Electroshock");
    user().type(bio.txtVoltage, "200");
    user().click(bio.optDC);
    user().type(bio.txtPassLength, "100");
    user().click(bio.optPassLengthMeters);
    user().click(bio.cmdContinue);
    ASSERT_TRUE(result().visible());
    // Continuing to the result page keeps the gear page's entries.
    EXPECT_EQ(bio.txtVoltage.text(), "200");
    EXPECT_TRUE(bio.optPassLengthMeters.value());
}

TEST_P(SampleRoad, AFieldMeasurementSkipsItsDepthToTheResultPage)
{
    activity("RIV2-F1", false, "Routine Msr/Obs");
    auto& s = sample();
    // A field measurement has no sample specifications, so that menu is disabled.
    EXPECT_FALSE(s.mnuSampleSpecifications.enabled());
    user().openMenu(s.mnuEnterDepth);
    user().click(s.cmdActual);
    user().type(s.txtDepth, "1");
    user().openMenu(s.mnuExit);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(result().visible());
    // Leaving through Exit drops the depth typed but never saved.
    EXPECT_EQ(s.txtDepth.text(), "");
}

// No name generator is given here, so the two engine instances are named by their index.
INSTANTIATE_TEST_SUITE_P(Engines, SampleRoad, ::testing::Values("sqlite", "postgres"));

}  // namespace
}  // namespace test
