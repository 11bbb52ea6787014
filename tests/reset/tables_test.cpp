/*
 * Checks the reset pass against a table of what it must leave in each field of each screen, for
 * every variant in both modes. Each table line expands into one row per field, and each row
 * reduces to a key of screen, field and kind of write. For one variant and mode, the test finds
 * each key's last row and its last row that applies. It fills every field with a value unlike the
 * one that row writes, records what the fields hold, runs the reset, and compares. A key with an
 * applying row must hold that row's write, unless a handler result overrides it for the variant;
 * any other key must keep its recorded reading.
 */
#include <map>
#include <tuple>

#include "ResetFixture.h"
#include "reset/ResetPass.h"

namespace test {
namespace {

namespace v = rl::reset::v;
using rl::reset::Variants;

// What the reset writes into a field.
enum class Write {
    Caption,    // a label's caption: ""
    Text,       // a text or combo box's text: ""
    Value,      // a check box: 0 or 1
    Option,     // an option button: off (0) or on (1)
    Visible,    // 0 or 1
    Enabled,    // 0 or 1
    Default,    // a button as the screen's default: 0 or 1
    ClearList,  // every item of a list or combo box removed
    ListText,   // a list box's text: "" (selects nothing)
    ClearGrid,  // every cell of a grid emptied, rows and columns kept
    // The only kind read and filled through the form rather than a control, so its field name is
    // never looked up; the value column gives the visibility the reset leaves.
    Screen,     // the screen itself hidden (0) or shown (1); the field is ""
};

// The mode a line applies in besides its variants.
enum class When {
    // Applies whenever the variant bit matches, in either mode.
    Always,
    // Applies only when the test runs in connected mode, that is with standAlone false in
    // applies().
    Connected,
    // In stand-alone work, and in either mode at the end of a file from the results screen.
    StandAlone,
};

// What the reset leaves in fields of one screen, in the variants (and mode) given; where
// several lines name a field, the last that applies holds.
struct Line {
    // Name passed to Program::form and Program::find.
    const char* screen;
    // Each name becomes its own Row; Screen lines use a single "" entry.
    std::vector<const char*> fields;
    // Decides both how read() sees the field and what written() expects there.
    Write write;
    // Only counts for Value, Option, Visible, Enabled, Default and Screen; written() ignores it
    // for the kinds that always expect "" or "0".
    int value;
    // A bitmask of variants, tested against rl::reset::bit(variant) in applies().
    Variants variants;
    When when = When::Always;
};

// Builds the table once, as a function-local static, and returns it by reference. Order matters: a
// key named on several lines takes its expectation from the last line that applies. For example,
// frmSample.lblGearCaption is Visible 1 for v::all and later Visible 0 for v::notLogger. In a
// variant inside v::notLogger the later line wins and "0" is expected; in any other variant the
// v::all line gives "1".
const std::vector<Line>& expected()
{
    using enum Write;
    using enum When;
    // Initialised on first call only, so every caller sees the same rows in the same order.
    static const std::vector<Line> lines = {
        // frmDataEntry
        {"frmDataEntry", {"cmdSave"}, Enabled, 1, v::newOrQuit},
        {"frmDataEntry",
         {"frameConfirm", "frameMoreData", "frameEnterMoreData"},
         Visible,
         0,
         v::notLogger},
        {"frmDataEntry", {"txtIndividual"}, Text, 0, v::notLogger},
        {"frmDataEntry", {""}, Screen, 0, v::newOrQuit | v::PD},
        {"frmDataEntry",
         {"lblTripId", "lblsite", "lblActivityID", "lblVisitNumber"},
         Caption,
         0,
         v::all},
        {"frmDataEntry",
         {"chkNotQuantified", "chkAboveDetection", "chkNotReported", "chkNotDetected",
          "chkBelowQuantification"},
         Value,
         0,
         v::all},
        // frmNewTrip
        {"frmNewTrip", {"cmdOption", "cmdContinue"}, Enabled, 0, v::NB | v::NK | v::SR},
        {"frmNewTrip",
         {"lblTripId", "lblOrgID", "lblOrgName", "lblTripProjectID", "lblNewTripStartDate",
          "lblNewTripStartTime", "lblNewTripStartTimeZone", "lblNewTripStopDate",
          "lblNewTripStopTime", "lblNewTripStopTimeZone"},
         Caption,
         0,
         v::all},
        {"frmNewTrip",
         {"txtStartHour", "txtStartMinute", "txtTripName", "txtTripLeader", "txtTripOrigin",
          "txtTripComments", "txtTripVehicle"},
         Text,
         0,
         v::all},
        // frmStandAlone
        {"frmStandAlone", {"lblVisit", "txtVisit"}, Visible, 0, v::SR},
        {"frmStandAlone", {"txtVisit"}, Text, 0, v::SR},
        {"frmStandAlone", {""}, Screen, 1, v::all & ~v::OD, StandAlone},
        {"frmStandAlone", {"cmdSave"}, Enabled, 0, v::all, StandAlone},
        {"frmStandAlone",
         {"frameStart", "frameFiles", "frameAccept", "frameDelete", "frameOptions",
          "frameChangeDate", "frameTime", "frameStopDate", "frameTimeDateDisplay",
          "lstStartTimeZone", "lstStopTimeZone", "txtStartHour", "txtStartMinute", "txtStopHour",
          "txtStopMinute"},
         Visible,
         0,
         v::all,
         StandAlone},
        {"frmStandAlone", {"frameTrip"}, Visible, 0, v::notLogger & ~v::OD, StandAlone},
        {"frmStandAlone",
         {"frameDate", "frameProjectStation"},
         Visible,
         0,
         v::notLogger,
         StandAlone},
        {"frmStandAlone",
         {"txtStartHour", "txtStartMinute", "txtStopHour", "txtStopMinute", "txtVisit"},
         Text,
         0,
         v::all,
         StandAlone},
        {"frmStandAlone", {"txtTripID"}, Text, 0, v::notLogger, StandAlone},
        {"frmStandAlone", {"lblOrganizationSelect"}, Caption, 0, v::all, StandAlone},
        {"frmStandAlone", {"lblStation"}, Caption, 0, v::notLogger, StandAlone},
        {"frmStandAlone", {"chkBatch", "chkSaveKAV"}, Value, 0, v::notLogger, StandAlone},
        {"frmStandAlone", {"lstOrganization"}, ClearList, 0, v::all, StandAlone},
        // frmStart
        {"frmStart", {"cmdKavNext"}, Enabled, 0, v::NB},
        {"frmStart", {""}, Screen, 0, v::newOrQuit | v::PD},
        {"frmStart", {"cmdSave"}, Enabled, 0, v::all},
        {"frmStart", {"frameStart"}, Visible, 0, v::all},
        {"frmStart", {"mnuQuit"}, Enabled, 0, v::newOrQuit},
        {"frmStart", {"lblStation"}, Visible, 0, v::all},
        {"frmStart", {"optChangeDateYes", "optChangeDateNo"}, Option, 0, v::all},
        {"frmStart", {"frameChangeDate"}, Visible, 0, v::all},
        {"frmStart", {"txtVisitNumber"}, Text, 0, v::all},
        {"frmStart", {"txtVisitNumber", "lblVisit"}, Visible, 0, v::all},
        {"frmStart",
         {"lblStartDate", "lblStartTime", "lblStartTimeZone", "lblStopDate", "lblStopTime",
          "lblStopTimeZone"},
         Caption,
         0,
         v::all},
        {"frmStart",
         {"lblStartDate", "lblStartTime", "lblStartTimeZone", "lblStopDate", "lblStopTime",
          "lblStopTimeZone", "lblStartDateCaption", "lblStartTimeCaption", "lblStopDateCaption",
          "lblStopTimeCaption", "lblStopTimeZoneCaption", "lblStopTimeZoneLabel"},
         Visible,
         0,
         v::all},
        {"frmStart", {"lblTripSelect", "lblTripSelectName"}, Caption, 0, v::all},
        {"frmStart",
         {"txtStopHour", "txtStopMinute", "txtStartHour", "txtStartMinute"},
         Text,
         0,
         v::all},
        {"frmStart",
         {"frameVisit", "frameTimeDateDisplay", "frameTime", "frameStopDate", "lblStationIDSelect",
          "lblTrip"},
         Visible,
         0,
         v::all},
        {"frmStart", {"cmdVisitCheck", "cmdKavNext"}, Enabled, 0, v::QR},
        {"frmStart", {"lblALP"}, Caption, 0, v::LY},
        {"frmStart", {"lblAlpPoint"}, Caption, 0, v::all},
        {"frmStart", {"lblALP"}, Caption, 0, v::all & ~v::LY},
        // frmFileType
        {"frmFileType", {"lblFileName", "lblFileType"}, Caption, 0, v::newOrQuit},
        {"frmFileType", {""}, Screen, 0, v::newOrQuit},
        // frmResult
        {"frmResult",
         {"lblActivityType", "lblMedium"},
         Caption,
         0,
         v::newOrQuit},
        {"frmResult",
         {"lblTrip", "lblStation", "lblVisit", "lblActivityID", "lblDate"},
         Caption,
         0,
         v::all},
        {"frmResult",
         {"chkMTPC", "chkSTGS", "chkSTFCB", "chkSTFCP", "chkSTI"},
         Value,
         0,
         v::all},
        // frmLogon
        {"frmLogon", {""}, Screen, 0, v::SR},
        {"frmLogon",
         {"FrameOrganization", "frameOrgDisplay", "frameTrip", "FrameExistingTrip", "frameNewTrip",
          "frameError", "FrameSaveFormat", "txtNewFile", "lblSelectedFile"},
         Visible,
         0,
         v::all},
        {"frmLogon",
         {"lblOrganizationSelect", "lblOrganizationNameDisplay", "lblTripSelect",
          "lblTripSelectName", "lblTripNumber", "lblSelectedFile"},
         Caption,
         0,
         v::all},
        {"frmLogon", {"txtNewFile"}, Text, 0, v::all},
        {"frmLogon", {"chkExistingTrip", "chkNewTrip"}, Value, 0, v::all},
        {"frmLogon",
         {"cmdTripNext", "cmdTripAccept", "cmdFormatNext", "cmdOrgNext"},
         Enabled,
         0,
         v::all},
        {"frmLogon", {"txtTrip"}, Text, 0, v::all},
        {"frmLogon", {""}, Screen, 1, v::all & ~v::OD, Connected},
        // frmActivity
        {"frmActivity",
         {"frameActivityType", "frameActivityComments", "frameReplicate", "frameTime",
          "frameActTimeDateDisplay"},
         Visible,
         0,
         v::all},
        {"frmActivity", {"frameActivityStopTime"}, Visible, 1, v::all},
        {"frmActivity", {"frameCalendar"}, Visible, 0, v::notLogger},
        {"frmActivity", {"frameKav"}, Visible, 0, v::QR},
        {"frmActivity", {"optField", "optSample"}, Option, 0, v::all},
        {"frmActivity",
         {"optStartDate", "optStartTime", "optStopDate", "optStopTime"},
         Option,
         0,
         v::notLogger},
        {"frmActivity", {"optStartTime", "optStopDate", "optStopTime"}, Enabled, 0, v::notLogger},
        {"frmActivity",
         {"txtActStartHour", "txtActStartMinute", "txtActStopHour", "txtActStopMinute",
          "txtNewActivity"},
         Text,
         0,
         v::all},
        {"frmActivity",
         {"lblNewActivity", "lblActivityType", "lblActivityCategory", "lblActivityCategoryDisplay",
          "lblSelectedMedium", "lblMediumDisplay", "lblActStartDate", "lblActStartTime",
          "lblActStartTimeZone", "lblActStopDate", "lblActStopTime", "lblActStopTimeZone"},
         Caption,
         0,
         v::all},
        {"frmActivity",
         {"lblMediumLabel", "lstMedium", "lblSelectedMedium", "lblActivityCategoryLabel",
          "lstActivityCategory", "lblActivityCategory", "lblActStartHourLabel",
          "lblActStartMinuteLabel", "txtActStartHour", "txtActStartMinute",
          "lblActStartTimeZoneLabel", "lstActStartTimeZone", "lblActStopHourLabel",
          "lblActStopMinuteLabel", "txtActStopHour", "txtActStopMinute", "lblStopTimeZoneLabel",
          "lstActStopTimeZone"},
         Visible,
         0,
         v::all},
        {"frmActivity", {"txtFieldActivityComment", "txtParentID"}, Text, 0, v::all},
        {"frmActivity",
         {"cmdParentIDConfirm", "cmdParentIDContinue", "cmdParentIdDelete"},
         Enabled,
         0,
         v::all},
        {"frmActivity", {"lblIntentDisplay"}, Caption, 0, v::all},
        {"frmActivity", {"chkIndividual", "chkTaxonAbundance", "chkTissue"}, Value, 0, v::all},
        {"frmActivity", {"cmbSubjectTaxon"}, ClearList, 0, v::all},
        {"frmActivity",
         {"lblCommunity", "lblCommunityView", "lblSubjectTaxonView"},
         Caption,
         0,
         v::all},
        {"frmActivity", {"txtSpeciesNumber"}, Text, 0, v::all},
        {"frmActivity",
         {"lblSpeciesNumberView", "lblBioPart", "lblBioPartView"},
         Caption,
         0,
         v::all},
        {"frmActivity",
         {"lblCommunity", "lblSubjectTaxon", "cmbSubjectTaxon", "lblSpeciesNumber",
          "txtSpeciesNumber", "lblBioPartLabel", "lblSelectedBiopartLabel", "lstBiopart",
          "lblBioPart"},
         Visible,
         0,
         v::all},
        {"frmActivity",
         {"chkIndividual", "chkTaxonAbundance", "chkTissue"},
         Value,
         0,
         v::notLogger},
        {"frmActivity", {"lblCommunity"}, Caption, 0, v::notLogger},
        {"frmActivity", {"txtSpeciesNumber"}, Text, 0, v::notLogger},
        {"frmActivity", {"lblBioPart"}, Caption, 0, v::notLogger},
        {"frmActivity", {"txtReplicate"}, Text, 0, v::all},
        {"frmActivity", {"cmdOK"}, Default, 0, v::all},
        {"frmActivity", {"cmdNext"}, Enabled, 0, v::notLogger},
        {"frmActivity",
         {"lblTripId", "lblStationID", "lblStationName", "lblVisit", "lblTripStartDate",
          "lblTripStopDate", "lblVisitStartDate", "lblVisitStopDate"},
         Caption,
         0,
         v::all},
        // frmCharacteristicGroup
        {"frmCharacteristicGroup",
         {"lblSelected", "lblTrip", "lblStation", "lblVisit", "lblSelectedActivity", "lblDate"},
         Caption,
         0,
         v::all},
        {"frmCharacteristicGroup",
         {"lstHabitat"},
         ClearList,
         0,
         v::all},
        {"frmCharacteristicGroup",
         {"cmdBioView"},
         Enabled,
         1,
         v::notLogger},
        {"frmCharacteristicGroup", {"frameCharacteristics"}, Visible, 0, v::notLogger},
        {"frmCharacteristicGroup",
         {"MSHFlexCharacteristics", "MSHFlexHabitatCharacteristics"},
         ClearGrid,
         0,
         v::notLogger},
        {"frmCharacteristicGroup", {"cmdNext"}, Visible, 0, v::all},
        {"frmCharacteristicGroup", {"MSFlexCharacteristics"}, ClearGrid, 0, v::all},
        {"frmCharacteristicGroup", {"lblCharacteristicGroup"}, Caption, 0, v::notLogger},
        {"frmCharacteristicGroup", {"lblCharacteristicGroup"}, Visible, 0, v::LY | v::LN},
        // frmDataLoggerResults
        {"frmDataLoggerResults", {""}, Screen, 0, v::LN},
        // frmSample
        {"frmSample",
         {"lblTrip", "lblStation", "lblVisit", "lblActivityID", "lblDate"},
         Caption,
         0,
         v::all},
        {"frmSample",
         {"lblSampleCollectionProcedureID", "lblFieldGearID", "lblFieldGearIDSelected",
          "lblGearConfiguration", "lblCline", "lblClineIndicator", "lblRelativeDepth",
          "lblZoneType"},
         Caption,
         0,
         v::all},
        {"frmSample",
         {"txtGearDeploymentComments", "txtDepthMeasuredFrom", "txtDepth", "txtUpperDepth",
          "txtLowerDepth"},
         Text,
         0,
         v::all},
        {"frmSample",
         {"optFeet", "optMeters", "optUpperDepthFeet", "optUpperDepthMeters", "optLowerDepthFeet",
          "optLowerDepthMeters"},
         Option,
         0,
         v::all},
        {"frmSample",
         {"lblGearCaption", "lblFieldGearID", "lblFieldGearIDLabel", "lblFieldGearIDSelected",
          "lblGearConfigurationLabel", "lblGearConfiguration"},
         Visible,
         1,
         v::all},
        {"frmSample",
         {"lstStandFieldGear", "lstStandGearConfiguration", "lblGearConfigurationList",
          "lblGearDeploymentComments", "txtGearDeploymentComments", "frameSampleCollection",
          "frameDepth", "frameActualDepth", "frameDepthRange", "frameDepthOptions"},
         Visible,
         0,
         v::all},
        {"frmSample",
         {"lblGearCaption", "MSHFlexGear", "MSHFlexGearConfiguration",
          "frameGearConfigurationError"},
         Visible,
         0,
         v::notLogger},
        {"frmSample", {"cmdContinue"}, Enabled, 0, v::all},
        // frmSampleOptions
        {"frmSampleOptions",
         {"lblSampleTransportID", "lblSelectedPerson", "lblActivityID", "lblVolumeUnits",
          "lblWeightUnits", "lblDurationUnits", "lblContainerTypeName", "lblContainerColor",
          "lblContainerSizeUnits", "lblTemperaturePreservation"},
         Caption,
         0,
         v::all},
        {"frmSampleOptions",
         {"txtSampleVolume", "txtSampleWeight", "txtDuration", "txtDataFileNameLocation",
          "txtChemicalPreservation", "txtContainerSize"},
         Text,
         0,
         v::all},
        {"frmSampleOptions", {"lstLastName"}, ClearList, 0, v::all},
        {"frmSampleOptions", {"lstLastName"}, ListText, 0, v::all},
        {"frmSampleOptions", {"lstSelectedPersonnel"}, ClearList, 0, v::notLogger},
        {"frmSampleOptions",
         {"chkSampleTransportHALVEN", "chkSkipSampleTransport"},
         Value,
         0,
         v::notLogger},
        {"frmSampleOptions", {"cmdSampleTransport"}, Enabled, 0, v::all},
        {"frmSampleOptions", {"chkSampleTransportReedlark"}, Value, 0, v::all},
        {"frmSampleOptions",
         {"frameSampleTransportOption", "frameSampleTransportID", "frameContainer",
          "frameSampleSpecifications"},
         Visible,
         0,
         v::all},
        {"frmSampleOptions", {"chkSampleTransportContinue"}, Default, 0, v::notLogger},
        // frmProject
        {"frmProject", {"lblProjectID"}, Caption, 0, v::all},
        {"frmProject", {"optNo", "optYes"}, Option, 0, v::notLogger},
        {"frmProject", {"frameOption"}, Visible, 0, v::notLogger},
        {"frmProject", {"lblMatrix"}, Caption, 0, v::notLogger},
        {"frmProject", {"txtChainOfCustody"}, Text, 0, v::notLogger},
        {"frmProject", {"lblProjectID"}, Caption, 0, v::notLogger},
        {"frmProject", {"cmdNext"}, Enabled, 0, v::notLogger},
        // frmPortableDataLogger
        {"frmPortableDataLogger", {"chkDataNo", "chkDataYes"}, Value, 0, v::notLogger},
        {"frmPortableDataLogger", {"txtLines"}, Text, 0, v::notLogger},
        {"frmPortableDataLogger",
         {"frameLabelLines", "frameResults", "frameEnterMoreData", "frameMoreData"},
         Visible,
         0,
         v::notLogger},
        {"frmPortableDataLogger", {"cmdContinue", "cmdMoreData"}, Enabled, 0, v::notLogger},
        {"frmPortableDataLogger", {"MSHFlexLabels", "MSHFlexResults"}, ClearGrid, 0, v::notLogger},
        // frmBiological
        {"frmBiological",
         {"txtVoltage",
          "txtAmperage",
          "txtPassCount",
          "txtPassLength",
          "txtPulseRate",
          "txtTotalEnergizedTime",
          "txtElectroshockComments",
          "txtSamplingDuration",
          "txtTrapNetCurrentDirection",
          "txtTrapNetWindDirection",
          "txtTrapNetComments",
          "txtTrawlStartALP",
          "txtTrawlStopALP",
          "txtStartDepth",
          "txtStopDepth",
          "txtTrawlStartComments",
          "txtTrawlStopComments",
          "txtFishedDuration",
          "txtFishedDistance",
          "txtBoatSpeed",
          "txtTrawlRelativeCurrentDirection",
          "txtTrawlRelativeWindDirection",
          "txtTrawlComments"},
         Text,
         0,
         v::all},
        {"frmBiological", {"optAC", "optDC"}, Option, 0, v::all},
        {"frmBiological",
         {"chkCrossCurrent", "chkDownCurrent", "chkIntoCurrent"},
         Value,
         0,
         v::all},
        {"frmBiological",
         {"optPassLengthMeters", "optSamplingDurationDays", "optSamplingDurationHours",
          "optStartDepthMeters", "optStopDepthMeters", "optFishedDistanceMeters",
          "optFishedDistanceKilometers", "optFishedDistanceMiles", "optFishedDistanceNauticalMiles",
          "optFishedDurationHours", "optBoatSpeedKnots"},
         Option,
         0,
         v::all},
        {"frmBiological",
         {"optPassLengthFeet", "optSamplingDurationMinutes", "optStartDepthFeet",
          "optStopDepthFeet", "optFishedDistanceFeet", "optFishedDurationMinutes",
          "optBoatSpeedMph"},
         Option,
         1,
         v::all},
    };
    // The reference stays valid for the whole run because it names a static.
    return lines;
}

// One field as one line writes it.
struct Row {
    // Held as std::string so Keys built from rows compare by text, not by pointer.
    std::string screen, field;
    Write write;
    int value;
    Variants variants;
    // Copied from the Line so that applies() needs only the row.
    When when;
};

// Flattens the table into one Row per field, keeping table order and then field order within a
// line. Duplicates are kept on purpose, since the test relies on that order to find each key's
// last row.
std::vector<Row> allRows()
{
    std::vector<Row> rows;
    for (const Line& line : expected())
        for (const char* field : line.fields)
            rows.push_back({line.screen, field, line.write, line.value, line.variants, line.when});
    return rows;
}

// A row applies only if its variant bits include the variant and its When matches the mode. The
// bit test comes first. So the frmStandAlone Screen row, with v::all & ~v::OD and StandAlone,
// never applies for OD, even though the When case alone would accept OD in connected mode.
bool applies(const Row& row, ResetVariant variant, bool standAlone)
{
    if ((row.variants & rl::reset::bit(variant)) == 0)
        return false;
    switch (row.when) {
        case When::Always:
            return true;
        case When::Connected:
            return !standAlone;
        case When::StandAlone:
            // StandAlone rows also hold in connected mode for variant OD.
            return standAlone || variant == ResetVariant::OD;
    }
    // Reached only if row.when holds a value outside the enum; such a row never applies.
    return false;
}

// A field as one row writes it.
struct Key {
    // One map entry per screen, field and kind of write. The same control under two kinds, such as
    // frmStart txtVisitNumber under Text and Visible, gives two separate keys.
    std::string screen, field;
    Write write;
    // The defaulted comparison orders by screen, then field, then write, as std::map needs; it
    // also declares the == used to match handler results.
    auto operator<=>(const Key&) const = default;
};

// Drops value, variants and mode, so all rows writing the same field the same way share one key.
Key keyOf(const Row& r)
{
    return {r.screen, r.field, r.write};
}

// Joins every cell's text row by row with no separator. An empty grid, or one whose cells are all
// empty, gives "", which is what written() expects for ClearGrid whatever number of rows and
// columns remain.
std::string cells(const ui::FlexGrid& g)
{
    std::string all;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            all += g.textMatrix(r, c);
    return all;
}

// What the field holds now, as the row's kind of write sees it.
std::string read(rl::Program& p, const Key& k)
{
    // The field name is ignored here; only the form's visibility counts, as "1" or "0".
    if (k.write == Write::Screen)
        return p.form(k.screen)->visible() ? "1" : "0";
    // Every other kind looks the control up by screen and field name. The reference dynamic_casts
    // below throw std::bad_cast if the control is of another type.
    ui::Control& c = *p.find(k.screen, k.field);
    switch (k.write) {
        case Write::Caption:
            return c.caption();
        case Write::Text:
            // Text rows name either a text box or a combo box; the text box is tried first.
            if (auto* t = dynamic_cast<ui::TextBox*>(&c))
                return t->text();
            return dynamic_cast<ui::ComboBox&>(c).text();
        case Write::Value:
            // The check box's value as a decimal string, compared with the row's value through
            // written().
            return std::to_string(dynamic_cast<ui::CheckBox&>(c).value());
        case Write::Option:
            // An option button reads as "1" when on and "0" when off.
            return dynamic_cast<ui::OptionButton&>(c).value() ? "1" : "0";
        case Write::Visible:
            return c.visible() ? "1" : "0";
        case Write::Enabled:
            return c.enabled() ? "1" : "0";
        case Write::Default:
            return dynamic_cast<ui::CommandButton&>(c).isDefault() ? "1" : "0";
        case Write::ClearList:
            // Reads the item count rather than the items, so a cleared list reads "0" and a list
            // of any length reads otherwise.
            if (auto* l = dynamic_cast<ui::ListBox*>(&c))
                return std::to_string(l->listCount());
            return std::to_string(dynamic_cast<ui::ComboBox&>(c).listCount());
        case Write::ListText:
            // A list box's text; with nothing selected written() expects "".
            return dynamic_cast<ui::ListBox&>(c).text();
        case Write::ClearGrid:
            return cells(dynamic_cast<ui::FlexGrid&>(c));
        // Already answered before the control lookup; the break only satisfies the switch.
        case Write::Screen:
            break;
    }
    // Reached only through the Screen case.
    return {};
}

// What the row leaves there.
std::string written(const Row& r)
{
    // The expected reading for each kind of write. Caption, Text, ListText and ClearGrid expect ""
    // whatever the value column holds, and ClearList expects a count of "0". Every other kind
    // expects the value as a decimal, so Visible 1 gives "1", matching read()'s "1"/"0" form.
    switch (r.write) {
        case Write::Caption:
        case Write::Text:
        case Write::ListText:
        case Write::ClearGrid:
            return "";
        case Write::ClearList:
            return "0";
        default:
            return std::to_string(r.value);
    }
}

// Puts into the field a value other than `r` writes, as an earlier step would have.
void fillAgainst(rl::Program& p, const Row& r)
{
    // For a Screen row the form is put in the state opposite to the one the reset leaves: hidden
    // when the row shows it (value 1), shown when it hides it (value 0).
    if (r.write == Write::Screen) {
        r.value ? p.form(r.screen)->hide() : p.form(r.screen)->show();
        return;
    }
    ui::Control& c = *p.find(r.screen, r.field);
    switch (r.write) {
        case Write::Caption:
            // Any non-empty text differs from the "" the reset writes, so a field the reset
            // skipped would still read this after it.
            c.setCaption("from the last file");
            break;
        case Write::Text:
            if (auto* t = dynamic_cast<ui::TextBox*>(&c))
                t->setText("from the last file");
            else
                dynamic_cast<ui::ComboBox&>(c).setText("from the last file");
            break;
        case Write::Value:
            // Gives 1 for a row writing 0 and 0 for a row writing 1.
            dynamic_cast<ui::CheckBox&>(c).setValue(1 - r.value);
            break;
        case Write::Option:
            // Sets the button on when the row turns it off, and off when it turns it on. Turning
            // one on can turn its group's other buttons off, which is why the test reads the
            // fields only after all fills.
            dynamic_cast<ui::OptionButton&>(c).setValue(r.value == 0);
            break;
        case Write::Visible:
            // Opposite of the row's value, so that a skipped write leaves the reading different
            // from written().
            c.setVisible(r.value == 0);
            break;
        case Write::Enabled:
            c.setEnabled(r.value == 0);
            break;
        case Write::Default:
            dynamic_cast<ui::CommandButton&>(c).setDefault(r.value == 0);
            break;
        case Write::ClearList:
            // One added item makes the count at least 1, so a list the reset skipped would not
            // read "0".
            if (auto* l = dynamic_cast<ui::ListBox*>(&c))
                l->addItem("from the last file");
            else
                dynamic_cast<ui::ComboBox&>(c).addItem("from the last file");
            break;
        case Write::ListText: {
            auto& l = dynamic_cast<ui::ListBox&>(c);
            // Selects the item just added, by the index addItem returns, so that the list's text
            // is not "" before the reset.
            l.setListIndex(l.addItem("from the last file"));
            break;
        }
        case Write::ClearGrid: {
            auto& g = dynamic_cast<ui::FlexGrid&>(c);
            // A grid with no rows or no columns gets one first, so there is always a cell to
            // write.
            if (g.rows() == 0)
                g.setRows(1);
            if (g.cols() == 0)
                g.setCols(1);
            // Filling only the bottom-right cell is enough, since cells() reads as "" only when
            // every cell is empty.
            g.setTextMatrix(g.rows() - 1, g.cols() - 1, "from the last file");
            break;
        }
        // Handled by the early return above.
        case Write::Screen:
            break;
    }
}

// Fields a raised handler leaves with another value than the rows give them, by variant.
struct HandlerResult {
    // Compared with the table's keys by the defaulted ==.
    Key key;
    // Bits of the variants in which this result replaces the expectation from the rows.
    Variants variants;
    // The reading expected instead, in read()'s form.
    std::string value;
};
const std::vector<HandlerResult>& handlerResults()
{
    // Built once. Each entry names a button whose Enabled reading is "0" in the variants given,
    // even in variants where no applying row names that key.
    static const std::vector<HandlerResult> results = {
        // The emptied start time of the new trip disables its way on.
        {{"frmNewTrip", "cmdContinue", Write::Enabled}, v::all & ~(v::NB | v::NK | v::SR), "0"},
        // The emptied visit number disables its check.
        {{"frmStart", "cmdVisitCheck", Write::Enabled}, v::all & ~v::QR, "0"},
        // The stand-alone visit box emptied by the new results file disables its way on.
        {{"frmStandAlone", "cmdSave", Write::Enabled}, v::SR, "0"},
    };
    // The same static vector on every call.
    return results;
}

// Runs once for each pair of variant and mode; the bool is true for stand-alone work.
class ResetTables : public ResetTest,
                    public ::testing::WithParamInterface<std::tuple<ResetVariant, bool>> {};

// Every field a row names holds what its last row in the variant gives it, and every field the
// variant leaves out keeps what the last file left there, whatever the screens held.
TEST_P(ResetTables, EachRowOfTheVariantHoldsAndTheOthersKeepTheirValues)
{
    // The variant under test and whether the run is stand-alone.
    const auto [variant, standAlone] = GetParam();
    // The mode is set before any field is filled, so the fills and the reset run in the mode that
    // applies() is asked about.
    setMode(standAlone);
    // Kept alive for the whole test because both maps below hold pointers into this vector.
    const std::vector<Row> rows = allRows();
    // last maps each key to its final row in table order, whatever the variant; lastOfVariant
    // keeps only the final row that applies. Both fill in table order and overwrite, so the later
    // row wins.
    std::map<Key, const Row*> last, lastOfVariant;
    for (const Row& r : rows) {
        last[keyOf(r)] = &r;
        if (applies(r, variant, standAlone))
            lastOfVariant[keyOf(r)] = &r;
    }
    // What each field held after the fills; this is the expected reading for keys the variant
    // leaves out.
    std::map<Key, std::string> before;
    // Each field is filled against the row the variant applies, or against its last row if none
    // applies. So a field the reset leaves out starts with some value, and any stray write to it
    // would show as a change from its recorded reading.
    silently([&] {
        for (const auto& [key, row] : last)
            fillAgainst(program(), lastOfVariant.count(key) ? *lastOfVariant[key] : *row);
    });
    // An option set on turns its sisters off: what was left is read once all are filled.
    for (const auto& [key, row] : last)
        before[key] = read(program(), key);

    // Runs the reset pass for the variant in the mode set above.
    reset(variant);

    // Every key in the table is checked, including those the variant leaves out.
    for (const auto& [key, row] : last) {
        // The applying row's write if there is one, else the reading taken after the fills.
        std::string want = lastOfVariant.count(key) ? written(*lastOfVariant[key]) : before[key];
        // A matching handler result replaces that expectation; if several matched, the last in its
        // list would win.
        for (const HandlerResult& h : handlerResults())
            if (h.key == key && (h.variants & rl::reset::bit(variant)))
                want = h.value;
        // A failure names the screen, the field and the kind of write as its number in the enum.
        EXPECT_EQ(read(program(), key), want)
            << key.screen << "." << key.field << " write " << static_cast<int>(key.write);
    }
}

// Crosses every entry of kVariants with false and true. Each case is named after the variant with
// "_StandAlone" or "_Connected" appended, so a failure shows which pair broke.
INSTANTIATE_TEST_SUITE_P(Variants, ResetTables,
                         ::testing::Combine(::testing::ValuesIn(kVariants), ::testing::Bool()),
                         [](const auto& info) {
                             return nameOf(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_StandAlone" : "_Connected");
                         });

}  // namespace
}  // namespace test
