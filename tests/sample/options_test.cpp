/*
 * Tests the options screen that the sample screen's Continue opens. Each test calls reach() first,
 * which leaves the screen at the transport question. answer() checks one answer and confirms it.
 * What follows depends on the answer: a transport ID list (a grid when connected, transport.txt
 * when stand-alone), the container page, or the sample specifications page with its value/unit
 * pairs and collectors. The last page's Next leads to the biological gear details or the result
 * page. Stand-alone lists are written after reach(), because they are read only when an answer
 * needs them.
 */
#include "SampleFixture.h"

namespace test {
namespace {

// The options screen as the sample screen's "Continue =>" opens it, on the transport question.
class Options : public SampleTest {
protected:
    // Sets the sample screen's state directly instead of picking, so a Water Bottle gear type with
    // Continue enabled is enough. The ASSERT here ends only this helper, not the test that calls
    // it.
    void reach(Mode mode, bool kav = false)
    {
        open(mode, true, "REEDBAY", kav);
        // A procedure whose gear type has no gear: "Continue =>" is offered at once.
        sample().lblFieldGearID.setCaption("Water Bottle");
        sample().frameSampleCollection.setVisible(true);
        sample().cmdContinue.setEnabled(true);
        user().click(sample().cmdContinue);
        ASSERT_TRUE(options().frameSampleTransportOption.seen());
    }
    // An answer to the transport question and its "Continue =>".
    void answer(ui::CheckBox& box)
    {
        // Checks one answer and confirms it with the transport question's Continue.
        user().click(box);
        user().click(options().cmdSampleTransport);
    }
};

// Checking one answer unchecks the other, and unchecking the only checked answer turns the
// question's Continue off again.
TEST_F(Options, TheTransportAnswersStayExclusive)
{
    reach(Mode::Connected);
    auto& o = options();
    EXPECT_FALSE(o.cmdSampleTransport.enabled());
    user().click(o.chkSampleTransportHALVEN);
    user().click(o.chkSkipSampleTransport);
    EXPECT_EQ(o.chkSampleTransportHALVEN.value(), 0);
    EXPECT_TRUE(o.cmdSampleTransport.enabled());
    user().click(o.chkSkipSampleTransport);
    EXPECT_FALSE(o.cmdSampleTransport.enabled()) << "no answer checked";
}

TEST_F(Options, ConnectedTheTransportIdComesFromTheOrganizationsList)
{
    reach(Mode::Connected);
    auto& o = options();
    answer(o.chkSampleTransportHALVEN);
    ASSERT_TRUE(o.MSHFlexSampleTransport.seen());
    EXPECT_EQ(column(o.MSHFlexSampleTransport), (Items{"DARK", "FROZEN", "ICE-4C"}));
    // The list's Continue stays off until an ID row is picked.
    EXPECT_FALSE(o.cmdSampleTransportHALVENContinue.enabled());
    user().pickRow(o.MSHFlexSampleTransport, rowOf(o.MSHFlexSampleTransport, "ICE-4C"));
    EXPECT_EQ(o.lblSampleTransportID.caption(), "ICE-4C");

    // Back at the question, the ID stays and its answer is checked again.
    user().click(o.cmdTransportBack);
    EXPECT_EQ(o.chkSampleTransportHALVEN.value(), 1);
    EXPECT_EQ(o.lblSampleTransportID.caption(), "ICE-4C");
    user().click(o.cmdSampleTransport);
    // Clear empties the ID and turns that Continue off again.
    user().click(o.cmdTransportClear);
    EXPECT_EQ(o.lblSampleTransportID.caption(), "");
    EXPECT_FALSE(o.cmdSampleTransportHALVENContinue.enabled());
}

TEST_F(Options, StandAloneTheTransportListIsCutFromTransportTxt)
{
    reach(Mode::StandAlone);
    // transport.txt is written after reach(), because the file is read only when the answer is
    // given.
    writeList(
        "c:\\reedlark\\import\\REEDBAY\\transport.txt",
        {"REEDBAY  ICE-4C    Cooled on ice, 4 deg C, kept dark until the laboratory", "REEDBAY"});
    auto& o = options();
    answer(o.chkSampleTransportHALVEN);
    ASSERT_TRUE(o.lstSampleTransportID.seen());
    // Each item starts at column 10 and is 40 characters long (columns 10 through 49), so the name
    // is cut after "kept d". The bare "REEDBAY" line gives an empty item.
    EXPECT_EQ(o.lstSampleTransportID.items(),
              (Items{"ICE-4C    Cooled on ice, 4 deg C, kept d", ""}));
    user().pick(o.lstSampleTransportID, 0);
    EXPECT_EQ(o.lblSampleTransportID.caption(), "ICE-4C");
    user().pick(o.lstSampleTransportID, 1);
    // Picking the empty item empties the ID, but Continue stays enabled.
    EXPECT_EQ(o.lblSampleTransportID.caption(), "");
    EXPECT_TRUE(o.cmdSampleTransportHALVENContinue.enabled());
}

TEST_F(Options, StandAloneAMissingTransportListKeepsTheQuestion)
{
    // No transport.txt is written, so the answer shows a message and the transport question stays
    // open.
    reach(Mode::StandAlone);
    answer(options().chkSampleTransportHALVEN);
    EXPECT_TRUE(options().frameMessage.seen());
    EXPECT_TRUE(options().frameSampleTransportOption.seen());
}

TEST_F(Options, TheContainerPageHoldsAFullSizeAndKeepsAPickedTransportId)
{
    reach(Mode::Connected);
    auto& o = options();
    // The ID is set before the container answer, to check that this path does not empty it.
    o.lblSampleTransportID.setCaption("DARK");
    answer(o.chkSampleTransportReedlark);
    ASSERT_TRUE(o.frameContainer.seen());
    user().pick(o.lstContainerTypeName, "Glass Bottle");
    user().pick(o.lstContainerColor, "Amber");
    user().pick(o.lstTemperaturePreservation, "On Ice");
    // type appends to the box's text: "500" and then "0" give the "5000" checked below.
    user().type(o.txtContainerSize, "500");
    EXPECT_FALSE(o.chkSampleTransportContinue.enabled()) << "a size needs its unit";
    user().pick(o.lstContainerSizeUnits, "ml");
    // Picking a unit alone does not enable Continue; the next keystroke in the size box does.
    EXPECT_FALSE(o.chkSampleTransportContinue.enabled()) << "typing again enables it";
    user().type(o.txtContainerSize, "0");
    EXPECT_TRUE(o.chkSampleTransportContinue.enabled());
    user().type(o.txtChemicalPreservation, "HNO3 pH < 2");

    const Items kept = {o.lblContainerTypeName.caption(),
                        o.lblContainerColor.caption(),
                        o.txtContainerSize.text(),
                        o.lblContainerSizeUnits.caption(),
                        o.lblTemperaturePreservation.caption(),
                        o.txtChemicalPreservation.text(),
                        o.lblSampleTransportID.caption()};
    EXPECT_EQ(kept,
              (Items{"Glass Bottle", "Amber", "5000", "ml", "On Ice", "HNO3 pH < 2", "DARK"}));
    // Clearing the size also empties its unit.
    user().clear(o.txtContainerSize);
    EXPECT_EQ(o.lblContainerSizeUnits.caption(), "") << "no size, no unit";

    // The skip answer empties the transport and the container.
    user().click(o.cmdContainerBack);
    user().click(o.chkSkipSampleTransport);
    // Going back and choosing skip empties the container fields along with the transport.
    EXPECT_EQ(o.lblContainerTypeName.caption(), "");
    EXPECT_EQ(o.txtChemicalPreservation.text(), "");
}

// Each pair (volume, weight, duration) holds "Continue =>" while its value lacks a unit.
TEST_F(Options, AValueWithoutItsUnitHoldsTheWayOn)
{
    reach(Mode::Connected);
    auto& o = options();
    // The skip answer leads directly to the sample specifications page.
    answer(o.chkSkipSampleTransport);
    ASSERT_TRUE(o.frameSampleSpecifications.seen());
    EXPECT_TRUE(o.cmdNext.enabled());
    user().type(o.txtSampleVolume, "250");
    EXPECT_FALSE(o.cmdNext.enabled());
    user().pick(o.lstVolumeUnits, "ml");
    EXPECT_TRUE(o.cmdNext.enabled());
    user().type(o.txtSampleWeight, "3");
    // A weight without a unit turns Next off again.
    EXPECT_FALSE(o.cmdNext.enabled());
    user().type(o.txtDuration, "15");
    user().pick(o.lstDurationUnits, "minutes");
    // Next now reflects only the duration pair, even though the weight still has no unit.
    EXPECT_TRUE(o.cmdNext.enabled()) << "the last pair edited is complete";
    // "**None**" empties the unit caption instead of being stored as a unit.
    user().pick(o.lstDurationUnits, "**None**");
    EXPECT_EQ(o.lblDurationUnits.caption(), "");
    EXPECT_TRUE(o.cmdNext.enabled()) << "None never holds the way on";
    user().clear(o.txtSampleVolume);
    EXPECT_EQ(o.lblVolumeUnits.caption(), "");
    user().type(o.txtDataFileNameLocation, "d:\\sonde\\lake 04.csv");

    const Items left = {
        o.txtSampleVolume.text(),        o.lblVolumeUnits.caption(), o.txtSampleWeight.text(),
        o.lblWeightUnits.caption(),      o.txtDuration.text(),       o.lblDurationUnits.caption(),
        o.txtDataFileNameLocation.text()};
    EXPECT_EQ(left, (Items{"", "", "3", "", "15", "", "d:\\sonde\\lake 04.csv"}));
}

TEST_F(Options, ConnectedCollectorsAreTheActivePeopleNamedForTheFileFormat)
{
    // Both file formats are run, each on a freshly reached screen. kav changes only the name form:
    // "Alder,Ruth" or "Alder Ruth".
    for (bool kav : {false, true}) {
        reach(Mode::Connected, kav);
        auto& o = options();
        answer(o.chkSkipSampleTransport);
        EXPECT_EQ(column(o.MSHFlexPerson), (Items{"Alder", "Brennan", "O'Brien"}));
        user().pickRow(o.MSHFlexPerson, rowOf(o.MSHFlexPerson, "O'Brien"));
        user().pickRow(o.MSHFlexPerson, rowOf(o.MSHFlexPerson, "Alder"));
        // Picking Alder twice adds two entries. The chosen list does not keep pick order: O'Brien,
        // picked first, comes last.
        user().pickRow(o.MSHFlexPerson, rowOf(o.MSHFlexPerson, "Alder"));
        const std::string alder = kav ? "Alder Ruth" : "Alder,Ruth";
        EXPECT_EQ(o.lblSelectedPerson.caption(), alder);
        EXPECT_EQ(o.lstSelectedPersonnel.items(),
                  (Items{alder, alder, kav ? "O'Brien Siobhan" : "O'Brien,Siobhan"}));
        EXPECT_FALSE(o.cmdDelete.enabled()) << "nothing picked in the chosen list yet";
        user().pick(o.lstSelectedPersonnel, alder);
        user().click(o.cmdDelete);
        // Deleting a name removes every entry of it, so the three entries go down to one.
        EXPECT_EQ(o.lstSelectedPersonnel.listCount(), 1) << "both entries go";
        EXPECT_EQ(o.lblSelectedPerson.caption(), "");
    }
}

TEST_F(Options, StandAloneAPickedCollectorMovesAndComesBackAtTheEnd)
{
    reach(Mode::StandAlone);
    // person.txt items start at column 10; the bare "REEDBAY" line becomes an empty item.
    writeList("c:\\reedlark\\import\\REEDBAY\\person.txt",
              {"REEDBAY  Alder,Ruth", "REEDBAY  Brennan,Tom", "REEDBAY"});
    auto& o = options();
    answer(o.chkSkipSampleTransport);
    ASSERT_TRUE(o.lstLastName.seen());
    EXPECT_EQ(o.lstLastName.items(), (Items{"Alder,Ruth", "Brennan,Tom", ""}));
    user().pick(o.lstLastName, "Alder,Ruth");
    // A picked name leaves the source list.
    EXPECT_EQ(o.lstLastName.items(), (Items{"Brennan,Tom", ""}));
    EXPECT_EQ(o.lblSelectedPerson.caption(), "Alder,Ruth") << "the pick is the collector";
    user().pick(o.lstLastName, "Brennan,Tom");
    EXPECT_EQ(o.lblSelectedPerson.caption(), "Brennan,Tom") << "the latest pick";
    user().pick(o.lstSelectedPersonnel, "Alder,Ruth");
    EXPECT_EQ(o.lblSelectedPerson.caption(), "Alder,Ruth");
    user().click(o.cmdDelete);
    // A deleted name goes back to the end of the source list, after the empty item.
    EXPECT_EQ(o.lstLastName.items(), (Items{"", "Alder,Ruth"}));
}

// The way on: the biological gear types have details of their own.
TEST_F(Options, ContinueLeadsToTheGearDetailsOfItsTypeOrToTheResultPage)
{
    // frame is the frmBiological frame expected for the gear type, or null when the result page is
    // expected. focus is the box expected to get focus, or null when none is checked.
    struct Case {
        const char* gearType;
        ui::Frame rl::frmBiological::*frame;
        ui::TextBox rl::frmBiological::*focus;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Net/Horizontal Tow", &rl::frmBiological::frameTrawl, nullptr},
             {"Electroshock", &rl::frmBiological::frameElectroShock,
              &rl::frmBiological::txtVoltage},
             {"Net/Non-Tow", &rl::frmBiological::frameNetOther,
              &rl::frmBiological::txtSamplingDuration},
             {"Net/Vertical Tow", &rl::frmBiological::frameNetOther,
              &rl::frmBiological::txtSamplingDuration},
             {"Trap/Substrate", &rl::frmBiological::frameNetOther,
              &rl::frmBiological::txtSamplingDuration},
             {"Water Bottle", nullptr, nullptr},
             {"electroshock", nullptr, nullptr}}) {
        reach(Mode::Connected);
        // The sample screen's "Continue =>" took a gear of this type.
        program().document().collection.gearType = c.gearType;
        answer(options().chkSkipSampleTransport);
        user().click(options().cmdNext);
        EXPECT_FALSE(options().visible());
        EXPECT_TRUE(result().frameSave.visible()) << c.gearType;
        EXPECT_TRUE(result().cmdReturn.enabled()) << c.gearType;
        if (!c.frame) {
            EXPECT_TRUE(result().visible()) << c.gearType;
            EXPECT_FALSE(bio().visible()) << c.gearType;
            continue;
        }
        ASSERT_TRUE(bio().visible()) << c.gearType;
        EXPECT_EQ(bio().lblGearType.caption(), c.gearType);
        // Exactly one of the three frames is seen: the one named by the case.
        for (ui::Frame* f : {&bio().frameTrawl, &bio().frameElectroShock, &bio().frameNetOther})
            EXPECT_EQ(f->seen(), f == &(bio().*c.frame)) << c.gearType << " " << f->name();
        if (c.focus) {
            EXPECT_TRUE((bio().*c.focus).hasFocus()) << c.gearType;
        }
    }
}

// Going back to the sample screen and coming forward again keeps the typed volume.
TEST_F(Options, GoingBackKeepsEveryPageAndValue)
{
    reach(Mode::Connected);
    auto& o = options();
    answer(o.chkSkipSampleTransport);
    user().type(o.txtSampleVolume, "1");
    user().click(o.cmdGoBack);
    EXPECT_TRUE(sample().visible());
    user().click(sample().cmdContinue);
    EXPECT_EQ(o.txtSampleVolume.text(), "1");
    user().click(o.cmdOptionBack);
    // With no transport ID chosen, Back returns to the question rather than the ID list.
    EXPECT_TRUE(o.frameSampleTransportOption.seen()) << "no transport ID chosen";
    EXPECT_TRUE(o.cmdSampleTransport.enabled());
}

}  // namespace
}  // namespace test
