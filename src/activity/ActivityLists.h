#pragma once

#include <string>
#include <vector>

namespace rl::activity {

// The fixed pick lists of the activity screen, in the order the user sees them.
const std::vector<std::string>& fieldCategories();
const std::vector<std::string>& sampleCategories();
const std::vector<std::string>& fieldMedia();
const std::vector<std::string>& sampleMedia();
const std::vector<std::string>& communities();
const std::vector<std::string>& bioparts();

inline constexpr const char* kFieldType = "Field Measurement/Observation";
inline constexpr const char* kSampleType = "Sample";
inline constexpr const char* kBiological = "Biological";
inline constexpr const char* kRoutineHabitat = "Routine Habitat Assessment";
inline constexpr const char* kReplicateHabitat = "Replicate Habitat Assessment";
inline constexpr const char* kRoutineMsr = "Routine Msr/Obs";
inline constexpr const char* kReplicateMsr = "Replicate Msr/Obs";
inline constexpr const char* kPortableLogger = "Portable Data Logger";
inline constexpr const char* kFieldReplicate = "Field Replicate";
inline constexpr const char* kDepletionReplicate = "Depletion Replicate";
inline constexpr const char* kCreatedFromSample = "Created From Sample";
inline constexpr const char* kCompositeWithParents = "Composite-with Parents";

bool isHabitat(const std::string& category);
// "Replicate Msr/Obs", "Depletion Replicate", "Field Replicate".
bool isReplicate(const std::string& category);
bool isSampleCategory(const std::string& category);

// The subject-taxon list file, read as comma-separated fields: a field ends at a comma or the
// line's end, leading blanks are skipped, and a quoted field loses its quotes.
std::vector<std::string> parseSubjectTaxa(const std::vector<std::string>& lines);
inline constexpr const char* kSpeciesFile = "c:\\reedlark\\species.txt";

}  // namespace rl::activity
