#pragma once

// A seeded plan of a person's work: files, the activities entered in each, what each activity
// typed and how the person went on from it. Every value typed carries the activity's tag, so a
// value found under another activity shows where it leaked from.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace test::plan {

enum class Kind { Field, Sample, Fish, PortableLogger };

// How the person reached an activity from the one before it ("Enter More Data For:" or the
// portable logger's "More Data Options"), or the file's first visit.
enum class Route { FirstVisit, NewStation, NewVisit, NewActivity };

// A step left and taken again: on the screen named, its choices made, the person goes back one
// screen ("Exit" or "<= Go Back"), goes on from there and makes the same choices again.
enum class Detour {
    None,
    ActivityExit,         // the activity screen's "Exit" to the visit
    ActivityGoBack,       // the activity screen's "<= Go Back" to the visit
    ProjectsGoBack,       // the projects screen's "<= Go Back" to the activity
    SampleGoBack,         // the sample screen's "<= Go Back" to the projects
    SampleOptionsGoBack,  // the sample options' "<= Go Back" to the sample screen
    DetailsGoBack,        // the details page's "<= Go Back" to the screen before it
    PortableExit,         // the portable screen's "Exit" to the group list
};

// A choice made and changed before going on: first another value, then the plan's.
enum class Change {
    None,
    ActivityType,   // the other type of activity clicked first
    Projects,       // the second project chosen and deleted, then the first
    LocationPoint,  // another point of the visit picked first
    DepthKind,      // the other kind of depth entered and saved first
    Procedure,      // a procedure of the other gear kind picked first
    Group,          // another group of the list picked first
    Laboratory,     // another laboratory picked first
    GearDetails,    // another procedure's gear details typed, then given up for the plan's
};

// A taxon-abundance group's type as the bio result group page offers it.
enum class BioType {
    ByPhysicalCondition,
    ByBiologicalCondition,
    GroupSummary,
    Individuals,  // one result row per individual fish
    Census,       // a multi-taxon census of the benthic community
};

// Whether the group's results are typed into the result grid, which asks "Enter More Results?"
// after them.
inline bool onResultGrid(BioType t)
{
    return t == BioType::GroupSummary || t == BioType::Individuals || t == BioType::Census;
}

// One characteristic group of a water activity, or one bio result group of a fish survey.
struct Group {
    int listItem = 0;                  // fish: which taxon of the list
    std::vector<std::string> results;  // water, group summary, census: typed row by row;
                                       // individuals: one per individual
    BioType bioType = BioType::ByPhysicalCondition;
    std::string bioId;                // fish: the group ID
    std::string description;          // fish: the group description
    std::vector<std::string> counts;  // fish: one class count (P) or one count per sex (B)
    std::string count;                // group summary, individuals: the group's count
    std::string taxon;                // played: the subject taxon the list item held
    bool byLifeStage = false;         // by sex: life stage as the second condition
    std::string lifeStage;            // played: the life stage picked for the counts
};

struct Activity {
    int tag = 0;  // file * 10 + position: in every value the activity types
    Kind kind = Kind::Field;
    Route route = Route::FirstVisit;
    int stationRow = 0;          // FirstVisit and NewStation: the row of the station list
    std::string visit;           // batch FirstVisit, NewStation, NewVisit: the visit number typed
    bool locationPoint = false;  // the visit's: the first point of its list, or none
    bool pointCleared = false;   // played: a point was picked and cleared for none
    std::string id;
    std::string depth;                   // the actual depth typed; empty: none
    std::string upperDepth, lowerDepth;  // a depth range typed; empty: none
    bool gear = false;
    bool benthic = false;  // a taxon-abundance survey of the benthic community, not the fish
    std::string labBatch;  // sample: the laboratory batch typed with the first lab's details
    std::string labLimit;  // sample without a batch: a detection limit, the laboratory step
                           // opened only for it
    std::string startHour, startMinute;  // the start time typed; empty: none
    int startZone = 0;                   // the row of the zone list picked with it
    std::string zone;                    // played: the zone code of that row
    Detour detour = Detour::None;
    Change change = Change::None;
    std::vector<Group> groups;

    // The start time as the file carries it ("0905"); empty when none was typed.
    std::string startTime() const
    {
        const auto two = [](const std::string& s) { return s.size() == 1 ? "0" + s : s; };
        return startHour.empty() ? "" : two(startHour) + two(startMinute);
    }
};

