#include "SampleFixture.h"

namespace test {
namespace {

// The gear-detail screen as the options screen's "Continue =>" shows it for a gear type.
class Biological : public SampleTest {
protected:
    void reach(const std::string& gearType, bool kav = false)
    {
        open(Mode::Connected, true, "REEDBAY", kav);
        sample().lblFieldGearID.setCaption(gearType);
        options().show();
        options().frameSampleSpecifications.setVisible(true);
        user().click(options().cmdNext);
        ASSERT_TRUE(bio().visible());
    }
};

TEST_F(Biological, TheUnitTextsAreWrittenOnlyByAUnitsClick)
{
    reach("Net/Horizontal Tow");
    auto& b = bio();
    EXPECT_TRUE(b.optFishedDistanceFeet.value()) << "the default unit";
    EXPECT_EQ(b.lblFishedDistanceUnits.caption(), "");
    struct Case {
        ui::OptionButton rl::frmBiological::*option;
        ui::Label rl::frmBiological::*text;
        const char* unit;
    };
    using B = rl::frmBiological;
    for (const Case& c : std::initializer_list<Case>{
             {&B::optFishedDistanceMeters, &B::lblFishedDistanceUnits, "m"},
             {&B::optFishedDistanceMiles, &B::lblFishedDistanceUnits, "mi"},
             {&B::optFishedDistanceKilometers, &B::lblFishedDistanceUnits, "km"},
             {&B::optFishedDistanceNauticalMiles, &B::lblFishedDistanceUnits, "nmi"},
             {&B::optFishedDistanceFeet, &B::lblFishedDistanceUnits, "ft"},
             {&B::optFishedDurationHours, &B::lblFishedDurationUnits, "hours"},
             {&B::optFishedDurationMinutes, &B::lblFishedDurationUnits, "minutes"}}) {
        user().click(b.*c.option);
        EXPECT_EQ((b.*c.text).caption(), c.unit);
    }
    user().pick(b.lstTrawlStart, "WELL HEAD");
    user().pick(b.lstTrawlStop, "*POINT OF RECORD");
    EXPECT_EQ(b.lblTrawlStart.caption(), "WELL HEAD");
    EXPECT_EQ(b.lblTrawlStop.caption(), "*POINT OF RECORD");
    EXPECT_EQ(b.lstTrawlStart.listCount(), 8);

    // Back and on again: the lists are rebuilt without a pick, the stored picks stay.
    user().click(b.cmdGoBack);
    EXPECT_TRUE(options().frameSampleSpecifications.seen());
    EXPECT_FALSE(options().frameSampleTransportOption.seen());
    user().click(options().cmdNext);
    EXPECT_EQ(b.lstTrawlStart.listIndex(), -1);
    EXPECT_EQ(b.lblTrawlStart.caption(), "WELL HEAD");
}

TEST_F(Biological, ANetOrTrapTakesOneOrientationAndItsSamplingDuration)
{
    reach("Trap/Substrate");
    auto& b = bio();
    user().type(b.txtSamplingDuration, "28");
    user().click(b.optSamplingDurationDays);
    user().click(b.chkCrossCurrent);
    user().click(b.chkIntoCurrent);
    EXPECT_EQ(b.chkCrossCurrent.value(), 0);
    EXPECT_EQ(b.lblCurrentOrientation.caption(), "Into Current");
    user().click(b.chkIntoCurrent);
    EXPECT_EQ(b.lblCurrentOrientation.caption(), "Into Current") << "unchecking keeps the text";
    user().type(b.txtTrapNetCurrentDirection, "0451");
    EXPECT_EQ(b.txtTrapNetCurrentDirection.text(), "045");
    EXPECT_EQ(b.lblSamplingDurationUnits.caption(), "days");
}

TEST_F(Biological, ElectroshockDetailsAndTheWayOnToTheResultPage)
{
    reach("Electroshock");
    auto& b = bio();
    user().type(b.txtVoltage, "200");
    user().click(b.optDC);
    user().type(b.txtPassCount, "23");
    EXPECT_EQ(b.txtPassCount.text(), "2") << "one character";
    user().click(b.optTotalEnergizedTimeSeconds);
    result().chkSaved.setValue(1);
    result().chkSamples.setValue(1);

    user().click(b.cmdContinue);
    EXPECT_FALSE(b.visible());
    EXPECT_TRUE(result().visible());
    EXPECT_TRUE(result().frameSave.visible()) << "offered even when saved";
    EXPECT_EQ(result().chkSamples.value(), 0);
    EXPECT_EQ(b.lblGearType.caption(), "");
    EXPECT_EQ(b.txtVoltage.text(), "200");
    EXPECT_TRUE(b.optDC.value());
}

TEST_F(Biological, AKavValueRefusesTheSeparatorAndEveryValueALineBreak)
{
    reach("Net/Horizontal Tow", true);
    auto& b = bio();
    user().type(b.txtFishedDistance, "1~5");
    user().type(b.txtTrawlComments, "Snagged~freed");
    user().type(b.txtTrawlStartALP, "N\n12");
    EXPECT_EQ(b.txtFishedDistance.text(), "15");
    EXPECT_EQ(b.txtTrawlComments.text(), "Snagged~freed") << "no KAV record carries it";
    EXPECT_EQ(b.txtTrawlStartALP.text(), "N12");
    EXPECT_TRUE(b.frameMessage.seen());
}

}  // namespace
}  // namespace test
