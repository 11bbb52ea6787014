// Depth, sample and gear-detail lines of the activity-details block.
#include <algorithm>
#include <tuple>

#include "base/Text.h"
#include "records/ActivityDetails.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::trim;

// Says whether addWithUnit trims the value; the unit is written exactly as passed in either case.
enum class Value { AsHeld, Trimmed };

// "key," + value + "," + unit + "," when the value's field holds anything.
void addWithUnit(Block& block, std::string_view key, const std::string& field, Value how,
                 const std::string& unit)
{
    // An empty field writes nothing even when a unit is chosen. A field that holds only spaces is
    // not empty, so it still writes a line.
    if (!field.empty())
        block.add(keyValueLine(key, {how == Value::Trimmed ? trim(field) : field, unit}));
}

// "key," + the field as held + "," when it holds anything.
void addAsHeld(Block& block, std::string_view key, const std::string& field)
{
    if (!field.empty())
        block.add(keyValueLine(key, {field}));
}

// A quantity's line, when a value is typed and a unit chosen.
void addQuantity(Block& block, std::string_view key, const work::Quantity& q)
{
    // Both parts are needed: a value with no unit, or a unit with no value, writes no line. The
    // unit is not trimmed.
    if (!q.value.empty() && !q.unit.empty())
        block.add(keyValueLine(key, {trim(q.value), q.unit}));
}

// Trims the field and puts it in double quotes, so commas inside it stay in one value; an empty
// field writes nothing.
void addQuoted(Block& block, std::string_view key, const std::string& field)
{
    if (!field.empty())
        block.add(keyValueLine(key, {inQuotes(trim(field))}));
}

}  // namespace

// Each depth has its own unit, trimmed like its value. The unit slot is written even when empty,
// so depth "3" with no unit gives "Depth,3,,".
void depthLines(const work::Depth& d, Block& block)
{
    addWithUnit(block, "Depth", d.depth, Value::Trimmed, trim(d.unit));
    addWithUnit(block, "Upper Depth", d.upper, Value::Trimmed, trim(d.upperUnit));
    addWithUnit(block, "Lower Depth", d.lower, Value::Trimmed, trim(d.lowerUnit));
    addAsHeld(block, "Relative Depth", d.relative);
    addAsHeld(block, "Zone Type", d.zoneType);
    // Measured-from is quoted as held, without the trim that addQuoted applies.
    if (!d.measuredFrom.empty())
        block.add(keyValueLine("Depth Measured From", {inQuotes(d.measuredFrom)}));
    // The layer's name is the key of its line.
    if (!d.layer.empty() && !d.layerIndicator.empty())
        block.add(keyValueLine(d.layer, {d.layerIndicator}));
}

void sampleLines(const work::Document& document, Block& block)
{
    // Sample fields come first, then the three collection IDs, then the person.
    const work::Sample& o = document.sample;
    const work::Collection& c = document.collection;
    addWithUnit(block, "Volume", o.volume, Value::Trimmed, o.volumeUnits);
    // Volume is trimmed, but weight, container size and duration are written as held.
    addWithUnit(block, "Weight", o.weight, Value::AsHeld, o.weightUnits);
    addAsHeld(block, "Temperature Preservation", o.temperaturePreservation);
    addAsHeld(block, "Chemical Preservation Storage Procedure", o.chemicalPreservation);
    addWithUnit(block, "Container Size", o.containerSize, Value::AsHeld, o.containerSizeUnits);
    addAsHeld(block, "Container Color", o.containerColor);
    addWithUnit(block, "Duration Time", o.duration, Value::AsHeld, o.durationUnits);
    // A location point of the visit is written with the activity instead.
    if (document.visit.locationType.empty())
        addAsHeld(block, "Location", o.location);
    if (!o.dataFile.empty())
        block.add(keyValueLine("Data File Name Location", {inQuotes(trim(o.dataFile))}));
    // The value goes through base::utf8Left with 9 before it is trimmed, so the cut is made on the
    // untrimmed text.
    if (!o.transport.empty())
        block.add(keyValueLine("Sample Transport ID", {trim(base::utf8Left(o.transport, 9))}));
    block.addIf("Sample Collection Procedure ID", c.procedure);
    block.addIf("Field Gear ID", c.gear);
    block.addIf("Gear Configuration ID", c.configuration);
    // The collector shown counts while the person is among the picked collectors: a pick
    // moves the name out of the list it was picked from.
    const auto& picked = o.collectors;
    // A typed last name writes the line on its own. Otherwise the person is written only when
    // found among the picked collectors, so an empty person never passes the second test.
    if (!o.lastNameTyped.empty() ||
        (!o.person.empty() && std::find(picked.begin(), picked.end(), o.person) != picked.end()))
        block.add(keyValueLine("Person", {trim(o.person)}));
}

