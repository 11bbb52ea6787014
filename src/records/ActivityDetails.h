#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class Program;

namespace records {

// Lines of one step and the screen changes that follow once they are in the file, so that a
// block that could not be written changes no screen.
struct Block {
    std::vector<std::string> lines;
    std::vector<std::function<void()>> afterWrite;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // "key," + the field trimmed + "," when the field holds anything.
    void addIf(std::string_view key, const std::string& field);
    void then(std::function<void()> change) { afterWrite.push_back(std::move(change)); }
};

// The activity-details block of the batch file for the activity on the screens now: header
// lines, activity lines, depth lines and, for a sample, the sample and gear-detail lines.
Block activityDetailsBlock(Program& program);
// Appends the activity-details block to a batch file, then copies the trip, station and visit
// to the result screen, sets the group filters and empties the gear details of a sample.
// Writes nothing to a KAV file: its records carry the details. Throws platform::FileError.
void writeActivityDetails(Program& program);

// The groups of the block, in their order; each adds its lines and changes to `block`.
// Organization, trip, station, visit, arrival and departure, by the connected screens.
void connectedHeaderLines(Program& program, Block& block);
// The same from the stand-alone set-up screen.
void standAloneHeaderLines(Program& program, Block& block);
// The new trip's dates, description and projects.
void newTripLines(Program& program, Block& block, bool standAlone);
// The activity: ID, type, category, medium, times, projects, QC, location, matrix, custody,
// parents, intent and the biological details; sets the group screen's filters.
void activityLines(Program& program, Block& block);
// Depth, depth range, relative depth, zone, reference and layer (every activity).
void depthLines(Program& program, Block& block);
// Amounts, preservation, container, duration, location, data file, transport, procedure,
// gear, configuration and collector (samples).
void sampleLines(Program& program, Block& block);
// Electroshock, net or trap and trawl details (samples).
void gearLines(Program& program, Block& block);

}  // namespace records
}  // namespace rl
