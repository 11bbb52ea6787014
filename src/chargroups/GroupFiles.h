#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// The group ID a group file stands for: its name without a final ".txt", trimmed.
std::string groupIdOfFile(const std::string& fileName);

}  // namespace rl::chargroups