// Writes gear details in a fixed order: electroshock fields, then sampling duration and trap net
// fields, then trawl fields.
void gearLines(const work::Gear& b, Block& block)
{
    block.addIf("Voltage", b.voltage);
    // The current type is written as held, with no trim.
    if (!b.currentType.empty())
        block.add("Current Type," + b.currentType + ",");
    block.addIf("Amperage", b.amperage);
    block.addIf("Pass Count", b.passCount);
    addQuantity(block, "Pass Length", b.passLength);
    block.addIf("Pulse Rate", b.pulseRate);
    addQuantity(block, "Total Energized Time", b.totalEnergizedTime);
    addQuoted(block, "Electroshock Comments", b.electroshockComments);

    addQuantity(block, "Sampling Duration", b.samplingDuration);
    // The three flags are tested separately, so each one that is set writes its own "Orientation
    // to Current" line.
    if (b.downCurrent)
        block.add("Orientation to Current,Down Current,");
    if (b.intoCurrent)
        block.add("Orientation to Current,Into Current,");
    if (b.crossCurrent)
        block.add("Orientation to Current,Cross Current,");
    block.addIf("Trap Net Relative Current Direction", b.trapNetCurrentDirection);
    block.addIf("Trap Net Relative Wind Direction", b.trapNetWindDirection);
    addQuoted(block, "Trap Net Comments", b.trapNetComments);

    // Trawl start and stop share one loop over references into b. An end with an empty type writes
    // nothing, even when its point is filled.
    for (const auto& [key, type, point] :
         {std::tuple<const char*, const std::string&, const std::string&>{
              "Trawl Start", b.trawlStart, b.trawlStartPoint},
          {"Trawl Stop", b.trawlStop, b.trawlStopPoint}}) {
        if (type.empty())
            continue;
        // Without a point the line holds only the type, "Trawl Start,T,", instead of "Trawl
        // Start,T,P,".
        if (point.empty())
            block.add(keyValueLine(key, {trim(type)}));
        else
            block.add(keyValueLine(key, {trim(type), trim(point)}));
    }
    addQuantity(block, "Trawl Start Depth to Bottom", b.startDepth);
    addQuantity(block, "Trawl Stop Depth to Bottom", b.stopDepth);
    addQuoted(block, "Trawl Start Additional Location Comments", b.trawlStartComments);
    addQuoted(block, "Trawl Stop Additional Location Comments", b.trawlStopComments);
    addQuantity(block, "Fished Duration", b.fishedDuration);
    addQuantity(block, "Fished Distance", b.fishedDistance);
    addQuantity(block, "Boat Speed", b.boatSpeed);
    // A trawl's relative directions are quoted free text, while the trap net's go through addIf.
    addQuoted(block, "Trawl Relative Current Direction", b.trawlCurrentDirection);
    addQuoted(block, "Trawl Relative Wind Direction", b.trawlWindDirection);
    addQuoted(block, "Trawl Comments", b.trawlComments);
}

}  // namespace rl::records
