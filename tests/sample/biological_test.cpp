/*
 * Tests the gear-detail screen that the options screen's "Next" shows for a gear type. The
 * Biological fixture opens a connected program, stores the gear type in the document's collection,
 * shows the options screen with its specifications frame, and clicks Next. Each test then types
 * and picks on the screen, leaves it by Go Back or Continue, and checks what lands in the
 * document's gear record. They also check what the screen shows again on return, the per-field
 * input limits, and that the KAV format strips its separator and line breaks.
 */
#include "SampleFixture.h"

namespace test {
namespace {

// The gear-detail screen as the options screen's "Continue =>" shows it for a gear type.
class Biological : public SampleTest {
protected:
    void reach(const std::string& gearType, bool kav = false)
    {
        open(Mode::Connected, true, "REEDBAY", kav);
        // The sample screen's "Continue =>" took a collection with a gear of this type.
        program().document().collection.gearType = gearType;
        options().show();
        options().frameSampleSpecifications.setVisible(true);
        user().click(options().cmdNext);
        // Fails the test here if Next did not open the gear-detail screen.
        ASSERT_TRUE(bio().visible());
    }
};

// The page's choices go into the document on the way on and back, each unit with its value
// only, and the page shows them again.
TEST_F(Biological, TheTrawlDetailsGoIntoTheDocumentAndComeBack)
{
    reach("Net/Horizontal Tow");
    auto& b = bio();
    EXPECT_TRUE(b.optFishedDistanceFeet.value()) << "the default unit";
    user().click(b.optFishedDistanceKilometers);
    user().type(b.txtFishedDistance, "1.5");
    user().click(b.optFishedDurationHours);
    user().pick(b.lstTrawlStart, "WELL HEAD");
    user().pick(b.lstTrawlStop, "*POINT OF RECORD");
    EXPECT_EQ(b.lstTrawlStart.listCount(), 8);

    user().click(b.cmdGoBack);
    const rl::work::Gear& g = program().document().gear;
    EXPECT_EQ(g.fishedDistance.value, "1.5");
    EXPECT_EQ(g.fishedDistance.unit, "km");
    // Hours was clicked, but no duration was typed, so the document stores an empty unit rather
    // than "hours".
    EXPECT_EQ(g.fishedDuration.unit, "") << "no value, no unit";
    EXPECT_EQ(g.trawlStart, "WELL HEAD");
    EXPECT_EQ(g.trawlStop, "*POINT OF RECORD");

    // Back and on again: the page shows what the document holds.
    EXPECT_TRUE(options().frameSampleSpecifications.seen());
    EXPECT_FALSE(options().frameSampleTransportOption.seen());
    user().click(options().cmdNext);
    EXPECT_EQ(b.txtFishedDistance.text(), "1.5");
    EXPECT_TRUE(b.optFishedDistanceKilometers.value());
    // The document holds no duration unit, so on return the screen falls back to its default,
    // minutes, instead of the hours clicked earlier.
    EXPECT_TRUE(b.optFishedDurationMinutes.value()) << "the default unit of no value";
    EXPECT_EQ(b.lstTrawlStart.text(), "WELL HEAD");
    EXPECT_EQ(b.lstTrawlStop.text(), "*POINT OF RECORD");
}

TEST_F(Biological, ANetOrTrapTakesOneOrientationAndItsSamplingDuration)
{
    reach("Trap/Substrate");
    auto& b = bio();
    user().type(b.txtSamplingDuration, "28");
    user().click(b.optSamplingDurationDays);
    user().click(b.chkCrossCurrent);
    // The orientation boxes exclude each other: checking Into Current clears Cross Current.
    user().click(b.chkIntoCurrent);
    EXPECT_EQ(b.chkCrossCurrent.value(), 0);
    user().type(b.txtTrapNetCurrentDirection, "0451");
    // The direction field keeps three characters, so "0451" becomes "045".
    EXPECT_EQ(b.txtTrapNetCurrentDirection.text(), "045");
    user().click(b.cmdContinue);
    const rl::work::Gear& g = program().document().gear;
    EXPECT_EQ(rl::work::orientationOf(g), "Into Current");
    EXPECT_EQ(g.samplingDuration.unit, "days");

    // An orientation unchecked is none.
    options().show();
    options().frameSampleSpecifications.setVisible(true);
    user().click(options().cmdNext);
    // Unchecking the only checked orientation leaves none, so the document's orientation is empty.
    user().click(b.chkIntoCurrent);
    user().click(b.cmdContinue);
    EXPECT_EQ(rl::work::orientationOf(program().document().gear), "");
}

TEST_F(Biological, ElectroshockDetailsAndTheWayOnToTheResultPage)
{
    reach("Electroshock");
    auto& b = bio();
    user().type(b.txtVoltage, "200");
    user().click(b.optDC);
    user().type(b.txtPassCount, "23");
    // The pass count takes one character, so "23" becomes "2".
    EXPECT_EQ(b.txtPassCount.text(), "2") << "one character";
    user().click(b.optTotalEnergizedTimeSeconds);
    program().document().detailsWritten = true;
    result().chooseResultType(rl::frmResult::ResultType::Samples);

    user().click(b.cmdContinue);
    EXPECT_FALSE(b.visible());
    EXPECT_TRUE(result().visible());
    // The details are marked as written, yet the save frame is still shown after Continue.
    EXPECT_TRUE(result().frameSave.visible()) << "offered even when saved";
    // Continue resets the result type chosen before it, and clears the gear-type label, but keeps
    // the typed voltage and the DC choice.
    EXPECT_EQ(result().resultType(), std::nullopt);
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
    // With KAV, "~" is dropped from the distance ("1~5" becomes "15") but kept in the comments,
    // while a line break is dropped from any field.
    EXPECT_EQ(b.txtFishedDistance.text(), "15");
    EXPECT_EQ(b.txtTrawlComments.text(), "Snagged~freed") << "no KAV record carries it";
    EXPECT_EQ(b.txtTrawlStartALP.text(), "N12");
    EXPECT_TRUE(b.frameMessage.seen());
}

}  // namespace
}  // namespace test
