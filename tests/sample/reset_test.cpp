/*
 * Fills the sample, options and biological screens with one file's details, calls
 * rl::ResetAllScreens with ResetVariant::NB, and checks that every filled field is empty or back
 * to its default. The only thing kept is the gear number, which stays for the next pick.
 */
#include "SampleFixture.h"
#include "reset/ResetAllScreens.h"

namespace test {
namespace {

class Reset : public SampleTest {};

// What one file leaves on the sample screens must not reach the next file's activities.
TEST_F(Reset, ANewFileStartsWithoutTheLastFilesSampleDetails)
{
    open(Mode::Connected);
    pickConnected("GRAB-01", "VANDORN-2L", "VD-SURF");
    auto& s = sample();
    s.txtDepth.setText("3");
    s.optMeters.setValue(true);
    user().click(s.cmdContinue);
    auto& o = options();
    user().click(o.chkSkipSampleTransport);
    user().click(o.cmdSampleTransport);
    user().type(o.txtSampleWeight, "12");
    user().pick(o.lstWeightUnits, "g");
    user().pickRow(o.MSHFlexPerson, rowOf(o.MSHFlexPerson, "Alder"));
    // The transport ID is set directly, because skip was answered and no ID list was shown.
    o.lblSampleTransportID.setCaption("ICE-4C");
    auto& b = bio();
    b.txtFishedDistance.setText("200");
    b.optFishedDistanceMeters.setValue(true);
    b.chkDownCurrent.setValue(1);

    rl::ResetAllScreens(program(), rl::ResetVariant::NB);

    const Items emptied = {s.txtDepth.text(),
                           s.lblSampleCollectionProcedureID.caption(),
                           s.lblFieldGearIDSelected.caption(),
                           s.lblGearConfiguration.caption(),
                           o.lblSampleTransportID.caption(),
                           o.txtSampleWeight.text(),
                           o.lblWeightUnits.caption(),
                           o.lblSelectedPerson.caption(),
                           b.txtFishedDistance.text()};
    // Builds a list of as many empty strings as the collected fields, so one comparison covers all
    // of them.
    EXPECT_EQ(emptied, Items(emptied.size(), ""));
    EXPECT_EQ(o.lstSelectedPersonnel.listCount(), 0);
    EXPECT_TRUE(b.optFishedDistanceFeet.value()) << "the default unit is selected again";
    EXPECT_EQ(b.chkDownCurrent.value(), 0);
    EXPECT_FALSE(s.cmdContinue.enabled());
    EXPECT_FALSE(s.frameSampleCollection.visible());
    // The gear number stays at VANDORN-2L's "1" after the reset.
    EXPECT_EQ(s.gearNumber(), "1") << "kept for the next pick";
}

}  // namespace
}  // namespace test
