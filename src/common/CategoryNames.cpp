/*
 * Holds the activity category lists and the tests the screens run on a category. Each list is
 * built once, on its first call, and returned by reference, so its order is the order the user
 * sees.
 */
#include "common/CategoryNames.h"

#include <algorithm>

namespace rl {

const std::vector<std::string>& fieldCategories()
{
    static const std::vector<std::string> v = {kRoutineMsr, kPortableLogger, kReplicateMsr,
                                               kRoutineHabitat, kReplicateHabitat};
    return v;
}

const std::vector<std::string>& sampleCategories()
{
    static const std::vector<std::string> v = {"Routine Sample",
                                               kFieldReplicate,
                                               kDepletionReplicate,
                                               "Field Spike",
                                               "Integrated Time Series",
                                               "Integrated Flow Proportioned",
                                               "Integrated Horizontal Profile",
                                               "Integrated Vertical Profile",
                                               "Composite w/o Parents",
                                               kCompositeWithParents,
                                               kCreatedFromSample};
    return v;
}

bool isHabitat(const std::string& category)
{
    return category == kRoutineHabitat || category == kReplicateHabitat;
}

bool isMeasurement(const std::string& category)
{
    return category == kRoutineMsr || category == kReplicateMsr;
}

bool isReplicate(const std::string& category)
{
    // This test spans both lists: a replicate measurement is a field category, and the other two
    // are sample categories.
    return category == kReplicateMsr || category == kDepletionReplicate ||
           category == kFieldReplicate;
}

bool isSampleCategory(const std::string& category)
{
    const auto& s = sampleCategories();
    // The search is linear and matches exact strings, so a category with other case or spacing is
    // not a sample, and an empty category never matches.
    return std::find(s.begin(), s.end(), category) != s.end();
}

}  // namespace rl
