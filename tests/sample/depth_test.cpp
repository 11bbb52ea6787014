/*
 * Tests the depth page of the sample screen, opened stand-alone through the Enter Depth menu.
 * SetUp opens a field activity, not a sample, which enables the Skip menu and disables Sample
 * Specifications. The tests cover when an actual depth or a range can be saved, and the optional
 * cline, zone and relative depth. They also check what Next, Skip and Go Back leave in the
 * document's depth record and on the screen, and that line breaks and the KAV separator are
 * refused as they are typed.
 */
#include "SampleFixture.h"

namespace test {
namespace {

class Depth : public SampleTest {
protected:
    // The sampleActivity argument is false, so mnuExit (Skip) is enabled; a test that needs a
    // sample calls open again.
    void SetUp() override { open(Mode::StandAlone, false); }
    void enterDepth() { user().openMenu(sample().mnuEnterDepth); }
};

TEST_F(Depth, AnActualDepthSavesOnlyOnceItHasAUnitChosenAfterTyping)
{
    enterDepth();
    auto& s = sample();
    user().click(s.cmdActual);
    EXPECT_TRUE(s.cmdDepthSave.visible());
    EXPECT_FALSE(s.cmdDepthSave.enabled());
    user().click(s.optFeet);
    user().type(s.txtDepth, "12.5");
    // The unit was clicked before the depth was typed, which is not enough to enable Save.
    EXPECT_FALSE(s.cmdDepthSave.enabled()) << "the unit came before the depth";
    user().click(s.optMeters);
    // Choosing a unit after the depth enables Save, and here the stored unit becomes "m".
    EXPECT_TRUE(s.cmdDepthSave.enabled());
    EXPECT_EQ(s.depthValues().unit, "m");
    user().type(s.txtDepth, "999");
    // The field holds five characters of any kind: "12.5" plus "999" keeps only "12.59".
    EXPECT_EQ(s.txtDepth.text(), "12.59") << "five characters at most, of any kind";
}

TEST_F(Depth, ARangeNeedsBothDepthsAndBothUnits)
{
    enterDepth();
    auto& s = sample();
    user().click(s.cmdRange);
    user().type(s.txtUpperDepth, "1");
    user().click(s.optUpperDepthFeet);
    user().click(s.optLowerDepthMeters);
    EXPECT_FALSE(s.cmdDepthSave.enabled());
    user().type(s.txtLowerDepth, "3");
    // For a range, the order does not matter: the depth typed last, after both units, enables
    // Save.
    EXPECT_TRUE(s.cmdDepthSave.enabled()) << "the last missing depth completes the range";
    EXPECT_EQ(s.depthValues().upperUnit, "ft");
    EXPECT_EQ(s.depthValues().lowerUnit, "m");

    // Switching empties the depths and the units chosen.
    user().click(s.cmdActual);
    // Switching to Actual clears the range's depths and units, hides the range frame and disables
    // Save again.
    EXPECT_EQ(s.txtUpperDepth.text(), "");
    EXPECT_FALSE(s.optUpperDepthFeet.value());
    EXPECT_FALSE(s.frameDepthRange.seen());
    EXPECT_TRUE(s.frameActualDepth.seen());
    EXPECT_FALSE(s.cmdDepthSave.enabled());
}

TEST_F(Depth, TheOptionalMeasurementsTakeAClineAZoneAndARelativeDepth)
{
    enterDepth();
    auto& s = sample();
    user().click(s.cmdActual);
    user().type(s.txtDepth, "4");
    user().click(s.optFeet);
    user().click(s.cmdDepthSave);
    ASSERT_TRUE(s.frameDepthOptions.seen());
    // Saving a depth replaces the depth inputs with the optional-measurements frame and hides its
    // Save.
    EXPECT_FALSE(s.cmdDepthSave.visible());

    user().type(s.txtDepthMeasuredFrom, "Water surface, at the buoy");
    user().click(s.cmdPycnocline);
    user().pick(s.lstCline, "B (below)");
    user().pick(s.lstZoneType, "Hypolimnion");
    user().pick(s.lstRelativeDepth, "Near Bottom");
    EXPECT_EQ(s.lblCline.caption(), "Pycnocline");
    // The cline label comes from the button clicked, and the indicator is the letter before the
    // bracket of the picked row.
    EXPECT_EQ(s.lblClineIndicator.caption(), "B");
    EXPECT_EQ(s.lblZoneType.caption(), "Hypolimnion");
    EXPECT_EQ(s.lblRelativeDepth.caption(), "Near Bottom");
    user().pick(s.lstZoneType, "**None**");
    EXPECT_EQ(s.lblZoneType.caption(), "");
    // Picking "**None**" clears the zone label but leaves that row selected in the list.
    EXPECT_EQ(s.lstZoneType.text(), "**None**") << "the row stays highlighted";
}

// What the depth page leaves for the activity-details and KAV writers, and what Skip leaves.
TEST_F(Depth, AFieldActivityLeavesItsDepthForTheWritersOrSkipsIt)
{
    enterDepth();
    auto& s = sample();
    user().click(s.cmdRange);
    user().type(s.txtUpperDepth, "2");
    user().type(s.txtLowerDepth, "6");
    user().click(s.optUpperDepthMeters);
    user().click(s.optLowerDepthMeters);
    user().click(s.cmdDepthSave);
    user().click(s.cmdThermocline);
    user().pick(s.lstCline, "I (in)");
    user().click(s.cmdDepthOptionSave);

    EXPECT_FALSE(s.visible());
    ASSERT_TRUE(result().visible());
    // The details have not been marked as written, so the result page offers to save them.
    EXPECT_TRUE(result().frameSave.visible()) << "the activity's details are not saved yet";
    // Its "Next =>" commits the depth.
    const rl::work::Depth& d = program().document().depth;
    const Items left = {d.depth,    d.unit,      d.upper,       d.upperUnit,
                        d.lower,    d.lowerUnit, d.layer,       d.layerIndicator,
                        d.zoneType, d.relative,  d.measuredFrom};
    // A range was saved, so the actual depth and its unit stay empty; the zone, relative depth and
    // measured-from were not set, so they are empty too.
    EXPECT_EQ(left, (Items{"", "", "2", "m", "6", "m", "Thermocline", "I", "", "", ""}));

    // Back on the screen, Skip empties the depth and goes on without it.
    result().hide();
    s.show();
    program().document().detailsWritten = true;
    user().openMenu(s.mnuExit);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(result().visible());
    // Marking the details as written before Skip hides the save frame on the result page.
    EXPECT_FALSE(result().frameSave.visible()) << "saved details are not offered again";
    // Skip clears the screen's fields and also the range and cline already stored in the document.
    for (const std::string& v : {s.txtUpperDepth.text(), s.txtLowerDepth.text(),
                                 s.lblCline.caption(), s.lblClineIndicator.caption(), d.upper,
                                 d.upperUnit, d.lower, d.lowerUnit, d.layer, d.layerIndicator})
        EXPECT_EQ(v, "");
    EXPECT_FALSE(s.optUpperDepthMeters.value());
}

TEST_F(Depth, NextOnASampleWaitsForTheSampleDescriptionAndSkipStaysOnTheScreen)
{
    // Calling open again replaces the program that SetUp created, so this test starts over as a
    // sample.
    open(Mode::StandAlone, true);
    auto& s = sample();
    user().openMenu(s.mnuEnterDepth);
    user().click(s.cmdActual);
    user().type(s.txtDepth, "3");
    user().click(s.optFeet);
    user().click(s.cmdDepthSave);
    user().click(s.cmdDepthOptionSave);
    EXPECT_TRUE(s.visible());
    EXPECT_FALSE(s.frameDepth.seen());
    EXPECT_FALSE(result().visible());
    // For a sample, the option save stays on the screen and only hides the depth frame.
    EXPECT_FALSE(s.mnuExit.enabled()) << "a sample has no Skip";

    user().openMenu(s.mnuSkipDepth);
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(s.txtDepth.text(), "");
    EXPECT_FALSE(s.optFeet.value());
    // Skip clears the typed depth and unit but stores nothing in the document.
    EXPECT_EQ(program().document().depth.unit, "") << "Skip commits no depth";
}

TEST_F(Depth, GoingBackShowsTheProjectsAndKeepsTheDepth)
{
    enterDepth();
    user().click(sample().cmdActual);
    user().type(sample().txtDepth, "7");
    user().click(sample().cmdGoBack);
    EXPECT_FALSE(sample().visible());
    EXPECT_TRUE(program().frmProject().visible());
    // Go Back flags the document as left backward, and the typed depth stays in its field.
    EXPECT_TRUE(program().document().sampleLeftBack);
    EXPECT_EQ(sample().txtDepth.text(), "7");
}

// Values that would break an output line are refused as they are typed or pasted.
TEST_F(Depth, ALineBreakOrAKavSeparatorIsRefusedWithAMessage)
{
    // Each case gives the format, the text typed, the text expected to stay, and whether a message
    // should be shown.
    struct Case {
        bool kav;
        const char* typed;
        const char* kept;
        bool refused;
    };
    // "~" is refused only with KAV; a line feed or carriage return is refused in either format;
    // plain digits pass unchanged.
    for (const Case& c : std::initializer_list<Case>{{false, "1~2", "1~2", false},
                                                     {true, "1~2", "12", true},
                                                     {false, "1\n2", "12", true},
                                                     {true, "1\r2", "12", true},
                                                     {true, "12", "12", false}}) {
        // Each iteration opens a new program, so each case starts from an empty screen.
        open(Mode::StandAlone, false, "REEDBAY", c.kav);
        auto& s = sample();
        user().openMenu(s.mnuEnterDepth);
        user().click(s.cmdActual);
        user().type(s.txtDepth, c.typed);
        EXPECT_EQ(s.txtDepth.text(), c.kept) << c.typed;
        EXPECT_EQ(s.frameMessage.seen(), c.refused) << c.typed;
    }
}

}  // namespace
}  // namespace test
