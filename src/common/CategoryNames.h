#pragma once

#include <string>
#include <vector>

namespace rl {

// Activity types and categories as the activity screen lists them and the later screens test
// them.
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

// The categories of a field activity and of a sample, in the order the user sees them.
const std::vector<std::string>& fieldCategories();
const std::vector<std::string>& sampleCategories();

// "Routine Habitat Assessment", "Replicate Habitat Assessment".
bool isHabitat(const std::string& category);
// "Routine Msr/Obs", "Replicate Msr/Obs".
bool isMeasurement(const std::string& category);
// "Replicate Msr/Obs", "Depletion Replicate", "Field Replicate".
bool isReplicate(const std::string& category);
// One of sampleCategories().
bool isSampleCategory(const std::string& category);

}  // namespace rl
