#include "ResetFixture.h"

namespace test {
namespace {

class UnitsAfterReset : public ResetTest {};

// The reset selects the default units and empties their words; a value of the next file is
// still written with the unit it was entered in.
TEST_F(UnitsAfterReset, ARecordTakesTheSelectedUnitWhenItsWordWasEmptied)
{
    reset(ResetVariant::NB);
    rl::frmBiological& b = program().frmBiological();
    ASSERT_EQ(b.lblFishedDistanceUnits.caption(), "");
    EXPECT_EQ(b.fishedDistanceUnits(), "") << "no value, no unit";
    b.txtFishedDistance.setText("200");
    b.txtFishedDuration.setText("15");
    b.txtSamplingDuration.setText("2");
    EXPECT_EQ(b.fishedDistanceUnits(), "ft");
    EXPECT_EQ(b.fishedDurationUnits(), "minutes");
    EXPECT_EQ(b.samplingDurationUnits(), "minutes");
    silently([&] { b.optFishedDistanceMeters.setValue(true); });
    EXPECT_EQ(b.fishedDistanceUnits(), "m") << "the option selected, not the default";
    // A word written by its option stands as it is.
    b.lblSamplingDurationUnits.setCaption("hours");
    EXPECT_EQ(b.samplingDurationUnits(), "hours");
}

}  // namespace
}  // namespace test
