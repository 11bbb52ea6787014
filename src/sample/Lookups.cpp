#include "sample/Lookups.h"

#include "context/Program.h"
#include "sample/ReferenceLists.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/Tiling.h"
#include "startup/frmLogon.h"

namespace rl::sample {

bool runQuery(Program& program, ui::DataControl& data, const char* sql,
              std::vector<std::string> values, const Report& report)
{
    data.setConnectionString("DSN=halven");
    data.setUserName(program.frmLogon().txtOracleID.text());
    data.setPassword(program.frmLogon().txtOraclePassWord.text());
    data.setRecordSource(sql, std::move(values));
    try {
        data.refresh();
    } catch (const base::DatabaseError& e) {
        report(databaseMessage(e));
        return false;
    }
    return true;
}

bool readList(const std::function<std::vector<std::string>()>& read,
              std::vector<std::string>& lines, const Report& report)
{
    try {
        lines = read();
    } catch (const platform::FileError& e) {
        report(listMessage(e));
        return false;
    }
    return true;
}

}  // namespace rl::sample
