#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "work/Document.h"

namespace rl::records {

// What a written block leaves for the screens to follow, once its lines are in the file.
struct Followers {
    bool gearWritten = false;  // a sample's gear details went into the file
};

// Lines of one step and what the screens follow once they are in the file.
struct Block {
    std::vector<std::string> lines;
    Followers followers;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // "key," + the field trimmed + "," when the field holds anything.
    void addIf(std::string_view key, const std::string& field);
};

// The activity-details block of the batch file: header lines, activity lines, depth lines and,
// for a sample, the sample and gear-detail lines.
Block activityDetailsBlock(const work::Document& document);

// The groups of the block, in their order; each adds its lines to `block`.
// Organization, trip, station, visit, arrival and departure of connected work.
void connectedHeaderLines(const work::Document& document, Block& block);
// The same from the stand-alone set-up.
void standAloneHeaderLines(const work::Document& document, Block& block);
// The new trip's dates, description and projects.
void newTripLines(const work::NewTrip& trip, Block& block, bool standAlone);
// The activity: ID, type, category, medium, times, projects, QC, location, matrix, custody,
// parents, intent and the biological details.
void activityLines(const work::Document& document, Block& block);
// Depth, depth range, relative depth, zone, reference and layer (every activity).
void depthLines(const work::Depth& depth, Block& block);
// Amounts, preservation, container, duration, location, data file, transport, procedure,
// gear, configuration and collector (samples).
void sampleLines(const work::Document& document, Block& block);
// Electroshock, net or trap and trawl details (samples).
void gearLines(const work::Gear& gear, Block& block);

}  // namespace rl::records
