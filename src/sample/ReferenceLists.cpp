#include "sample/ReferenceLists.h"

#include "base/Text.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "standalone/frmStandAlone.h"

namespace rl::sample {

std::string cut(std::string_view line, std::size_t column, std::size_t count)
{
    // Columns count characters: the lists are read as Windows-1252 and held as UTF-8.
    const std::vector<std::string> chars = base::utf8Chars(line);
    std::string out;
    if (column == 0)
        return out;
    for (std::size_t i = column - 1; i < chars.size() && i - (column - 1) < count; ++i)
        out += chars[i];
    return out;
}

std::string organizationList(const std::string& organization, const std::string& file)
{
    if (organization.empty() || organization == "." || organization == ".." ||
        organization.find_first_of("\\/:") != std::string::npos)
        throw platform::FileError("No organization folder for \"" + organization + "\"");
    return "c:\\reedlark\\import\\" + organization + "\\" + file;
}

std::vector<std::string> readOrganizationList(Program& program, const std::string& file)
{
    const std::string path =
        organizationList(program.frmStandAlone().lblOrganizationSelect.caption(), file);
    return program.platform().files().readLines(path);
}

std::string listMessage(const std::exception& e)
{
    return "The reference list could not be read, so this step was not done. Exporting the "
           "reference lists again puts it back. (" +
           std::string(e.what()) + ")";
}

}  // namespace rl::sample
