/*
 * Reads one file from the stand-alone organization's reference folder, refusing an organization
 * whose trimmed ID is not a plain name. It also words the message shown when a list cannot be
 * read.
 */
#include "sample/ReferenceLists.h"

#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "context/Program.h"
#include "platform/Platform.h"

namespace rl::sample {

std::vector<std::string> readOrganizationList(Program& program, const std::string& file)
{
    const std::string org = program.work().standAloneOrganization.id();
    // The organization names a folder: it must not lead out of the import folder.
    if (!reflist::plainName(base::trim(org)))
        throw platform::FileError("No organization folder for \"" + org + "\"");
    return program.platform().files().readLines(reflist::organizationFolder(org) + "\\" + file);
}

std::string listMessage(const std::exception& e)
{
    // The exception's own text goes in brackets after the advice.
    return "The reference list could not be read, so this step was not done. Exporting the "
           "reference lists again puts it back. (" +
           std::string(e.what()) + ")";
}

}  // namespace rl::sample
