/*
 * Locates an organization's characteristic group files and reads their fixed-width lines into
 * GroupFileLine fields. groupFolder refuses an organization whose folder reflist reports a problem
 * with. groupFileCategories keeps the last line that has a row ID, and groupIdOfFile turns a file
 * name into the group ID.
 */
#include "chargroups/GroupFiles.h"

#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "platform/Platform.h"

namespace rl::chargroups {

std::string groupFolder(const std::string& organization)
{
    // A non-empty problem text becomes a FileError, so no path is built for that organization.
    if (const std::string problem = reflist::organizationFolderProblem(organization);
        !problem.empty())
        throw platform::FileError(problem);
    return reflist::organizationFolder(organization) + "\\characteristics\\";
}

std::string groupFilePath(const std::string& organization, const std::string& fileName)
{
    return groupFolder(organization) + fileName;
}

GroupFileLine cutGroupLine(std::string_view line, std::size_t rowIdWidth)
{
    // The export writes an absent value as "Null": read back, it is no value, as from the
    // database.
    auto field = [&](std::size_t column, std::size_t count) {
        return reflist::categoryValue(reflist::cut(line, column, count));
    };
    GroupFileLine g;
    g.rowId = field(10, rowIdWidth);
    g.displayName = field(30, 50);
    g.units = field(110, 10);
    g.activityType = field(143, 13);
    g.medium = field(156, 18);
    g.groupName = field(176, 30);
    g.intent = field(207, 19);
    g.community = field(227, 28);
    g.resultGroup = field(257, 30);
    return g;
}

std::optional<GroupFileLine> groupFileCategories(const std::vector<std::string>& lines)
{
    std::optional<GroupFileLine> last;
    for (const std::string& line : lines)
        if (GroupFileLine g = cutGroupLine(line, 19); !g.rowId.empty())
            last = std::move(g);
    // A last line with no medium is taken as a habitat group.
    if (last && reflist::categoryValue(last->medium).empty())
        last->activityType = "Habitat";
    return last;
}

std::string groupIdOfFile(const std::string& fileName)
{
    std::string id = fileName;
    // Only the lower-case ending is the export's own.
    if (id.size() >= 4 && id.compare(id.size() - 4, 4, ".txt") == 0)
        id.resize(id.size() - 4);
    return base::trim(id);
}

}  // namespace rl::chargroups
