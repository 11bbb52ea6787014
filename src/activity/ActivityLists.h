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

}  // namespace rl::activity
