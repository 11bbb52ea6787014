#pragma once

#include <string>
#include <vector>

namespace rl::work {
struct Document;
}

namespace rl::chargroups {

// A group-list query and the values bound to its markers.
struct GroupQuery {
    std::string sql;
    std::vector<std::string> values;
};

// What a characteristic group must have for the current activity, as the group queries ask it.
struct ActivityCategories {
    std::string organization;
    std::string activityType;  // "Sample", "Field Msr/Obs" or "" when no type is marked
    std::string medium;        // the medium's group as the activity screen shows it
    std::string intent;        // "Individual", "Taxon Abundance", "Tissue" or ""
    std::string community;
    std::string groupType;  // the long name of the bio result group type
};

// The categories of the activity and bio group the document holds.
ActivityCategories activityCategories(const work::Document& document);

// The categories the group screen shows a group must have, and compares a group file's with.
struct GroupFilters {
    std::string activityType;  // "Habitat", "Sample", "Field Msr/Obs" or the category
    std::string medium;
    // A biological activity's only: its intent; a taxon abundance's community and bio group type.
    std::string intent, community, resultGroup;
    bool operator==(const GroupFilters&) const = default;
};

// The filters of the activity the document holds, the same whether its details are written yet
// (batch) or never (KAV).
GroupFilters groupFilters(const work::Document& document);

// The organization's habitat-assessment groups, each with its char-defined indicator.
GroupQuery habitatGroups(const ActivityCategories& a);
// The organization's data-logger groups that are no habitat groups.
GroupQuery loggerGroups(const ActivityCategories& a);
// The groups of the activity's type and medium, narrowed by intent, community and result
// group type as the activity has them.
GroupQuery activityGroups(const ActivityCategories& a);
// The biological groups of the activity, for the refresh after a group was created in HALVEN.
GroupQuery biologicalGroups(const ActivityCategories& a);

// A characteristic group's characteristics that have a row ID, in sequence order; the group's
// habitat questions in the order they were defined.
GroupQuery groupCharacteristics(const std::string& organization, const std::string& groupId);
GroupQuery habitatQuestions(const std::string& organization, const std::string& groupId);

// The designed columns of the group screen's grids.
std::vector<std::string> groupListColumns();
std::vector<std::string> characteristicColumns();
std::vector<std::string> habitatQuestionColumns();

}  // namespace rl::chargroups
