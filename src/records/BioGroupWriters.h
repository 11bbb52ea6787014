#pragma once

#include <string>
#include <vector>

namespace rl {

class Program;

namespace records {

// A single-taxon frequency-class group: counts by biological condition (B) or by physical
// condition (P).
enum class FrequencyClass { ByBiologicalCondition, ByPhysicalCondition };

// The batch lines of a frequency-class group on the biological result pages: the group lines
// and its Bcount or Pcount rows.
std::vector<std::string> frequencyClassLines(Program& program, FrequencyClass kind);
// Writes a frequency-class group: its batch lines, or one KAV record for the whole group.
// Throws platform::FileError.
void writeFrequencyClassGroup(Program& program, FrequencyClass kind);

// The batch lines of a multi-taxon, single-taxon summary or single-taxon individuals group.
std::vector<std::string> bioResultGroupLines(Program& program);
// Appends them to a batch file; a KAV file gets nothing, its records carry the group.
// Throws platform::FileError.
void writeBioResultGroupLines(Program& program);

}  // namespace records
}  // namespace rl
