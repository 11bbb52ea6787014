/*
 * Checks a written output file against the File plan that produced it and returns a list of
 * problem sentences, empty when the file matches. checkBatch reads comma-separated key lines and
 * gathers them into a block for each activity under the last Activity ID line. checkKav reads
 * tilde-separated records that name their activity in field 6. Both build their expectations from
 * the plan through shared helpers: ownValues and leakedFrom find one activity's values under
 * another, and atLocationPoint and startTimes carry visit and screen state forward across
 * activities. split and lines turn the CRLF bytes into fields, and difference formats where two
 * file versions part, for failure messages.
 */
#pragma once

// What a planned file must hold, computed from what the plan typed: every activity's block once
// and before its results, a depth exactly where one was entered, each group's own values, and
// no activity's values under another activity.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Text.h"
#include "roads/RoadPlan.h"

namespace test::plan {

using Problems = std::vector<std::string>;

// Keeps empty pieces and always returns at least one piece. split("a,,b", ",") gives a, an empty
// string and b, and an empty text gives one empty string, so callers may read parts[0] without
// checking.
inline std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(separator, at)) != std::string::npos;
         at = end + separator.size())
        parts.push_back(text.substr(at, end - at));
    parts.push_back(text.substr(at));
    return parts;
}

// Only the single empty piece after a final CRLF is dropped. "END\r\n" gives {"END"}, empty bytes
// give no lines, and a blank line inside the file stays as an empty string.
inline std::vector<std::string> lines(const std::string& bytes)
{
    std::vector<std::string> out = split(bytes, "\r\n");
    if (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

// Where two versions of a file part: the first line that differs, with its neighbours.
inline std::string difference(const std::string& a, const std::string& b, const std::string& nameA,
                              const std::string& nameB)
{
    const std::vector<std::string> la = lines(a), lb = lines(b);
    std::size_t at = 0;
    // Stops at the first unequal line or at the end of the shorter file. When one file is a prefix
    // of the other, at is the shorter length and the window shows the longer file's extra lines.
    // The reported line number is 1-based.
    while (at < la.size() && at < lb.size() && la[at] == lb[at])
        ++at;
    std::string out = "  from line " + std::to_string(at + 1) + ":\n";
    for (const auto& [name, all] : {std::pair{nameA, &la}, std::pair{nameB, &lb}}) {
        out += "  ---- " + name + " ----\n";
        // Shows two lines before the parting line and three after, clipped to each file's length.
        // With at = 5, indices 3 to 8 are printed, and index 5 is marked with >.
        for (std::size_t i = at > 2 ? at - 2 : 0; i < std::min(all->size(), at + 4); ++i)
            out += "  " + std::string(i == at ? "> " : "  ") + (*all)[i] + "\n";
    }
    return out;
}

// The values an activity typed that no other activity types: its ID, depth, results, groups.
inline std::vector<std::string> ownValues(const Activity& a)
{
    // Empty depths are skipped, so an activity without a depth owns no empty string. A group's
    // description counts only when the group has a bio ID.
    std::vector<std::string> v{a.id};
    for (const std::string& d : {a.depth, a.upperDepth, a.lowerDepth})
        if (!d.empty())
            v.push_back(d);
    for (const Group& g : a.groups) {
        v.insert(v.end(), g.results.begin(), g.results.end());
        if (!g.bioId.empty())
            v.insert(v.end(), {g.bioId, g.description});
    }
    return v;
}

// Which activity's value `field` is, other than `self`; -1 when none.
inline int leakedFrom(const File& f, int self, const std::string& field)
{
    for (int j = 0; j < static_cast<int>(f.activities.size()); ++j) {
        // Skipping self means a value the activity typed itself is not counted against it. A value
        // that both it and another activity typed is still reported as the first such other
        // activity's.
        if (j == self)
            continue;
        const std::vector<std::string> own = ownValues(f.activities[j]);
        if (std::find(own.begin(), own.end(), field) != own.end())
            return j;
    }
    return -1;
}

// Whether each activity's visit was given a location point; with `cleared`, whether one was
// picked and cleared for none.
inline std::vector<bool> atLocationPoint(const File& f, bool cleared = false)
{
    std::vector<bool> out;
    bool point = false;
    for (const Activity& a : f.activities) {
        // An activity on the NewActivity route stays on the same visit and so inherits the
        // previous activity's answer. A NewActivity at index 0 gets false.
        if (a.route != Route::NewActivity)
            point = cleared ? a.pointCleared : a.locationPoint;
        out.push_back(point);
    }
    return out;
}

// Each activity's start time and zone: the ones typed, else those the activity before it at
// the same station left on the activity screen (a new station starts without).
inline std::vector<std::pair<std::string, std::string>> startTimes(const File& f)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::pair<std::string, std::string> held;
    for (const Activity& a : f.activities) {
        // FirstVisit and NewStation clear what the screen held, and any activity with a typed hour
        // replaces it. A FirstVisit with an hour followed by a NewActivity without one gives both
        // the first's startTime() and zone; a later NewStation without an hour gives an empty
        // pair.
        if (a.route == Route::FirstVisit || a.route == Route::NewStation)
            held = {};
        if (!a.startHour.empty())
            held = {a.startTime(), a.zone};
        out.push_back(held);
    }
    return out;
}

inline int activityIndex(const File& f, const std::string& id)
{
    // Returns the first activity whose ID matches, or -1, which callers report as a line or record
    // of an activity the plan never entered.
    for (int i = 0; i < static_cast<int>(f.activities.size()); ++i)
        if (f.activities[i].id == id)
            return i;
    return -1;
}

inline bool isResultLine(const std::string& key)
{
    static const std::vector<std::string> keys{
        "Char Group ID", "Result",        "Bio Result Group",
        "Pcount",        "Bcount",        "Count",
        "Common Class",  "Bio Condition", "Bio Result Group Description"};
    // Consulted only for lines before any known Activity ID line: result keys there are reported,
    // other keys pass.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The gear-page lines of a batch block. The road types no detail for the gear it keeps, so
// none may be written.
inline bool isGearDetailLine(const std::string& key)
{
    static const char* const keys[] = {"Voltage",
                                       "Current Type",
                                       "Amperage",
                                       "Pass Count",
                                       "Pass Length",
                                       "Pulse Rate",
                                       "Total Energized Time",
                                       "Electroshock Comments",
                                       "Sampling Duration",
                                       "Orientation to Current",
                                       "Fished Duration",
                                       "Fished Distance",
                                       "Boat Speed"};
    // Besides the listed keys, any key starting with "Trap Net " or "Trawl " counts, since rfind
    // at position 0 tests only a prefix.
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys) ||
           key.rfind("Trap Net ", 0) == 0 || key.rfind("Trawl ", 0) == 0;
}

// A batch file: key,value,... lines under the activity of the last "Activity ID" line.
inline Problems checkBatch(const File& f, const std::string& bytes)
{
    Problems p;
    const std::vector<std::string> all = lines(bytes);
    const int n = static_cast<int>(f.activities.size());
    // seen counts the Activity ID lines of each activity, and block gathers the fields of the
    // lines that follow each one.
    std::vector<int> seen(n, 0);
    std::vector<std::vector<std::vector<std::string>>> block(n);
    std::vector<bool> stationLine(n), visitLine(n);
    std::vector<std::string> visitNumber(n);
    // Station ID and Visit Number lines are held pending until the next known Activity ID line,
    // which takes them and clears them. Each therefore belongs to the block it precedes.
    bool pendingStation = false;
    bool pendingVisit = false;
    std::string pendingVisitNumber;
    int current = -1;
    int last = -1;
    for (const std::string& line : all) {
        const std::vector<std::string> fields = split(line, ",");
        // split always yields at least one piece, so fields[0] exists even for an empty line.
        const std::string& key = fields[0];
        if (key == "Station ID") {
            pendingStation = true;
            continue;
        }
        if (key == "Visit Number") {
            pendingVisit = true;
            pendingVisitNumber = fields.size() > 1 ? fields[1] : "";
            continue;
        }
        if (key == "Activity ID") {
            const std::string id = fields.size() > 1 ? fields[1] : "";
            // An unknown ID leaves current at -1. The lines after it are then skipped like lines
            // before any activity, rather than joining the previous block.
            current = activityIndex(f, id);
            if (current < 0) {
                p.push_back("an activity line of an activity nobody entered: " + line);
                continue;
            }
            if (++seen[current] > 1)
                p.push_back("the block of " + id + " is written again");
            // last is the highest index met so far, and an ID below it means the blocks are out of
            // the plan's order. For indices 0, 2, 1, the block of activity 1 is reported.
            if (current < last)
                p.push_back("the block of " + id + " comes after a later activity's");
            last = std::max(last, current);
            stationLine[current] = pendingStation;
            visitLine[current] = pendingVisit;
            visitNumber[current] = pendingVisitNumber;
            pendingStation = pendingVisit = false;
            continue;
        }
        if (current < 0) {
            if (isResultLine(key))
                p.push_back("a result line before any activity line: " + line);
            continue;
        }
        block[current].push_back(fields);
    }

    // point and cleared are computed once for all activities, because each activity's value
    // depends on the ones before it.
    const std::vector<bool> point = atLocationPoint(f);
    const std::vector<bool> cleared = atLocationPoint(f, true);
    for (int i = 0; i < n; ++i) {
        const Activity& a = f.activities[i];
        if (seen[i] == 0) {
            p.push_back("no block of " + a.id);
            continue;
        }
        // An activity that opens a visit must be preceded by a Visit Number line equal to its
        // typed visit. A NewActivity must have neither a station line nor a visit line, while
        // FirstVisit and NewStation also need a Station ID line.
        const bool newVisit = a.route != Route::NewActivity;
        if (newVisit && !visitLine[i])
            p.push_back(a.id + ": no Visit Number line before its block");
        if (newVisit && visitLine[i] && visitNumber[i] != a.visit)
            p.push_back(a.id + ": Visit Number " + visitNumber[i] + ", typed " + a.visit);
        if (!newVisit && (visitLine[i] || stationLine[i]))
            p.push_back(a.id + ": a new activity at the same visit has a station or visit line");
        if ((a.route == Route::FirstVisit || a.route == Route::NewStation) && !stationLine[i])
            p.push_back(a.id + ": no Station ID line before its block");

        std::vector<std::string> depths, uppers, lowers, starts, zones;
        std::map<std::string, int> values;
        int locations = 0;
        int results = 0;
        std::vector<std::string> labBatches;
        for (const std::vector<std::string>& fields : block[i]) {
            if (fields[0] == "Result")
                ++results;
            if (isGearDetailLine(fields[0]))
                p.push_back(a.id + ": a gear detail line nobody typed for its gear: " + fields[0]);
            if (fields[0] == "Lab Batch ID")
                labBatches.push_back(fields.size() > 1 ? fields[1] : "");
            // A result's laboratory is one of its organization's.
            if (fields[0] == "Result Lab ID" && fields.size() > 1 &&
                (fields[1] == "FENLAB") != (f.organization == "FENWATCH"))
                p.push_back(a.id + ": laboratory " + fields[1] + " in a file of " + f.organization);
            if (fields[0] == "Depth")
                depths.push_back(fields.size() > 1 ? fields[1] : "");
            if (fields[0] == "Upper Depth")
                uppers.push_back(fields.size() > 1 ? fields[1] : "");
            if (fields[0] == "Lower Depth")
                lowers.push_back(fields.size() > 1 ? fields[1] : "");
            if (fields[0] == "Start Time")
                starts.push_back(fields.size() > 1 ? fields[1] : "");
            if (fields[0] == "Start Time Zone")
                zones.push_back(fields.size() > 1 ? fields[1] : "");
            // "Clear" keeps the picked point's type, which a sample's lines print alone.
            if (fields[0] == "Location" &&
                !(cleared[i] && (fields.size() < 3 || fields[2].empty())))
                ++locations;
            // Every field after the key is counted in values across the whole block. A typed
            // result must therefore appear exactly once anywhere in it, under whatever key carries
            // it.
            for (std::size_t k = 1; k < fields.size(); ++k) {
                ++values[fields[k]];
                if (const int j = leakedFrom(f, i, fields[k]); j >= 0)
                    p.push_back(a.id + "'s block holds " + f.activities[j].id + "'s value \"" +
                                fields[k] + "\" (line " + fields[0] + ")");
            }
        }
        // Laboratory details follow each result of the group they were typed for.
        if (!a.labBatch.empty() &&
            labBatches != std::vector<std::string>(static_cast<std::size_t>(results), a.labBatch))
            p.push_back(a.id + ": lab batch " + a.labBatch + " typed, " +
                        std::to_string(labBatches.size()) + " Lab Batch ID lines for " +
                        std::to_string(results) + " results");
        // The check above wants one Lab Batch ID line per Result line, each equal to the typed
        // batch: three results with batch B need B three times. Without a typed batch, a Lab Batch
        // ID line is reported only when no lab limit was typed either.
        if (a.labBatch.empty() && !labBatches.empty() && a.labLimit.empty())
            p.push_back(a.id + ": no laboratory details typed, a Lab Batch ID line \"" +
                        labBatches[0] + "\"");
        // A visit with a location point needs exactly one counted Location line, and one without a
        // point needs none. A cleared point's line with no third field was not counted above.
        if (locations != (point[i] ? 1 : 0))
            p.push_back(a.id + ": " + std::to_string(locations) + " Location lines, its visit " +
                        (point[i] ? "has a location point" : "has no location point"));
        if (a.depth.empty() && !depths.empty())
            p.push_back(a.id + ": a Depth line (\"" + depths[0] + "\") but no depth entered");
        // A typed depth must appear as exactly one Depth line with the same value, and the check
        // above allows no Depth line when no depth was typed.
        if (!a.depth.empty() && depths != std::vector<std::string>{a.depth})
            p.push_back(a.id + ": depth " + a.depth +
                        " entered, the block's Depth lines: " + std::to_string(depths.size()) +
                        (depths.empty() ? "" : " (\"" + depths[0] + "\")"));
        // once turns a typed value into the exact list of lines expected: none for an empty value
        // and a single line for anything else. The depth range, the start time and the zone are
        // all held to it.
        const auto once = [](const std::string& v) {
            return v.empty() ? std::vector<std::string>{} : std::vector<std::string>{v};
        };
        if (uppers != once(a.upperDepth) || lowers != once(a.lowerDepth))
            p.push_back(a.id + ": range " + a.upperDepth + "-" + a.lowerDepth + " typed, " +
                        std::to_string(uppers.size()) + " Upper Depth and " +
                        std::to_string(lowers.size()) + " Lower Depth lines");
        // The expected start time is the one left on screen, so a NewActivity that typed none must
        // still repeat the previous activity's time and zone.
        const auto [start, zone] = startTimes(f)[i];
        if (starts != once(start) || zones != once(zone))
            p.push_back(a.id + ": start time \"" + start + "\" " + zone + " on screen, " +
                        std::to_string(starts.size()) + " Start Time lines" +
                        (starts.empty() ? "" : " (\"" + starts[0] + "\")") + " and " +
                        std::to_string(zones.size()) + " Start Time Zone lines" +
                        (zones.empty() ? "" : " (\"" + zones[0] + "\")"));
        // values uses operator[], so a result that was never written reads as zero and is reported
        // as written 0 times.
        for (const Group& g : a.groups) {
            for (const std::string& r : g.results)
                if (values[r] != 1)
                    p.push_back(a.id + ": result " + r + " written " + std::to_string(values[r]) +
                                " times in its block");
            if (!g.bioId.empty() && values[g.bioId] != 1)
                p.push_back(a.id + ": bio group " + g.bioId + " written " +
                            std::to_string(values[g.bioId]) + " times in its block");
            if (!g.description.empty() && values[g.description] != 1)
                p.push_back(a.id + ": the description of " + g.bioId + " written " +
                            std::to_string(values[g.description]) + " times in its block");
        }
    }
    // END must be the last line, followed by at most one CRLF, since lines drops only that one
    // trailing empty piece.
    if (all.empty() || all.back() != "END")
        p.push_back("the file does not end with END");
    return p;
}

// KAV fields (1-based) the next activity may legitimately share: matrix, chain of custody and
// the laboratory details stay on screens the next activity passes.
inline bool keptOnScreens(std::size_t field)
{
    // Fields 39 to 46 inclusive are left out of checkKav's leak check, and every other field is
    // checked.
    return field >= 39 && field <= 46;
}

// A KAV file: one record per result or class, its activity in field 6.
inline Problems checkKav(const File& f, const std::string& bytes)
{
    Problems p;
    const int n = static_cast<int>(f.activities.size());
    // records counts the records of each activity. lastValues counts how many records end with
    // each value, keyed by activity ID, a newline, then the record's last field.
    std::vector<int> records(n, 0);
    std::map<std::string, int> lastValues;
    const std::vector<bool> point = atLocationPoint(f);
    int last = -1;
    for (const std::string& line : lines(bytes)) {
        const std::vector<std::string> fields = split(line, "~");
        // Records shorter than 54 fields are reported and skipped before any field is read, so
        // every field number below 54 stays in range. Fish fields beyond that need their own
        // length test.
        if (fields.size() < 54) {
            p.push_back("a record of " + std::to_string(fields.size()) + " fields: " + line);
            continue;
        }
        // field turns the 1-based numbers used in the messages into vector indices.
        auto field = [&fields](std::size_t k) { return fields[k - 1]; };
        const int i = activityIndex(f, field(6));
        if (i < 0) {
            p.push_back("a record of an activity nobody entered (\"" + field(6) + "\"): " + line);
            continue;
        }
        const Activity& a = f.activities[i];
        ++records[i];
        if (i < last)
            p.push_back("a record of " + a.id + " after a later activity's");
        last = std::max(last, i);
        // Every record names its station and project; a water result, its group.
        if (field(2).empty() || field(5).empty() || (a.kind != Kind::Fish && field(52).empty()))
            p.push_back(a.id + ": fields 2, 5, 52 \"" + field(2) + "\",\"" + field(5) + "\",\"" +
                        field(52) + "\"");
        // Fields 26 and 28 must equal the typed upper and lower depth, and field 27 must be filled
        // exactly when an upper depth was typed.
        if (field(26) != a.upperDepth || field(27).empty() != a.upperDepth.empty() ||
            field(28) != a.lowerDepth)
            p.push_back(a.id + ": fields 26-28 \"" + field(26) + "\",\"" + field(27) + "\",\"" +
                        field(28) + "\", range typed \"" + a.upperDepth + "\"-\"" + a.lowerDepth +
                        "\"");
        // Field 21 must equal the entered depth, and field 22 must be filled exactly when a depth
        // was entered.
        if (field(21) != a.depth || field(22).empty() != a.depth.empty())
            p.push_back(a.id + ": fields 21-22 \"" + field(21) + "\",\"" + field(22) +
                        "\", depth entered \"" + a.depth + "\"");
        // As in the batch check, fields 11 and 12 must hold the start time and zone left on
        // screen, carried from earlier activities of the same station.
        if (const auto [start, zone] = startTimes(f)[i]; field(11) != start || field(12) != zone)
            p.push_back(a.id + ": fields 11-12 \"" + field(11) + "\",\"" + field(12) +
                        "\", start time on screen \"" + start + "\" " + zone);
        // A record's laboratory is one of its organization's.
        const bool fen = f.organization == "FENWATCH";
        // An empty field 41 passes; otherwise FENLAB must appear exactly in FENWATCH files.
        if (!field(41).empty() && (field(41) == "FENLAB") != fen)
            p.push_back(a.id + ": field 41 \"" + field(41) +
                        "\", a laboratory of another "
                        "organization than " +
                        f.organization);
        // Checked only when a batch was typed; with none typed, field 42 may hold anything.
        if (!a.labBatch.empty() && field(42) != a.labBatch)
            p.push_back(a.id + ": field 42 \"" + field(42) + "\", lab batch typed " + a.labBatch);
        // Field 36 must be filled exactly when the visit has a location point.
        if (field(36).empty() == point[i])
            p.push_back(a.id + ": field 36 \"" + field(36) + "\", its visit " +
                        (point[i] ? "has a location point" : "has no location point"));
        for (std::size_t k = 1; k <= fields.size(); ++k)
            if (!keptOnScreens(k))
                if (const int j = leakedFrom(f, i, field(k)); j >= 0)
                    p.push_back(a.id + "'s record holds " + f.activities[j].id + "'s value \"" +
                                field(k) + "\" in field " + std::to_string(k));
        if (a.kind == Kind::Fish) {
            // A fish record needs at least 80 fields. A shorter one is reported and its group
            // checks are skipped, though it still counts in records.
            if (fields.size() < 80) {
                p.push_back(a.id + ": a fish record of " + std::to_string(fields.size()) +
                            " fields");
                continue;
            }
            // The road types no sampling effort for the gear it keeps: none, and no unit.
            for (std::size_t k = 54; k <= 63; ++k)
                if (!field(k).empty())
                    p.push_back(a.id + ": field " + std::to_string(k) + " \"" + field(k) +
                                "\", no sampling effort typed for its gear");
            // The group is found by the bio ID in field 64, and the first group with that ID is
            // used.
            const auto g = std::find_if(a.groups.begin(), a.groups.end(),
                                        [&](const Group& gr) { return gr.bioId == field(64); });
            if (g == a.groups.end())
                p.push_back(a.id + ": a record of bio group \"" + field(64) +
                            "\", typed groups of the activity are others");
            else {
                const bool byPhysical = g->bioType == BioType::ByPhysicalCondition;
                const bool summary = onResultGrid(g->bioType);
                // Among fish records, only those of groups for which onResultGrid holds are
                // counted in lastValues. Other groups' records are not matched against results in
                // the final loop.
                if (summary)
                    ++lastValues[a.id + "\n" + fields.back()];
                // Field 67 must hold the typed count for result-grid groups, except Census groups,
                // which must leave it empty.
                if (summary && field(67) != (g->bioType == BioType::Census ? "" : g->count))
                    p.push_back(a.id + ": group " + g->bioId + " field 67 \"" + field(67) +
                                "\", count typed " + g->count);
                // A group by sex and life stage names both conditions and both values.
                if (g->byLifeStage &&
                    (field(68) != "SEX" || field(69) != "LIFESTAGE" || field(70).empty() ||
                     field(71) != base::toUpper(g->lifeStage)))
                    p.push_back(a.id + ": group " + g->bioId + " fields 68-71 \"" + field(68) +
                                "\",\"" + field(69) + "\",\"" + field(70) + "\",\"" + field(71) +
                                "\", life stage picked \"" + g->lifeStage + "\"");
                // Fields 50 and 66 must name the picked taxon and the typed description for every
                // group kind.
                if (field(50) != g->taxon)
                    p.push_back(a.id + ": group " + g->bioId + " field 50 \"" + field(50) +
                                "\", subject taxon picked \"" + g->taxon + "\"");
                if (field(66) != g->description)
                    p.push_back(a.id + ": group " + g->bioId + " field 66 \"" + field(66) +
                                "\", typed \"" + g->description + "\"");
                // Field 80 must be empty for result-grid groups, P for groups by physical
                // condition and B for the rest.
                if (field(80) != (summary ? "" : byPhysical ? "P" : "B"))
                    p.push_back(a.id + ": group " + g->bioId + " field 80 \"" + field(80) + "\"");
                // Only a group by physical condition picks a common class and its unit.
                if (field(72).empty() == byPhysical || field(73).empty() == byPhysical)
                    p.push_back(a.id + ": group " + g->bioId + " (" +
                                (byPhysical ? "by physical condition"
                                 : summary  ? "on the result grid"
                                            : "by sex") +
                                ") fields 72-73 \"" + field(72) + "\",\"" + field(73) + "\"");
            }
        } else {
            // Every non-fish record counts its last field, which the final loop compares with each
            // typed result.
            ++lastValues[a.id + "\n" + fields.back()];
        }
    }
    // Each activity needs at least one record. Each typed result must then be the last field of
    // exactly one counted record: a result found in two records or in none is reported with its
    // count.
    for (int i = 0; i < n; ++i) {
        const Activity& a = f.activities[i];
        if (records[i] == 0) {
            p.push_back("no record of " + a.id);
            continue;
        }
        for (const Group& g : a.groups) {
            for (const std::string& r : g.results)
                if (lastValues[a.id + "\n" + r] != 1)
                    p.push_back(a.id + ": result " + r + " in " +
                                std::to_string(lastValues[a.id + "\n" + r]) + " of its records");
        }
    }
    return p;
}

}  // namespace test::plan