struct File {
    // The organization of a connected file: the fen group's files have water activities only,
    // the laboratory details of its own laboratory or none.
    std::string organization = "REEDBAY";
    bool kav = false;
    bool standAlone = false;  // from the lists exported while connected, without the database
    std::string name;
    int addsTo = -1;  // Files > Add To File: the plan's index of the earlier file it adds to
    // An automatic data logger's instrument file converted to this logger file (no activities).
    bool logger = false;
    bool loggerExit = false;  // the logger results screen left by "Exit" and its choices made again
    bool moreLoggerData = false;  // the ending: "more data-logger data" Yes or No
    std::vector<Activity> activities;
};

struct Plan {
    unsigned seed = 0;
    std::vector<File> files;
};

inline const char* kindName(Kind k)
{
    switch (k) {
        case Kind::Field:
            return "a field measurement of the water";
        case Kind::Sample:
            return "a water sample";
        case Kind::Fish:
            return "a fish survey (taxon abundance)";
        case Kind::PortableLogger:
            return "a portable data logger's field measurement";
    }
    return "";
}

// Routes a plan may take. Each is on once the program lets a person through it.
struct Routes {
    // A new activity at the same visit when the visit has a location point.
    bool newActivityAtLocationPoint = true;
    // The portable logger's "More Data Options" on to the next activity.
    bool onAfterPortableLogger = true;
    // "Other Types Of Data?" Yes after a taxon-abundance activity, on to the next activity.
    bool onAfterTaxonAbundance = true;
    // Stand-alone KAV files of field measurements, from the exported group files.
    bool standAlone = true;
    // Stand-alone batch files, each on a new trip of its own.
    bool standAloneBatch = true;
    // Stand-alone water samples, with the exported sample groups and procedures.
    bool standAloneSamples = true;
    // Stand-alone fish surveys.
    bool standAloneFishSurveys = true;
    // Laboratory details of a stand-alone sample.
    bool standAloneLabDetails = true;
    // A connected KAV file after a batch file (which leaves its visit to the KAV records).
    bool kavFileAfterBatchFile = true;
    // Laboratory details in a file before a KAV file (whose records take them up unasked).
    bool labDetailsBeforeKavFile = true;
    // The activity screen's "Exit" or "<= Go Back" in a KAV file, to the visit screen and on.
    bool backFromKavActivity = true;
    // The portable screen's "Exit" to the group list, a group picked again and on.
    bool backFromPortableScreen = true;
    // Files > Add To File: a connected file that adds to an earlier batch file of the run.
    bool addToFile = true;
    // The same for an earlier KAV file.
    bool addToKavFile = true;
    // An automatic data logger's conversion as a file of the run.
    bool loggerConversion = true;
    // Connected files of the second organization.
    bool secondOrganization = true;
};

