// Depth, sample and gear-detail lines of the activity-details block.
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/ActivityDetails.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::trim;

enum class Value { AsHeld, Trimmed };

// "key," + value + "," + unit + "," when the value's field holds anything.
void addWithUnit(Block& block, std::string_view key, const std::string& field, Value how,
                 const std::string& unit)
{
    if (!field.empty())
        block.add(keyValueLine(key, {how == Value::Trimmed ? trim(field) : field, unit}));
}

// "key," + the field as held + "," when it holds anything.
void addAsHeld(Block& block, std::string_view key, const std::string& field)
{
    if (!field.empty())
        block.add(keyValueLine(key, {field}));
}

// A quantity of the gear pages: a line with the unit of the option set, when a value is typed.
struct Unit {
    const ui::OptionButton& option;
    const char* text;
};
void addQuantity(Block& block, std::string_view key, const ui::TextBox& box,
                 std::initializer_list<Unit> units)
{
    if (box.text().empty())
        return;
    for (const Unit& u : units)
        if (u.option.value())
            block.add(keyValueLine(key, {trim(box.text()), u.text}));
}

void addQuoted(Block& block, std::string_view key, const ui::TextBox& box)
{
    if (!box.text().empty())
        block.add(keyValueLine(key, {inQuotes(trim(box.text()))}));
}

}  // namespace

void depthLines(Program& program, Block& block)
{
    frmSample& s = program.frmSample();
    addWithUnit(block, "Depth", s.txtDepth.text(), Value::Trimmed, trim(s.lblDepthUnit.caption()));
    addWithUnit(block, "Upper Depth", s.txtUpperDepth.text(), Value::Trimmed,
                trim(s.lblUpperDepthUnit.caption()));
    addWithUnit(block, "Lower Depth", s.txtLowerDepth.text(), Value::Trimmed,
                trim(s.lblLowerDepthUnit.caption()));
    addAsHeld(block, "Relative Depth", s.lblRelativeDepth.caption());
    addAsHeld(block, "Zone Type", s.lblZoneType.caption());
    if (!s.txtDepthMeasuredFrom.text().empty())
        block.add(keyValueLine("Depth Measured From", {inQuotes(s.txtDepthMeasuredFrom.text())}));
    // The layer's name is the key of its line.
    if (!s.lblCline.caption().empty() && !s.lblClineIndicator.caption().empty())
        block.add(keyValueLine(s.lblCline.caption(), {s.lblClineIndicator.caption()}));
}

void sampleLines(Program& program, Block& block)
{
    frmSampleOptions& o = program.frmSampleOptions();
    frmSample& s = program.frmSample();
    addWithUnit(block, "Volume", o.txtSampleVolume.text(), Value::Trimmed,
                o.lblVolumeUnits.caption());
    addWithUnit(block, "Weight", o.txtSampleWeight.text(), Value::AsHeld,
                o.lblWeightUnits.caption());
    addAsHeld(block, "Temperature Preservation", o.lblTemperaturePreservation.caption());
    addAsHeld(block, "Chemical Preservation Storage Procedure", o.txtChemicalPreservation.text());
    addWithUnit(block, "Container Size", o.txtContainerSize.text(), Value::AsHeld,
                o.lblContainerSizeUnits.caption());
    addAsHeld(block, "Container Color", o.lblContainerColor.caption());
    addWithUnit(block, "Duration Time", o.txtDuration.text(), Value::AsHeld,
                o.lblDurationUnits.caption());
    // A location point of the visit is written with the activity instead.
    if (program.frmStart().lblALP.caption().empty())
        addAsHeld(block, "Location", o.lblLocation.caption());
    if (!o.txtDataFileNameLocation.text().empty())
        block.add(keyValueLine("Data File Name Location",
                               {inQuotes(trim(o.txtDataFileNameLocation.text()))}));
    if (!o.lblSampleTransportID.caption().empty())
        block.add(keyValueLine("Sample Transport ID",
                               {trim(base::utf8Left(o.lblSampleTransportID.caption(), 9))}));
    block.addIf("Sample Collection Procedure ID", s.lblSampleCollectionProcedureID.caption());
    block.addIf("Field Gear ID", s.lblFieldGearIDSelected.caption());
    block.addIf("Gear Configuration ID", s.lblGearConfiguration.caption());
    // The collector shown counts while the person is among the picked collectors: a pick
    // moves the name out of the list it was picked from.
    const std::string person = o.lblSelectedPerson.caption();
    const auto& picked = o.lstSelectedPersonnel.items();
    if (!o.lstLastName.text().empty() ||
        (!person.empty() && std::find(picked.begin(), picked.end(), person) != picked.end()))
        block.add(keyValueLine("Person", {trim(person)}));
}

