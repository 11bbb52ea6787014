#include "loggers/LoggerFile.h"

#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "startup/OutputFolders.h"

namespace rl::loggers {

std::string loggerFilePath(Program& program)
{
    frmLogon& logon = program.frmLogon();
    if (base::held(logon.lblSelectedFile.caption()))
        return kLoggerFolder + logon.lblSelectedFile.caption();
    if (base::held(logon.txtNewFile.text()))
        return kLoggerFolder + logon.txtNewFile.text();
    return {};
}

std::string chosenLoggerFile(Program& program)
{
    std::string path = loggerFilePath(program);
    if (path.empty())
        throw platform::FileError(
            "No logger file is chosen: start a new logger file from the Files menu.");
    return path;
}

LoggerHeader currentHeader(Program& program)
{
    frmStart& start = program.frmStart();
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    LoggerHeader h{program.frmLogon().lblOrganizationSelect.caption(),
                   start.lblSelectedInstallationId.caption(),
                   start.lblSelectedOperatingPeriodLog.caption(),
                   groups.lblCharacteristicGroup.caption(), groups.lstFinalOut.items()};
    return h;
}

void writeLoggerFile(Program& program, const platform::Produce& produce)
{
    const std::string path = chosenLoggerFile(program);
    platform::Platform& p = program.platform();
    p.closeAll();
    platform::Files& files = p.files();
    const bool appends = base::held(program.frmLogon().lblSelectedFile.caption());
    if (!appends || !files.exists(path)) {
        files.rewrite(path, produce);
        return;
    }
    platform::Rewrite old(files, path);
    old.replaceFrom([&](const std::function<void(const std::string&)>& emit) {
        old.readLines([&](std::string&& line) {
            emit(line);
            return true;
        });
        produce(emit);
    });
}

}  // namespace rl::loggers