// The plan of one seed: 2-4 files, 2-5 activities each.
inline Plan generate(unsigned seed, const Routes& routes = {})
{
    std::mt19937 rng(seed);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Later routes draw from their own stream, so the plans of the routes before them stay.
    std::mt19937 laterRng(seed ^ 0x5eedu);
    auto later = [&laterRng](int n) {
        return static_cast<int>(laterRng() % static_cast<unsigned>(n));
    };
    Plan p;
    p.seed = seed;
    const int files = 2 + below(3);
    // Stand-alone work is the run's last file or two, on the program started again.
    const int standAloneFrom = routes.standAlone && below(3) == 0 ? files - below(2) : files + 1;
    for (int f = 1; f <= files; ++f) {
        File file;
        file.kav = below(2) == 1;
        file.name = "gen" + std::to_string(f);
        if (!routes.kavFileAfterBatchFile &&
            std::any_of(p.files.begin(), p.files.end(), [](const File& e) { return !e.kav; }))
            file.kav = false;
        if (f >= standAloneFrom) {
            file.standAlone = true;
            file.kav = !routes.standAloneBatch || below(2) == 1;
        }
        // One connected file in three adds to an earlier connected file of the run.
        if (routes.addToFile && !file.standAlone && later(3) == 0) {
            std::vector<int> bases;
            for (std::size_t b = 0; b < p.files.size(); ++b)
                if ((!p.files[b].kav || routes.addToKavFile) && !p.files[b].standAlone &&
                    !p.files[b].logger && p.files[b].addsTo < 0 &&
                    p.files[b].organization == "REEDBAY")
                    bases.push_back(static_cast<int>(b));
            if (!bases.empty()) {
                file.addsTo =
                    bases[static_cast<std::size_t>(later(static_cast<int>(bases.size())))];
                file.kav = p.files[static_cast<std::size_t>(file.addsTo)].kav;
                file.name = p.files[static_cast<std::size_t>(file.addsTo)].name;
            }
        }
        // One new connected file in four is the fen group's.
        const bool fen =
            routes.secondOrganization && !file.standAlone && file.addsTo < 0 && later(4) == 0;
        if (fen)
            file.organization = "FENWATCH";
        const int count = 2 + below(4);
        int visits = 0;
        for (int a = 1; a <= count; ++a) {
            Activity act;
            act.tag = f * 10 + a;
            // Portable logger lines go only into connected batch files.
            act.kind = static_cast<Kind>(below(file.kav || file.standAlone ? 3 : 4));
            if (file.standAlone && act.kind == Kind::Sample && !routes.standAloneSamples)
                act.kind = Kind::Field;
            if (file.standAlone && act.kind == Kind::Fish && !routes.standAloneFishSurveys)
                act.kind = Kind::Field;
            // The fen group has no biological groups and no portable logger.
            if (fen && (act.kind == Kind::Fish || act.kind == Kind::PortableLogger))
                act.kind = Kind::Sample;
            if (a < count && act.kind == Kind::PortableLogger && !routes.onAfterPortableLogger)
                act.kind = Kind::Field;
            if (a == 1) {
                act.route = Route::FirstVisit;
            } else {
                // A KAV file has no visits of its own.
                const int r = below(file.kav ? 2 : 3);
                act.route = r == 0   ? Route::NewActivity
                            : r == 1 ? Route::NewStation
                                     : Route::NewVisit;
            }
            if (act.route == Route::FirstVisit || act.route == Route::NewStation)
                act.stationRow = below(2);
            if (!file.kav && act.route != Route::NewActivity)
                act.visit = std::to_string(20 + f * 10 + ++visits);
            // Stand-alone lists carry no location points, nor every fen station.
            if (act.route != Route::NewActivity && !file.standAlone)
                act.locationPoint = below(2) == 1 && !fen;
            const std::string t = std::to_string(act.tag);
            act.id = "GEN" + t + "-" + "FSBP"[static_cast<int>(act.kind)];
            // No depth, an actual depth or a range.
            const int depth = below(3);
            if (depth == 1)
                act.depth = t + ".7";
            if (depth == 2) {
                act.upperDepth = t + ".3";
                act.lowerDepth = t + ".9";
            }
            act.gear = (act.kind == Kind::Sample || act.kind == Kind::Fish) && below(2) == 1;
            // Stand-alone, a procedure whose gear type has no gear in the exported lists does
            // not go on: a stand-alone sample takes a procedure with gear.
            if (file.standAlone && act.kind != Kind::Field)
                act.gear = true;
            if (act.kind == Kind::Sample && below(2) == 1 &&
                (!file.standAlone || routes.standAloneLabDetails))
                act.labBatch = "LB" + t;
            // One activity in three leaves a screen and takes it again.
            act.detour = below(3) == 0 ? static_cast<Detour>(1 + below(7)) : Detour::None;
            const bool sample = act.kind == Kind::Sample || act.kind == Kind::Fish;
            // A field measurement leaves the sample screen with its depth, and has no sample
            // options to go back to.
            if (((act.detour == Detour::SampleOptionsGoBack ||
                  act.detour == Detour::DetailsGoBack) &&
                 !sample) ||
                (act.detour == Detour::SampleGoBack && !sample &&
                 (!act.depth.empty() || !act.upperDepth.empty())) ||
                (act.detour == Detour::PortableExit &&
                 (act.kind != Kind::PortableLogger || !routes.backFromPortableScreen)) ||
                ((act.detour == Detour::ActivityExit || act.detour == Detour::ActivityGoBack) &&
                 file.kav && !routes.backFromKavActivity))
                act.detour = Detour::None;
            // One activity in three changes a choice before going on.
            act.change = below(3) == 0 ? static_cast<Change>(1 + below(7)) : Change::None;
            if ((act.change == Change::LocationPoint &&
                 (act.route == Route::NewActivity || file.standAlone)) ||
                (act.change == Change::DepthKind && (depth == 0 || !sample)) ||
                (act.change == Change::Procedure && (!sample || file.standAlone)) ||
                (act.change == Change::Laboratory && act.labBatch.empty()))
                act.change = Change::None;
            // One connected sample in four types the details of another procedure's gear first.
            // One connected sample in three without laboratory details still opens their step,
            // only to type a detection limit.
            if (act.kind == Kind::Sample && act.labBatch.empty() && !file.standAlone &&
                later(3) == 0)
                act.labLimit = "7" + t;
            // The fen group's procedure with a gear page is the plan's own.
            if (act.change == Change::None && sample && !file.standAlone && !fen && later(4) == 0)
                act.change = Change::GearDetails;
            if (below(2) == 1) {
                act.startHour = std::to_string(act.tag % 24);
                act.startMinute = std::to_string(act.tag % 60);
                act.startZone = 1 + below(4);
            }
            // One survey in four counts the benthic community: its groups are censuses or
            // frequency classes.
            act.benthic = act.kind == Kind::Fish && below(4) == 0;
            // The demo offers one usable group for each water activity; a survey takes one or
            // two bio result groups.
            const int groups = act.kind == Kind::Fish ? 1 + below(2) : 1;
            for (int g = 1; g <= groups; ++g) {
                const std::string gt = t + std::to_string(g);
                Group group;
                group.listItem = act.kind == Kind::Fish ? below(2) : 0;
                if (act.kind == Kind::Fish) {
                    group.bioType = static_cast<BioType>(below(4));
                    if (act.benthic && group.bioType >= BioType::GroupSummary)
                        group.bioType = BioType::Census;
                    group.bioId = "BG" + gt;
                    group.description = "Group " + std::to_string(g) + " of " + act.id;
                    group.count = "5";
                    group.byLifeStage =
                        group.bioType == BioType::ByBiologicalCondition && below(2) == 1;
                    if (group.bioType == BioType::Individuals) {
                        const int fish = 1 + below(2);
                        group.count = std::to_string(fish);
                        for (int k = 1; k <= fish; ++k)
                            group.results.push_back(gt + "0" + std::to_string(k));
                    } else if (onResultGrid(group.bioType)) {
                        group.results = {gt + "01"};
                    } else {
                        group.counts = {gt + "1", gt + "2"};
                    }
                } else {
                    // The fen group's sample group has one row.
                    const int rows = fen && act.kind == Kind::Sample ? 1 : 1 + below(2);
                    for (int r = 1; r <= rows; ++r)
                        group.results.push_back(gt + "0" + std::to_string(r));
                }
                act.groups.push_back(group);
            }
            // Without the way on after "Other Types Of Data?", a survey that goes on ends with
            // a group on the result grid, whose results screen asks "Enter More Data For:".
            if (act.kind == Kind::Fish && a < count && !routes.onAfterTaxonAbundance) {
                Group& last = act.groups.back();
                last.bioType = act.benthic ? BioType::Census : BioType::GroupSummary;
                last.count = "5";
                last.byLifeStage = false;
                last.counts.clear();
                last.results = {std::to_string(act.tag) + std::to_string(act.groups.size()) + "01"};
            }
            file.activities.push_back(act);
        }
        // One other connected file in eight is a logger conversion instead.
        if (routes.loggerConversion && !file.standAlone && file.addsTo < 0 && !fen &&
            later(8) == 0) {
            file.logger = true;
            file.kav = false;
            file.loggerExit = later(2) == 1;
            file.moreLoggerData = later(2) == 1;
            file.activities.clear();
        }
        if (!routes.newActivityAtLocationPoint)
            for (std::size_t i = 1; i < file.activities.size(); ++i)
                if (file.activities[i].route == Route::NewActivity)
                    for (std::size_t v = i; v-- > 0;)
                        if (file.activities[v].route != Route::NewActivity) {
                            file.activities[v].locationPoint = false;
                            break;
                        }
        p.files.push_back(file);
    }
    // A detection limit alone takes the laboratory last given in the run when it is of the
    // same organization: such a file is not the file made alone, so the limit goes where none
    // is carried.
    std::string lastLab;  // the organization of the laboratory step last taken
    for (File& f : p.files) {
        if (f.standAlone)
            break;
        bool given = false;
        for (Activity& a : f.activities) {
            if (!a.labLimit.empty() && !given && lastLab == f.organization)
                a.labLimit.clear();
            given = given || !a.labBatch.empty() || !a.labLimit.empty();
        }
        if (given)
            lastLab = f.organization;
    }
    if (!routes.labDetailsBeforeKavFile)
        for (std::size_t i = 0; i < p.files.size(); ++i)
            if (std::any_of(p.files.begin() + i + 1, p.files.end(),
                            [](const File& later) { return later.kav; }))
                for (Activity& a : p.files[i].activities)
                    a.labBatch.clear();
    return p;
}

