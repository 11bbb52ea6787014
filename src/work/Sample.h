#pragma once

#include <string>
#include <vector>

namespace rl::work {

// The depth of the activity as the sample screen holds it; every activity has one.
struct Depth {
    std::string depth, unit;
    std::string upper, upperUnit;
    std::string lower, lowerUnit;
    std::string relative, zoneType, measuredFrom;
    std::string layer, layerIndicator;  // "Thermocline", "Pycnocline" or "Halocline" and its value
};

// How the sample was collected: the sample screen's choice, the gear type its details follow.
struct Collection {
    std::string procedure, gear, configuration;
    std::string gearType;  // "Electroshock", "Net/Horizontal Tow", ... ("" without gear)
};

// How the sample was taken and kept, as the sample-options screen holds it.
struct Sample {
    std::string volume, volumeUnits;
    std::string weight, weightUnits;
    std::string temperaturePreservation, chemicalPreservation;
    std::string containerSize, containerSizeUnits, containerColor;
    std::string duration, durationUnits;
    std::string location, dataFile, transport;
    std::string person;                   // the collector shown
    std::vector<std::string> collectors;  // the collectors picked
    std::string lastNameTyped;            // a collector's name typed, not picked
};

// A quantity of the gear pages: the value typed and the unit of the option set ("" when none).
struct Quantity {
    std::string value, unit;
};

// A unit is written only with its value.
inline std::string unitOf(const Quantity& q)
{
    return q.value.empty() ? std::string() : q.unit;
}

// The electroshock, net or trap and trawl details of the sample's gear: the gear page's choice,
// replaced whole when the procedure or gear changes, fresh for each activity.
struct Gear {
    std::string voltage, currentType, amperage, passCount;  // currentType "AC", "DC" or ""
    Quantity passLength;
    std::string pulseRate;
    Quantity totalEnergizedTime;
    std::string electroshockComments;
    Quantity samplingDuration;
    bool downCurrent = false, intoCurrent = false, crossCurrent = false;
    std::string trapNetCurrentDirection, trapNetWindDirection, trapNetComments;
    std::string trawlStart, trawlStartPoint, trawlStop, trawlStopPoint;
    Quantity startDepth, stopDepth;
    std::string trawlStartComments, trawlStopComments;
    Quantity fishedDuration, fishedDistance, boatSpeed;
    std::string trawlCurrentDirection, trawlWindDirection, trawlComments;
};

// The orientation to the current checked ("" when none is).
inline std::string orientationOf(const Gear& g)
{
    if (g.crossCurrent)
        return "Cross Current";
    if (g.intoCurrent)
        return "Into Current";
    if (g.downCurrent)
        return "Down Current";
    return {};
}

}  // namespace rl::work
