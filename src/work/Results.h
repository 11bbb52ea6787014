#pragma once

#include <string>
#include <vector>

namespace rl::work {

// A row of the result grid: the characteristic's row ID and the result typed.
struct ResultRow {
    std::string rowId, result;
};

// The results entered for one characteristic group, as the result screen holds them.
struct EnteredResults {
    std::vector<ResultRow> rows;  // every row of the grid, empty ones too
    bool withLab = false;         // the laboratory details were added
    std::string individual;       // the individual of a single-taxon individuals group
};

// A row of the limits grid: the characteristic and its limits. Its result is the one typed on
// result entry (`EnteredResults`), kept only there.
struct LimitRow {
    std::string rowId, name, units, detection, low, high;
};

// The laboratory details of the group: the laboratory screen's choice on its "<= Return".
struct Laboratory {
    std::string labId, name, batchId;
    bool certifiedYes = false, certifiedNo = false;
    std::string date, time, zone;
    std::vector<LimitRow> rows;
    std::string organization;  // the organization of the file they were given in
};

// A characteristic of the group: its row ID, name and units, in the group's order.
struct GroupRow {
    std::string rowId, name, units;
};

// The characteristic group whose results are entered, as the group screen's "Continue =>"
// commits it: its rows and how its results are taken.
struct CharacteristicGroup {
    std::string id;
    std::vector<GroupRow> rows;
    bool habitat = false;    // a habitat assessment's questions
    bool labSample = false;  // stand-alone: a laboratory sample's group (the laboratory step)
    std::string lineId;      // a portable logger's: the ID its block's group line carries
};

// One class of a group counted by biological condition: the value of its primary and of its
// secondary condition (empty without one), and the individuals counted.
struct ConditionCount {
    std::string primaryValue, secondaryValue, count;
};

// One class of a group counted by physical condition: its lower and upper bound and the
// individuals counted.
struct PhysicalCount {
    std::string lower, upper, count;
};

// A bio result group, as the biological result pages hold it.
struct BioGroup {
    std::string intent, community;
    std::string subjectTaxon, speciesNumber;  // as typed, for the group and its results
    std::string id;                           // the group's ID typed
    std::string typeCode;   // "MTPC", "STGS", "STI" or "STFC", as the group's line names it
    std::string typeName;   // the type's long name, which the characteristic groups are filtered by
    std::string typeShown;  // the long name the result page shows: the last census, summary or
                            // individuals type chosen
    std::string description, count;
    std::string primaryCondition, secondaryCondition;
    std::string sexPicked, lifestagePicked;  // what a condition was counted by
    std::string commonClass, classUnit;
    std::string sex, lifestage;
    std::string classCount, bCount, lowerCount, upperCount;
    std::string typeIndicator;
    bool individuals = false;                     // a single-taxon individuals group
    std::vector<ConditionCount> conditionCounts;  // the classes counted by biological condition
    std::vector<PhysicalCount> physicalCounts;    // the classes counted by physical condition
};

}  // namespace rl::work