inline std::string detourName(Detour d)
{
    switch (d) {
        case Detour::None:
            return "";
        case Detour::ActivityExit:
            return "; on the activity screen Exit, Continue, the same choices";
        case Detour::ActivityGoBack:
            return "; on the activity screen <= Go Back, Continue, the same choices";
        case Detour::ProjectsGoBack:
            return "; on the projects screen <= Go Back, Next, the same choices";
        case Detour::SampleGoBack:
            return "; on the sample screen <= Go Back, Next, the same choices";
        case Detour::SampleOptionsGoBack:
            return "; on the sample options <= Go Back, Continue, the same choices";
        case Detour::DetailsGoBack:
            return "; on the details page <= Go Back, on again, the same choices";
        case Detour::PortableExit:
            return "; on the portable screen Exit, the same group, the same values";
    }
    return "";
}

inline std::string changeName(Change c)
{
    switch (c) {
        case Change::None:
            return "";
        case Change::ActivityType:
            return "; the other activity type clicked first";
        case Change::Projects:
            return "; the second project chosen and deleted first";
        case Change::LocationPoint:
            return "; another location point picked first";
        case Change::DepthKind:
            return "; the other kind of depth (99.1 m, or 98.3 m to 98.9 m) saved first";
        case Change::Procedure:
            return "; a procedure of the other gear kind picked first";
        case Change::Group:
            return "; another group of the list picked first";
        case Change::Laboratory:
            return "; another laboratory picked first";
        case Change::GearDetails:
            return "; the last procedure with a gear page, its details typed, <= Go Back twice";
    }
    return "";
}

