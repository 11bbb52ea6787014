#pragma once

#include <string>
#include <vector>

#include "records/KavRecord.h"
#include "work/Document.h"

namespace rl::records {

// A single-taxon frequency-class group: counts by biological condition (B) or by physical
// condition (P).
enum class FrequencyClass { ByBiologicalCondition, ByPhysicalCondition };

// The line of a class counted by biological condition: "Bcount,FEMALE,ADULT,4,".
std::string conditionCountLine(const work::ConditionCount& counted);
// The line of a class counted by physical condition: "Pcount,50,99,7,".
std::string physicalCountLine(const work::PhysicalCount& counted);
// The lines of the classes counted, in their order.
std::vector<std::string> countLines(const std::vector<work::ConditionCount>& counts);
std::vector<std::string> countLines(const std::vector<work::PhysicalCount>& counts);

// The batch lines of a frequency-class group on the biological result pages: the group lines
// and the line of each class counted.
std::vector<std::string> frequencyClassLines(const work::BioGroup& group, FrequencyClass kind);
// The KAV record's source of a frequency-class group.
KavSource kavSourceOf(FrequencyClass kind);
// The KAV records of a frequency-class group, their result fields left empty: one per class
// counted, each with the group's fields; a group without classes gets one, its class empty.
std::vector<std::string> frequencyClassRecords(const work::Document& document, FrequencyClass kind);

// The batch lines of a multi-taxon, single-taxon summary or single-taxon individuals group (a
// KAV file gets none: its records carry the group).
std::vector<std::string> bioResultGroupLines(const work::BioGroup& group);

}  // namespace rl::records
