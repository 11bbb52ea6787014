/*
 * Finds the path of the output file. A file picked on the start screen wins over a newly named
 * one. In stand-alone work the set-up screen fills either value when the start screen leaves it
 * unheld. The folder in front of the name depends on whether the format writes KAV records.
 */
#include "records/OutputFile.h"

#include "base/Text.h"
#include "context/Program.h"
#include "standalone/frmStandAlone.h"
#include "startup/OutputFolders.h"
#include "startup/frmLogon.h"

namespace rl::records {

std::string currentOutputFile(Program& program)
{
    auto& logon = program.frmLogon();
    const bool standAlone = work::standAlone(program.work());
    std::string picked = logon.lblSelectedFile.caption();
    std::string created = logon.txtNewFile.text();
    // Stand-alone work names its files on the set-up screen; the start screen's copy comes first.
    if (standAlone && !base::held(picked))
        picked = program.frmStandAlone().lblSelectedFile.caption();
    if (standAlone && !base::held(created))
        created = program.frmStandAlone().txtNewFile.text();
    std::string name;
    // When neither screen holds a picked or new name, the result is empty and has no folder
    // prefix.
    if (base::held(picked))
        name = picked;
    else if (base::held(created))
        name = created;
    else
        return {};
    // For example, a picked "a.txt" in a KAV format gives kKavFolder followed by "a.txt".
    return std::string(work::writesKav(program.work().format) ? kKavFolder : kBatchFolder) + name;
}

}  // namespace rl::records