// The plan as a person's steps, printed when a seed fails.
inline std::string steps(const Plan& p)
{
    std::string s = "seed " + std::to_string(p.seed) + ":\n";
    for (const File& f : p.files) {
        if (f.logger) {
            s += "- Files > New > Auto Data Logger Results \"" + f.name +
                 "\", REEDBAY; Next; installation SONDE-01, operating period row 1; Continue; "
                 "group LOGGER1, Next" +
                 (f.loggerExit ? "; Exit, operating period row 1, Continue, LOGGER1, Next" : "") +
                 "; sonde.txt, View, Convert; more data-logger data " +
                 (f.moreLoggerData ? "Yes" : "No") + "\n";
            continue;
        }
        if (f.addsTo >= 0)
            s += "- Files > Add To File > " + std::string(f.kav ? "KAV" : "Batch") + ": \"" +
                 f.name + ".txt\", Add" +
                 (f.kav ? ", REEDBAY, Continue\n" : " (its trip resumed)\n");
        else if (f.standAlone)
            s += "- stand-alone (the lists exported first, the program started again without "
                 "the database): Files > New > Results, " +
                 std::string(f.kav ? "KAV" : "Batch") + ", file \"" + f.name + "\", REEDBAY" +
                 (f.kav ? "" : ", new trip TRIP-" + f.name + " of the first project") + "\n";
        else
            s += "- Files > New > " + std::string(f.kav ? "KAV" : "Batch") + " file \"" + f.name +
                 "\", " + f.organization + (f.kav ? "" : ", the first existing trip") + "\n";
        for (std::size_t i = 0; i < f.activities.size(); ++i) {
            const Activity& a = f.activities[i];
            s += "  - ";
            switch (a.route) {
                case Route::FirstVisit:
                    s += "the first project, station row " + std::to_string(a.stationRow);
                    break;
                case Route::NewStation:
                    s += (i > 0 && f.activities[i - 1].kind == Kind::PortableLogger
                              ? "More Data Options: Station unchecked"
                              : "Enter More Data: Same Station No") +
                         std::string("; station row ") + std::to_string(a.stationRow);
                    break;
                case Route::NewVisit:
                    s += i > 0 && f.activities[i - 1].kind == Kind::PortableLogger
                             ? "More Data Options: Station checked, Visit unchecked"
                             : "Enter More Data: Same Station Yes, Same Visit No";
                    break;
                case Route::NewActivity:
                    s += i > 0 && f.activities[i - 1].kind == Kind::PortableLogger
                             ? std::string("More Data Options: Station and Visit checked")
                             : std::string("Enter More Data: Same Station Yes, ") +
                                   (f.kav ? "" : "Same Visit Yes, ") + "Same Activity No";
                    break;
            }
            if (!a.visit.empty())
                s += ", visit " + a.visit;
            if (a.route != Route::NewActivity)
                s += a.locationPoint ? ", the first location point" : ", no location point";
            s +=
                "\n    activity " + a.id + ", " +
                (a.benthic ? "a benthic invertebrate survey (taxon abundance)" : kindName(a.kind)) +
                "; " +
                (a.startHour.empty() ? ""
                                     : "start time " + a.startHour + ":" + a.startMinute +
                                           ", zone row " + std::to_string(a.startZone) + "; ") +
                (!a.depth.empty() ? "depth " + a.depth + " m"
                 : !a.upperDepth.empty()
                     ? "depth range " + a.upperDepth + " m to " + a.lowerDepth + " m"
                     : "no depth") +
                (a.kind == Kind::Sample || a.kind == Kind::Fish
                     ? (a.gear ? "; the first procedure with gear, its first gear and configuration"
                               : "; the first procedure without gear")
                     : "") +
                "; details saved" + detourName(a.detour) + changeName(a.change) + "\n";
            for (std::size_t g = 0; g < a.groups.size(); ++g) {
                const Group& gr = a.groups[g];
                s += "    ";
                if (a.kind == Kind::PortableLogger) {
                    s += "the first group of the list that takes results; one data line, values";
                    for (const std::string& r : gr.results)
                        s += " " + r;
                    s += "; Save\n";
                    continue;
                }
                if (g > 0)
                    s += onResultGrid(a.groups[g - 1].bioType)
                             ? "Enter More Data Yes, more taxon abundance Yes, Confirm, Next; "
                             : "More taxon abundance data Yes; ";
                if (a.kind == Kind::Fish) {
                    s += std::string(gr.bioType == BioType::ByPhysicalCondition
                                         ? "frequency classes by physical condition"
                                     : gr.bioType == BioType::ByBiologicalCondition
                                         ? (gr.byLifeStage
                                                ? "frequency classes by sex and life stage"
                                                : "frequency classes by sex")
                                     : gr.bioType == BioType::GroupSummary ? "group summary"
                                     : gr.bioType == BioType::Individuals  ? "individuals"
                                                                           : "census") +
                         " " + gr.bioId + " \"" + gr.description + "\"" +
                         (gr.bioType == BioType::Census
                              ? ""
                              : ", taxon item " + std::to_string(gr.listItem)) +
                         (gr.bioType == BioType::GroupSummary || gr.bioType == BioType::Individuals
                              ? ", count " + gr.count
                              : "");
                    if (gr.bioType == BioType::Individuals)
                        s += "; Save; the first group of the list that takes results; each "
                             "individual picked in turn (Another Critter Yes between), its "
                             "result";
                    else if (onResultGrid(gr.bioType))
                        s += "; Save; the first group of the list that takes results, results";
                    else
                        s += ", counts";
                    for (const std::string& c : onResultGrid(gr.bioType) ? gr.results : gr.counts)
                        s += " " + c;
                } else {
                    s += "the first group of the list that takes results";
                    s += ", results";
                    for (const std::string& r : gr.results)
                        s += " " + r;
                    if (!a.labLimit.empty())
                        s += "; Add Lab Info: no lab, detection limit " + a.labLimit + ", Return";
                    if (!a.labBatch.empty())
                        s += "; Add Lab Info: the first lab, batch " + a.labBatch +
                             ", certified Yes, Return";
                }
                s += "\n";
            }
            const bool last = i + 1 == f.activities.size();
            if (a.kind == Kind::Fish && !onResultGrid(a.groups.back().bioType))
                s += std::string("    More taxon abundance data No; Other Types Of Data ") +
                     (last ? "No (the file ends)" : "Yes") + "\n";
            if (a.kind == Kind::Fish && onResultGrid(a.groups.back().bioType) && !last)
                s += "    Enter More Data Yes, more taxon abundance No, Confirm\n";
        }
        if (f.activities.back().kind == Kind::PortableLogger)
            s += "  - More data No, Confirm (the file ends)\n";
        else if (f.activities.back().kind != Kind::Fish ||
                 onResultGrid(f.activities.back().groups.back().bioType))
            s += "  - Enter More Data No, sure Yes (the file ends)\n";
    }
    return s;
}

}  // namespace test::plan
