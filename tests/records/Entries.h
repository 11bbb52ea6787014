#pragma once

// Documents as the steps before a writer leave them, handed straight to the writers: a base
// document per kind of activity, each case changing only what it is about.
#include <string>
#include <vector>

#include "base/Text.h"
#include "records/KeyValueLine.h"
#include "support/TestProgram.h"
#include "work/Document.h"

namespace test {

using Lines = std::vector<std::string>;

namespace entries {

using rl::work::Document;

// A new file of this run for organization REEDBAY: a batch file, or a KAV file.
inline rl::work::Work batchWork()
{
    rl::work::Work w;
    w.format.batch = true;
    w.organization = rl::work::Organization("REEDBAY ");
    return w;
}
inline rl::work::Work kavWork()
{
    rl::work::Work w = batchWork();
    w.format.batch = false;
    w.format.kav = w.format.saveKav = true;
    return w;
}
// The document's work in a new batch or KAV file of this run, the rest kept.
inline void inBatchFile(Document& d)
{
    static_cast<rl::work::Work&>(d) = batchWork();
}
inline void inKavFile(Document& d)
{
    static_cast<rl::work::Work&>(d) = kavWork();
}

// An activity of a batch file at visit 1 of station RB-RIV-001 of the existing trip
// RB-2024-SPRING: started 04-16-2024 0915 EST, of project RIVMON, not for quality control.
inline Document activity(const std::string& id, bool sample, const std::string& category,
                         const std::string& medium)
{
    Document e;
    inBatchFile(e);
    e.visit.trip = "RB-2024-SPRING";
    e.visit.tripNumber = "1001";
    e.visit.station = "RB-RIV-001";
    e.context.visit = "1";
    rl::work::Activity& a = e.activity;
    a.id = id;
    a.sample = sample;
    a.field = !sample;
    a.category = category;
    a.medium = a.mediumShown = medium;
    a.start = {"04-16-2024", "0915", "EST Eastern Standard Time"};
    e.projects.chosen = {"RIVMON  River monitoring"};
    e.projects.shown = "RIVMON";
    e.projects.qc = 'N';
    return e;
}
inline Document fieldMeasurement(const std::string& id)
{
    return activity(id, false, "Routine Msr/Obs", "Water");
}
inline Document waterSample(const std::string& id)
{
    return activity(id, true, "Routine Sample", "Water");
}
inline Document biologicalSample(const std::string& id)
{
    return activity(id, true, "Routine Sample", "Biological");
}

// "Enter More Data For:" answered for a later activity of the file: no organization or trip
// lines, the station and visit lines only when they change, the visit's times emptied.
inline void nextActivity(Document& e, bool sameStation, bool sameVisit)
{
    e.answers.moreData = rl::work::Answer::Yes;
    e.answers.sameStation = rl::work::answerOf(sameStation, !sameStation);
    e.answers.sameVisit = rl::work::answerOf(sameVisit, !sameVisit);
    e.visit.arrival = {};
    e.visit.departure = {};
}

// A row of a characteristic group: its ID, name, units and the result typed.
struct Row {
    std::string id, name, units, result;
};

// The group's rows laid out in the group, the result grid and the limits grid, as the result
// screen holds them; the limits are typed into `e.lab.rows` afterwards.
inline void enterResults(Document& e, const std::string& group, const std::vector<Row>& rows)
{
    e.group = {.id = group, .rows = {}, .habitat = false, .labSample = false, .lineId = {}};
    e.entered.rows.clear();
    e.lab.rows.clear();
    for (const Row& r : rows) {
        e.group.rows.push_back({r.id, r.name, r.units});
        e.entered.rows.push_back({r.id, r.result});
        e.lab.rows.push_back({r.id, r.name, r.units, "", "", ""});
    }
}

// The bytes the output file holds once the blocks are appended in turn.
inline std::string fileOf(const std::vector<Lines>& blocks)
{
    std::string bytes;
    for (const Lines& block : blocks)
        for (const std::string& line : block)
            bytes += base::oneLine(line) + "\r\n";
    return bytes;
}

// The bytes of a file under tests/golden/records/.
inline std::string recordsGolden(const std::string& name)
{
    return golden("records/" + name);
}

}  // namespace entries
}  // namespace test
