#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rl::chargroups {

// The folder of an organization's characteristic group files,
// "c:\reedlark\import\<organization>\characteristics\"; throws platform::FileError for an
// organization that is no plain folder name.
std::string groupFolder(const std::string& organization);
// The full path of one group file of that folder.
std::string groupFilePath(const std::string& organization, const std::string& fileName);

// One line of a characteristic group file, each field cut at its column and trimmed.
struct GroupFileLine {
    std::string rowId, displayName, units;
    std::string activityType, medium, groupName, intent, community, resultGroup;
};
// Row IDs are taken `rowIdWidth` characters wide (data-logger work reads 9, others 19).
GroupFileLine cutGroupLine(std::string_view line, std::size_t rowIdWidth);

// The categories a group file is for, as the group screen shows them on a pick: those of its
// last line with a row ID, and "Habitat" for the activity type of a file without a medium.
// None when no line has a row ID: the file cannot be used.
std::optional<GroupFileLine> groupFileCategories(const std::vector<std::string>& lines);

// The group ID a group file stands for: its name without a final ".txt", trimmed.
std::string groupIdOfFile(const std::string& fileName);

}  // namespace rl::chargroups
