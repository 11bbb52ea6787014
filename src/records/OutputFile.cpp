#include "records/OutputFile.h"

#include "base/Text.h"
#include "context/Program.h"
#include "standalone/frmStandAlone.h"
#include "startup/OutputFolders.h"
#include "startup/frmLogon.h"

namespace rl::records {

namespace {

// A name is held when it is neither empty nor a single blank.
bool held(const std::string& name)
{
    return !base::trim(name).empty();
}

}  // namespace

std::string currentOutputFile(Program& program)
{
    auto& logon = program.frmLogon();
    std::string name;
    if (held(logon.lblSelectedFile.caption()))
        name = base::trim(logon.lblSelectedFile.caption());
    else if (held(logon.txtNewFile.text()))
        name = base::trim(logon.txtNewFile.text());
    if (name.empty())
        return {};
    return std::string(logon.chkBatch.value() == 1 ? kBatchFolder : kKavFolder) + name;
}

}  // namespace rl::records
