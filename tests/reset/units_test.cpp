#include "ResetFixture.h"

namespace test {
namespace {

class UnitsAfterReset : public ResetTest {};

// The reset selects the default units; a value of the next file is written with the unit it
// was entered in, and no unit goes without its value.
TEST_F(UnitsAfterReset, AValueTakesTheSelectedUnitAndNoValueNone)
{
    reset(ResetVariant::NB);
    rl::frmBiological& b = program().frmBiological();
    program().document().collection.gearType = "Net/Horizontal Tow";
    program().openBeside<rl::frmBiological>(rl::frmBiological::Page::Gear);
    b.txtFishedDistance.setText("200");
    b.txtFishedDuration.setText("15");
    silently([&] { b.optBoatSpeedKnots.setValue(true); });
    user().click(b.cmdContinue);
    const rl::work::Gear& g = program().document().gear;
    EXPECT_EQ(g.fishedDistance.unit, "ft");
    EXPECT_EQ(g.fishedDuration.unit, "minutes");
    EXPECT_EQ(g.boatSpeed.unit, "") << "no value, no unit";

    program().document().collection.gearType = "Net/Horizontal Tow";

    program().openBeside<rl::frmBiological>(rl::frmBiological::Page::Gear);
    silently([&] { b.optFishedDistanceMeters.setValue(true); });
    user().click(b.cmdContinue);
    EXPECT_EQ(g.fishedDistance.unit, "m") << "the option selected, not the default";
}

}  // namespace
}  // namespace test