void gearLines(Program& program, Block& block)
{
    frmBiological& b = program.frmBiological();

    block.addIf("Voltage", b.txtVoltage.text());
    if (b.optAC.value())
        block.add("Current Type,AC,");
    if (b.optDC.value())
        block.add("Current Type,DC,");
    block.addIf("Amperage", b.txtAmperage.text());
    block.addIf("Pass Count", b.txtPassCount.text());
    addQuantity(block, "Pass Length", b.txtPassLength,
                {{b.optPassLengthFeet, "ft"}, {b.optPassLengthMeters, "m"}});
    block.addIf("Pulse Rate", b.txtPulseRate.text());
    addQuantity(block, "Total Energized Time", b.txtTotalEnergizedTime,
                {{b.optTotalEnergizedTimeHours, "hours"},
                 {b.optTotalEnergizedTimeMinutes, "minutes"},
                 {b.optTotalEnergizedTimeSeconds, "seconds"}});
    addQuoted(block, "Electroshock Comments", b.txtElectroshockComments);

    addQuantity(block, "Sampling Duration", b.txtSamplingDuration,
                {{b.optSamplingDurationHours, "hours"},
                 {b.optSamplingDurationMinutes, "minutes"},
                 {b.optSamplingDurationDays, "days"}});
    if (b.chkDownCurrent.value() == 1)
        block.add("Orientation to Current,Down Current,");
    if (b.chkIntoCurrent.value() == 1)
        block.add("Orientation to Current,Into Current,");
    if (b.chkCrossCurrent.value() == 1)
        block.add("Orientation to Current,Cross Current,");
    block.addIf("Trap Net Relative Current Direction", b.txtTrapNetCurrentDirection.text());
    block.addIf("Trap Net Relative Wind Direction", b.txtTrapNetWindDirection.text());
    addQuoted(block, "Trap Net Comments", b.txtTrapNetComments);

    for (const auto& [key, type, point] :
         {std::tuple<const char*, const ui::Label&, const ui::TextBox&>{
              "Trawl Start", b.lblTrawlStart, b.txtTrawlStartALP},
          {"Trawl Stop", b.lblTrawlStop, b.txtTrawlStopALP}}) {
        if (type.caption().empty())
            continue;
        if (point.text().empty())
            block.add(keyValueLine(key, {trim(type.caption())}));
        else
            block.add(keyValueLine(key, {trim(type.caption()), trim(point.text())}));
    }
    addQuantity(block, "Trawl Start Depth to Bottom", b.txtStartDepth,
                {{b.optStartDepthFeet, "ft"}, {b.optStartDepthMeters, "m"}});
    addQuantity(block, "Trawl Stop Depth to Bottom", b.txtStopDepth,
                {{b.optStopDepthFeet, "ft"}, {b.optStopDepthMeters, "m"}});
    addQuoted(block, "Trawl Start Additional Location Comments", b.txtTrawlStartComments);
    addQuoted(block, "Trawl Stop Additional Location Comments", b.txtTrawlStopComments);
    addQuantity(block, "Fished Duration", b.txtFishedDuration,
                {{b.optFishedDurationMinutes, "minutes"}, {b.optFishedDurationHours, "hours"}});
    addQuantity(block, "Fished Distance", b.txtFishedDistance,
                {{b.optFishedDistanceFeet, "ft"},
                 {b.optFishedDistanceMeters, "m"},
                 {b.optFishedDistanceMiles, "mi"},
                 {b.optFishedDistanceKilometers, "km"},
                 {b.optFishedDistanceNauticalMiles, "nmi"}});
    addQuantity(block, "Boat Speed", b.txtBoatSpeed,
                {{b.optBoatSpeedMph, "mph"}, {b.optBoatSpeedKnots, "knots"}});
    addQuoted(block, "Trawl Relative Current Direction", b.txtTrawlRelativeCurrentDirection);
    addQuoted(block, "Trawl Relative Wind Direction", b.txtTrawlRelativeWindDirection);
    addQuoted(block, "Trawl Comments", b.txtTrawlComments);
}

}  // namespace rl::records
