// Batch files the writers make of work values, compared byte for byte with golden files.
#include <gtest/gtest.h>

#include "Entries.h"
#include "records/ActivityDetails.h"
#include "records/BioGroupWriters.h"
#include "records/ResultWriter.h"

namespace test {
namespace {

using namespace entries;
using rl::records::activityDetailsBlock;
using rl::records::FrequencyClass;

// Organization and trip lines once; the station and visit lines only when they change.
TEST(BatchGolden, AnExistingTripFileWithTwoActivitiesAtOneVisitAndASecondVisit)
{
    // The first activity of visit 3 at station rb-riv-001. The padded visit number and the comment
    // that starts with a space and holds a comma show in the golden bytes as the writers shape
    // them.
    Document first = fieldMeasurement("FM-01");
    first.visit.station = "rb-riv-001";
    first.context.visit = " 3 ";
    first.visit.arrival = {"04-16-2024", "0830", "EST Eastern Standard Time"};
    first.visit.departure = {"04-16-2024", "1600", "EST Eastern Standard Time"};
    first.activity.comment = " near bank, left";

    // A separate document for the results entered after the first activity. It is given only the
    // batch file and the result group, with no visit or activity values.
    Document results;
    inBatchFile(results);
    // Three results of group FIELDWAT: a plain value, an empty one and one padded with spaces, so
    // the golden file shows how each is written.
    enterResults(results, "FIELDWAT",
                 {{"WT", "Water temperature", "deg C", "12.5"},
                  {"DO", "Dissolved oxygen (DO)", "mg/l", ""},
                  {"PH", "pH", "SU", " 7.2 "}});

    // A copy of first, so its station and visit match. By the test's rule its block should not
    // repeat their lines, only the activity's.
    Document second = first;
    nextActivity(second, true, true);
    second.activity.id = "FM-02";
    // Clearing the comment and giving a replicate change only activity values of the copy.
    second.activity.comment = "";
    second.activity.replicate = "2";

    // A copy of second whose visit number and arrival change, so its block takes the visit lines
    // again. The arrival here has no time zone.
    Document third = second;
    nextActivity(third, true, false);
    third.context.visit = "4";
    third.visit.arrival = {"04-17-2024", "0900", ""};
    third.activity.id = "FM-03";
    // Clearing the replicate keeps the 2 from second out of this activity.
    third.activity.replicate = "";

    // Each block is built from its own document alone, and the order of the array is the order of
    // the file.
    const rl::records::Block blocks[] = {activityDetailsBlock(first), activityDetailsBlock(second),
                                         activityDetailsBlock(third)};
    // The result lines go between the first and second blocks, where they fall in the file after
    // the first activity.
    EXPECT_EQ(fileOf({blocks[0].lines, rl::records::enteredResultLines(results), blocks[1].lines,
                      blocks[2].lines}),
              recordsGolden("existing-trip.txt"));
}

TEST(BatchGolden, ANewTripFileBeginsWithTheTripAndItsProjects)
{
    Document e = fieldMeasurement("LK-01");
    // A typed trip together with the new-trip values makes this block open with the trip and its
    // projects, as the test's name says.
    e.typedTrip = "RB-2025-WINTER";
    e.newTrip.start = {"01-14-2025", "0800", "GMT"};
    e.newTrip.name = "Winter low-flow survey";
    // The leader padded with spaces and the comments holding a comma and quotes check how the trip
    // lines write them.
    e.newTrip.leader = " A. Alder ";
    e.newTrip.comments = "Ice on banks, \"thin\" in places";
    e.newTrip.projectShown = "LAKEMON";
    // As the sorted list of chosen projects holds them.
    e.newTrip.projects = {"LAKEMON Lake monitoring", "RIVMON  River monitoring"};
    // The visit is emptied so that only the station, visit number and location set below come from
    // it.
    e.visit = {};
    e.visit.station = "RB-LAK-001";
    e.context.visit = "1";
    e.visit.locationType = "WELL HEAD";
    e.visit.locationPoint = "W-3";
    e.visit.locationTyped = "W-3";
    e.projects.picked = "LAKEMON";
    e.projects.qc = 'Y';
    e.projects.matrix = "WATER";
    e.projects.chainOfCustody = "COC-7, box 2";

    const rl::records::Block block = activityDetailsBlock(e);
    EXPECT_EQ(fileOf({block.lines}), recordsGolden("new-trip.txt"));
}

TEST(BatchGolden, ASampleWithDepthProcedureGearTransportContainersAndCollectors)
{
    // A water sample with depth, gear and sample options. Several values carry spaces or a comma,
    // and the data file holds a backslash, so the golden file shows how each is trimmed and
    // quoted.
    Document e = waterSample("WS-01");
    nextActivity(e, true, true);
    e.depth.upper = "2";
    e.depth.upperUnit = "m";
    e.depth.lower = " 4";
    e.depth.lowerUnit = "m";
    e.depth.relative = "Mid-Depth";
    e.depth.zoneType = "Euphotic";
    e.depth.measuredFrom = "Bridge, east rail";
    e.depth.layer = "Thermocline";
    e.depth.layerIndicator = "A";
    e.collection = {"GRAB-01 ", "BOTTLE", "1L", ""};
    e.sample.volume = " 500 ";
    e.sample.volumeUnits = "ml";
    e.sample.temperaturePreservation = "Ice";
    e.sample.chemicalPreservation = "HNO3, pH<2";
    e.sample.containerSize = "1";
    e.sample.containerSizeUnits = "L";
    e.sample.containerColor = "Clear";
    e.sample.duration = "15";
    e.sample.durationUnits = "minutes";
    e.sample.location = "SAMPLING";
    e.sample.dataFile = "logs\\spring.csv";
    e.sample.transport = "ICEBOX-10X";
    e.sample.person = "Alder,Ann";
    // The collector list holds the same name as the person.
    e.sample.collectors = {"Alder,Ann"};

    EXPECT_EQ(fileOf({activityDetailsBlock(e).lines}), recordsGolden("sample.txt"));
}

// Each sample writes its own gear page; the gear page keeps its current type, so it comes again.
TEST(BatchGolden, BiologicalSamplesWithEachGearType)
{
    // An electroshock gear page; the net and trawl documents below start as copies of it.
    Document electroshock = biologicalSample("EF-01");
    nextActivity(electroshock, true, true);
    electroshock.gear.voltage = "300";
    electroshock.gear.currentType = "DC";
    electroshock.gear.amperage = "2.5";
    electroshock.gear.passCount = "1";
    electroshock.gear.passLength = {"100", "ft"};
    electroshock.gear.pulseRate = "60";
    electroshock.gear.totalEnergizedTime = {"12", "seconds"};
    electroshock.gear.electroshockComments = "Low flow, clear";

    Document net = electroshock;
    net.activity.id = "NT-01";
    // Emptying the gear drops the electroshock values. The current type is set again because the
    // gear page keeps it, as the test's comment says.
    net.gear = {};
    net.gear.currentType = "DC";
    net.gear.samplingDuration = {"2", "hours"};
    net.gear.intoCurrent = true;
    net.gear.trapNetCurrentDirection = "N";
    net.gear.trapNetWindDirection = "SW";
    net.gear.trapNetComments = "Set at dawn, lifted at noon";

    Document trawl = electroshock;
    trawl.activity.id = "TR-01";
    trawl.gear = {};
    trawl.gear.currentType = "DC";
    trawl.gear.trawlStart = "SAMPLING";
    trawl.gear.trawlStartPoint = "S-1";
    trawl.gear.trawlStop = "BOUNDARY";
    trawl.gear.startDepth = {"5", "ft"};
    trawl.gear.stopDepth = {"7", "m"};
    trawl.gear.trawlStartComments = "Buoy 3";
    trawl.gear.fishedDuration = {"10", "minutes"};
    trawl.gear.fishedDistance = {"0.5", "nmi"};
    trawl.gear.boatSpeed = {"2", "knots"};
    trawl.gear.trawlCurrentDirection = "Down, slow";
    trawl.gear.trawlWindDirection = "NE";
    trawl.gear.trawlComments = "Net snagged once";

    std::vector<Lines> blocks;
    // Every document's block must report its gear page written, and the activity id names the one
    // that fails.
    for (const Document* e : {&electroshock, &net, &trawl}) {
        const rl::records::Block block = activityDetailsBlock(*e);
        EXPECT_TRUE(block.followers.gearWritten) << e->activity.id;
        blocks.push_back(block.lines);
    }
    EXPECT_EQ(fileOf(blocks), recordsGolden("gear.txt"));
}

TEST(BatchGolden, LaboratoryLinesFollowEachResultAndLimitsFollowEachRow)
{
    Document e;
    inBatchFile(e);
    enterResults(e, "METALS",
                 {{"WT", "Water temperature", "deg C", "12.5"},
                  {"NO3", "Nitrate", "mg/l", ""},
                  {"PB", "Lead", "ug/l", "<0.5"},
                  {"P", "Phosphorus", "mg/l", "0.02"},
                  {"NH3", "Ammonia", "mg/l", "0.3"}});
    // With laboratory details given, each result is followed by its laboratory lines.
    e.entered.withLab = true;
    // The limits typed beside the results.
    std::vector<rl::work::LimitRow>& limits = e.lab.rows;
    // Row 0 gets no limits. Rows 1 to 4 each get a different mix of detection, low and high, and
    // one high is padded with a space.
    limits[1].detection = "0.05";
    limits[2].detection = "0.5";
    limits[2].low = "1";
    limits[2].high = "50";
    limits[3].high = " 2";
    // A low limit alone still names its units.
    limits[4].low = "0.1";
    // The trailing spaces of the lab id show in the golden bytes how it is written.
    e.lab.labId = "LAB01    ";
    e.lab.batchId = "B-77";
    e.lab.certifiedYes = true;
    e.lab.date = "04-20-2024";
    e.lab.time = "1030";
    e.lab.zone = "EST";

    EXPECT_EQ(fileOf({rl::records::enteredResultLines(e)}), recordsGolden("laboratory.txt"));
}

TEST(BatchGolden, BioResultGroupsWithTheirCountRows)
{
    // A summary group with a padded id, count and description, and no counts by condition.
    rl::work::BioGroup summary;
    summary.subjectTaxon = "Salmo trutta";
    summary.id = " G1 ";
    summary.typeCode = "STGS";
    summary.description = " Adults, pool 2";
    summary.count = " 14 ";
    rl::work::BioGroup byBiological;
    byBiological.subjectTaxon = "Salmo trutta";
    byBiological.speciesNumber = "3";
    byBiological.id = "G2";
    byBiological.typeCode = "STFC";
    byBiological.primaryCondition = "SEX";
    byBiological.secondaryCondition = "LIFESTAGE";
    byBiological.typeIndicator = "B";
    byBiological.conditionCounts = {{"FEMALE", "ADULT", "4"}, {"MALE", "ADULT", "6"}};
    // The count rows of the group by biological condition are still on its page.
    rl::work::BioGroup byPhysical = byBiological;
    byPhysical.id = "G3";
    byPhysical.speciesNumber = "";
    byPhysical.typeIndicator = "P";
    // The chained assignment empties both the primary and the secondary condition.
    byPhysical.primaryCondition = byPhysical.secondaryCondition = "";
    byPhysical.lifestage = "Juvenile";
    byPhysical.commonClass = "\"Length,Fork(Fish)\"";
    byPhysical.classUnit = "mm";
    byPhysical.physicalCounts = {{"50", "99", "7"}, {"100", "149", "2"}};

    // The three groups' lines are joined into one file in this order.
    EXPECT_EQ(
        fileOf(
            {rl::records::bioResultGroupLines(summary),
             rl::records::frequencyClassLines(byBiological, FrequencyClass::ByBiologicalCondition),
             rl::records::frequencyClassLines(byPhysical, FrequencyClass::ByPhysicalCondition)}),
        recordsGolden("bio-groups.txt"));
}

}  // namespace
}  // namespace test
