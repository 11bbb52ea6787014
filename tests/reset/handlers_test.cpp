/*
 * Checks, for a set of screen states a file can leave, which event handlers a reset raises, in
 * what order and nesting, and what the controls hold afterwards. Each Case sets its state through
 * leave, then for each variant it lists the test records the handlers raised during the reset and
 * compares them with the expected list, then probes each path against its expected text. Paths
 * name a screen and control, sometimes with a property such as visible, enabled, count, left or
 * top, and the expected texts use forms such as "shown", "hidden", "enabled", "disabled" and "on".
 * Every variant starts from a fresh program, so one run never feeds the next.
 */
#include "ResetFixture.h"

namespace test {
namespace {

struct Case {
    const char* name;
    // Chooses the mode through setMode before leave runs, so a state that must hold in both modes
    // needs two entries.
    bool standAlone;
    // The whole case is rerun for each variant listed here, and it is claimed only for these
    // variants.
    std::vector<ResetVariant> variants;
    // The state the last file left, set up without running any handler.
    std::function<void(rl::Program&)> leave;
    // The handlers the reset raises, in order; two blanks for each level of nesting.
    Items handlers;
    // Pairs of probe path and expected text, checked after the reset; controls not listed here are
    // not checked at all.
    Values after;
};

// Gear details in units other than the defaults, with an orientation to the current.
void otherUnitsAndAnOrientation(rl::Program& p)
{
    // Sets options and a check that differ from what the reset puts back; two cases share it so
    // the connected and the stand-alone data-logger runs start from the same state.
    auto& b = p.frmBiological();
    b.optFishedDistanceMeters.setValue(true);
    b.optFishedDurationHours.setValue(true);
    b.optSamplingDurationDays.setValue(true);
    b.chkDownCurrent.setValue(1);
}

// The only handler expected with the setup above: the option buttons must come back to their
// defaults without any handler of their own in the list.
const Items kOrientationClick = {"frmBiological.chkDownCurrent_Click"};

const std::vector<Case>& cases()
{
    using V = ResetVariant;
    // A function-local static, built once on the first call and returned by reference each time
    // after.
    static const std::vector<Case> all = {
        {"a checked visit number clears the visit's times through its own Change",
         false,
         {V::NB, V::QR, V::LY, V::OD},
         [](rl::Program& p) {
             // Both the visit number and the times are filled, so the reset's write to
             // txtVisitNumber raises its Change, and the indented entries show the four time
             // Changes nested inside it.
             auto& s = p.frmStart();
             s.txtVisitNumber.setText("7");
             s.lblVisitNumber.setCaption("7");
             s.txtStartHour.setText("10");
             s.txtStartMinute.setText("30");
             s.txtStopHour.setText("14");
             s.txtStopMinute.setText("45");
             s.lblStartTime.setCaption("1030");
             s.lblStartTimeZone.setCaption("EST Eastern Standard Time");
             // These start shown and enabled, the reverse of the expected hidden and disabled, so
             // the expected values prove the reset wrote them.
             s.frameLocation.setVisible(true);
             s.cmdVisitCheck.setEnabled(true);
             s.txtStopHour.setVisible(true);
         },
         {"frmStart.txtVisitNumber_Change", "  frmStart.txtStopHour_Change",
          "  frmStart.txtStopMinute_Change", "  frmStart.txtStartHour_Change",
          "  frmStart.txtStartMinute_Change"},
         {{"frmStart.lblVisitNumber", ""},
          {"frmStart.lblStartTime", ""},
          {"frmStart.lblStopTime", ""},
          {"frmStart.lblStartTimeZone", ""},
          {"frmStart.txtStartHour", ""},
          {"frmStart.txtStopMinute", ""},
          {"frmStart.cmdVisitCheck.enabled", "disabled"},
          {"frmStart.frameLocation.visible", "hidden"},
          {"frmStart.frameDateTimeOptions.visible", "hidden"},
          {"frmStart.lstStartTimeZone.visible", "hidden"},
          {"frmStart.txtStopHour.visible", "hidden"},
          {"frmStart.txtStartHour.visible", "shown"},
          {"frmStart.txtStartMinute.visible", "shown"}}},

        {"times typed without a visit number leave their minutes at 00",
         false,
         {V::NB, V::PD},
         [](rl::Program& p) {
             // With no visit number the four time Changes are expected at top level, stop times
             // before start times.
             auto& s = p.frmStart();
             s.txtStartHour.setText("10");
             s.txtStartMinute.setText("30");
             s.txtStopHour.setText("14");
             s.txtStopMinute.setText("45");
             // Both time zone labels are filled so their expected empty captions show the reset
             // cleared them as well.
             s.lblStartTimeZone.setCaption("EST Eastern Standard Time");
             s.lblStopTimeZone.setCaption("EST Eastern Standard Time");
         },
         {"frmStart.txtStopHour_Change", "frmStart.txtStopMinute_Change",
          "frmStart.txtStartHour_Change", "frmStart.txtStartMinute_Change"},
         // A time without its hour is no time: the time labels stay empty.
         {{"frmStart.lblStartTime", ""},
          {"frmStart.lblStopTime", ""},
          {"frmStart.lblStartTimeZone", ""},
          {"frmStart.lblStopTimeZone", ""},
          {"frmStart.txtStopMinute", ""}}},

        {"a biological activity with a start date leaves its comments and Next => on",
         false,
         {V::QR, V::NB, V::LN},
         [](rl::Program& p) {
             // Only txtNewActivity is expected to raise a Change; cmdOK starts disabled and
             // cmdActDateTimeNext enabled, the reverse of the expected states.
             auto& a = p.frmActivity();
             a.txtNewActivity.setText("BIO-1");
             a.lblSelectedMedium.setCaption("Biological");
             a.lblActStartDate.setCaption("04-16-2024");
             a.frameDateTimeOptions.setVisible(true);
             a.cmdOK.setEnabled(false);
             a.cmdActDateTimeNext.setEnabled(true);
         },
         {"frmActivity.txtNewActivity_Change"},
         {{"frmActivity.cmdOK.enabled", "enabled"},
          {"frmActivity.cmdActDateTimeNext.enabled", "disabled"},
          {"frmActivity.frameDateTimeOptions.visible", "hidden"},
          {"frmActivity.frameActivityComments.visible", "shown"},
          {"frmActivity.lstMedium.visible", "hidden"},
          {"frmActivity.lblSelectedMedium.visible", "hidden"},
          {"frmActivity.lblSelectedMedium", ""},
          {"frmActivity.lblActStartDate", ""}}},

        {"an activity's times go through their own Changes before its ID disables the way on",
         false,
         {V::NB, V::LY},
         [](rl::Program& p) {
             // The times are listed before txtNewActivity in the expected handlers, so a reset
             // that writes the ID first fails the order check; both buttons start enabled and must
             // end disabled.
             auto& a = p.frmActivity();
             a.txtActStartHour.setText("9");
             a.txtActStartMinute.setText("15");
             a.txtActStopHour.setText("11");
             a.txtActStopMinute.setText("30");
             a.lblActStartTimeZone.setCaption("EST");
             a.lblActStopTimeZone.setCaption("EST");
             a.txtNewActivity.setText("FM-01");
             a.cmdActDateTimeNext.setEnabled(true);
             a.cmdOK.setEnabled(true);
         },
         {"frmActivity.txtActStartHour_Change", "frmActivity.txtActStartMinute_Change",
          "frmActivity.txtActStopHour_Change", "frmActivity.txtActStopMinute_Change",
          "frmActivity.txtNewActivity_Change"},
         {{"frmActivity.lblActStartTime", ""},
          {"frmActivity.lblActStopTime", ""},
          {"frmActivity.cmdActDateTimeNext.enabled", "disabled"},
          {"frmActivity.cmdOK.enabled", "disabled"}}},

        {"an individual's subject taxon in connected work leaves its frame shown and empty",
         false,
         {V::NB, V::SR, V::LY},
         [](rl::Program& p) {
             // An item is added so the expected count of "0" shows the reset empties the list and
             // not just its text; the frame and caption start hidden and must end shown. The last
             // expected pair probes the document's activity rather than a control.
             auto& a = p.frmActivity();
             a.chkIndividual.setValue(1);
             a.cmbSubjectTaxon.addItem("Salmo trutta");
             a.cmbSubjectTaxon.setText("Salmo trutta");
             a.lblSubjectTaxonView.setCaption("Salmo trutta");
             a.frameSubjectTaxon.setVisible(false);
             a.lblSubjectTaxonViewCaption.setVisible(false);
         },
         {"frmActivity.chkIndividual_Click", "frmActivity.cmbSubjectTaxon_Change"},
         {{"frmActivity.frameSubjectTaxon.visible", "shown"},
          {"frmActivity.cmbSubjectTaxon", ""},
          {"frmActivity.cmbSubjectTaxon.count", "0"},
          {"frmActivity.lblSubjectTaxonView", ""},
          {"frmActivity.lblSubjectTaxonView.visible", "shown"},
          {"frmActivity.lblSubjectTaxonViewCaption.visible", "shown"},
          {"activity.subjectTaxon", ""}}},

        {"the same intent in stand-alone work leaves the taxon frame as it was",
         true,
         {V::QR},
         [](rl::Program& p) {
             // The frame starts hidden and must stay hidden after the tissue check's Click in
             // stand-alone work.
             auto& a = p.frmActivity();
             a.chkTissue.setValue(1);
             a.frameSubjectTaxon.setVisible(false);
         },
         {"frmActivity.chkTissue_Click"},
         {{"frmActivity.frameSubjectTaxon.visible", "hidden"},
          {"frmActivity.cmbSubjectTaxon.count", "0"}}},

        {"a chosen default code is forgotten once, not twice",
         false,
         {V::OD, V::LN},
         [](rl::Program& p) {
             // Exactly one chkNotDetected_Click is expected under OD and LN; a second Click would
             // make the handler lists unequal.
             auto& e = p.frmDataEntry();
             e.chkNotDetected.setValue(1);
             e.frameDefaultAll.setVisible(true);
             e.lblDefault.setCaption("ND");
         },
         {"frmDataEntry.chkNotDetected_Click"},
         {{"frmDataEntry.frameDefaultAll.visible", "hidden"}, {"frmDataEntry.lblDefault", ""}}},

        {"a batch file with a new trip being typed leaves no way on",
         false,
         {V::NB, V::QR, V::PD},
         [](rl::Program& p) {
             // The state spans the logon, start and new-trip screens; the expected order runs the
             // logon's three handlers before the new-trip screen's three Changes.
             auto& l = p.frmLogon();
             l.chkNewTrip.setValue(1);
             l.txtTrip.setText("T-9");
             l.lblNewTrip.setVisible(true);
             l.txtTrip.setVisible(true);
             l.txtNewFile.setText("spring.txt");
             l.chooseFormat(false);
             l.cmdAccept.setEnabled(true);
             l.cmdFormatNext.setEnabled(true);
             l.frameError.setVisible(true);
             // Worked numbers: the button is placed at 10560, 5160 and must be at 10680, 7560
             // after the reset; the KAV case uses the same pair.
             p.frmStart().cmdSave.move(10560, 5160);
             auto& t = p.frmNewTrip();
             t.txtStartHour.setText("08");
             t.txtStartMinute.setText("00");
             t.txtTripName.setText("Spring run");
             t.cmdTimeAccept.setEnabled(true);
             t.cmdContinue.setEnabled(true);
             p.frmStart().lblTripSelectName.setCaption("Spring run");
         },
         {"frmLogon.txtTrip_Change", "frmLogon.txtNewFile_Change", "frmLogon.chkNewTrip_Click",
          "frmNewTrip.txtStartHour_Change", "frmNewTrip.txtStartMinute_Change",
          "frmNewTrip.txtTripName_Change"},
         {{"frmLogon.cmdAccept.enabled", "disabled"},
          {"frmLogon.cmdFormatNext.enabled", "disabled"},
          {"frmLogon.frameError.visible", "hidden"},
          {"frmLogon.lblNewTrip.visible", "hidden"},
          {"frmLogon.txtTrip.visible", "hidden"},
          {"frmStart.cmdSave.left", "10680"},
          {"frmStart.cmdSave.top", "7560"},
          {"frmNewTrip.cmdTimeAccept.enabled", "disabled"},
          {"frmNewTrip.cmdContinue.enabled", "disabled"},
          {"frmStart.lblTripSelectName", ""}}},

        {"the KAV format, unchecked, also moves the visit screen's Continue =>",
         false,
         {V::NK, V::LY},
         [](rl::Program& p) {
             // chooseFormat(true) precedes an expected work.saveKav of "0", and the empty handler
             // list means the reset unchecks it and moves cmdSave without raising any handler.
             auto& l = p.frmLogon();
             l.chooseFormat(true);
             p.frmStart().cmdSave.move(10560, 5160);
         },
         {},
         {{"work.saveKav", "0"},
          {"frmStart.cmdSave.left", "10680"},
          {"frmStart.cmdSave.top", "7560"}}},

        {"other units of the gear details go back to the defaults, no orientation checked",
         false,
         {V::NB, V::PD},
         otherUnitsAndAnOrientation,
         kOrientationClick,
         {{"frmBiological.optFishedDistanceFeet", "on"},
          {"frmBiological.optFishedDurationMinutes", "on"},
          {"frmBiological.optSamplingDurationMinutes", "on"},
          {"frmBiological.chkDownCurrent", "0"}}},

        {"the data-logger question brings back the default units too",
         true,
         {V::LY, V::LN},
         otherUnitsAndAnOrientation,
         kOrientationClick,
         {{"frmBiological.optFishedDistanceFeet", "on"},
          {"frmBiological.optFishedDurationMinutes", "on"},
          {"frmBiological.optSamplingDurationMinutes", "on"},
          {"frmBiological.chkDownCurrent", "0"}}},

        {"a group summary in stand-alone work leaves the results' taxon frame shown",
         true,
         {V::QR, V::LY, V::OD},
         [](rl::Program& p) {
             // Stand-alone work: the results' taxon frame starts hidden and must end shown, with
             // chkSTGS back to 0.
             p.frmResult().chkSTGS.setValue(1);
             p.frmResult().frameSubjectTaxon.setVisible(false);
         },
         {"frmResult.chkSTGS_Click"},
         {{"frmResult.frameSubjectTaxon.visible", "shown"}, {"frmResult.chkSTGS", "0"}}},

        {"single-taxon individuals in connected work hide the group's Save",
         false,
         {V::NB, V::PD},
         [](rl::Program& p) {
             // Connected work: cmdSave starts shown and must end hidden, while the taxon frame
             // stays hidden.
             p.frmResult().chkSTI.setValue(1);
             p.frmResult().cmdSave.setVisible(true);
             p.frmResult().frameSubjectTaxon.setVisible(false);
         },
         {"frmResult.chkSTI_Click"},
         {{"frmResult.cmdSave.visible", "hidden"},
          {"frmResult.frameSubjectTaxon.visible", "hidden"}}},

        {"a population census is unchecked and changes nothing more",
         true,
         {V::SR},
         [](rl::Program& p) {
             // Only SR is listed; the taxon frame must stay hidden after the census check's Click.
             p.frmResult().chkMTPC.setValue(1);
             p.frmResult().frameSubjectTaxon.setVisible(false);
         },
         {"frmResult.chkMTPC_Click"},
         {{"frmResult.frameSubjectTaxon.visible", "hidden"}}},

        {"a transport option and a volume are cleared through their own handlers",
         false,
         {V::QR},
         [](rl::Program& p) {
             // The volume's Change is expected before the transport check's Click, and the units
             // label must end empty.
             auto& o = p.frmSampleOptions();
             o.chkSampleTransportHALVEN.setValue(1);
             o.cmdSampleTransport.setEnabled(true);
             o.txtSampleVolume.setText("2");
             o.lblVolumeUnits.setCaption("l");
         },
         {"frmSampleOptions.txtSampleVolume_Change",
          "frmSampleOptions.chkSampleTransportHALVEN_Click"},
         {{"frmSampleOptions.chkSampleTransportHALVEN", "0"},
          {"frmSampleOptions.cmdSampleTransport.enabled", "disabled"},
          {"frmSampleOptions.lblVolumeUnits", ""}}},

        {"the data-logger question keeps that transport option, its button disabled",
         false,
         {V::LY},
         [](rl::Program& p) {
             // Under LY no handler is expected: the check stays at 1 while its button is disabled.
             auto& o = p.frmSampleOptions();
             o.chkSampleTransportHALVEN.setValue(1);
             o.cmdSampleTransport.setEnabled(true);
         },
         {},
         {{"frmSampleOptions.chkSampleTransportHALVEN", "1"},
          {"frmSampleOptions.cmdSampleTransport.enabled", "disabled"}}},
    };
    return all;
}

// Each Case is one parameter; the variants are looped inside the test rather than crossed in.
class RaisedHandlers : public ResetTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RaisedHandlers, RunInTheirOrderAndLeaveTheirValues)
{
    const Case& c = GetParam();
    for (ResetVariant v : c.variants) {
        // Labels any failure inside the loop with the variant's name, since one test covers
        // several variants.
        SCOPED_TRACE(nameOf(v));
        SetUp();
        setMode(c.standAlone);
        // Wrapping leave keeps its writes out of the recorded handlers, so the list compared on
        // the next line holds only what reset raised.
        silently([&] { c.leave(program()); });
        // The comparison covers the order and indentation of the handler names as well as their
        // count.
        EXPECT_EQ(handlersDuring([&] { reset(v); }), c.handlers);
        for (const auto& [path, value] : c.after)
            EXPECT_EQ(probe(program(), path), value) << path;
    }
}

// Tests are named by index, because googletest parameter names may hold only letters, digits and
// underscores and the case names have spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(States, RaisedHandlers, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace test
