#include "records/OutputFile.h"

#include "context/Program.h"
#include "standalone/frmStandAlone.h"
#include "startup/OutputFolders.h"
#include "startup/frmLogon.h"

namespace rl::records {

bool held(const std::string& name)
{
    return name > " ";
}

std::string currentOutputFile(Program& program)
{
    auto& logon = program.frmLogon();
    const bool standAlone = logon.chkStandAlone.value() == 1;
    std::string picked = logon.lblSelectedFile.caption();
    std::string created = logon.txtNewFile.text();
    // Stand-alone work names its files on the set-up screen; the start screen's copy comes first.
    if (standAlone && !held(picked))
        picked = program.frmStandAlone().lblSelectedFile.caption();
    if (standAlone && !held(created))
        created = program.frmStandAlone().txtNewFile.text();
    std::string name;
    if (held(picked))
        name = picked;
    else if (held(created))
        name = created;
    else
        return {};
    return std::string(isKavFormat(program) ? kKavFolder : kBatchFolder) + name;
}

bool isKavFormat(Program& program)
{
    auto& logon = program.frmLogon();
    return logon.chkBatch.value() != 1 &&
           (logon.chkKav.value() == 1 || logon.chkSaveKAV.value() == 1);
}

}  // namespace rl::records
