#include "common/HalvenQuery.h"

#include "common/Messages.h"
#include "context/Program.h"
#include "startup/frmLogon.h"

namespace rl {

void connectToHalven(Program& program, ui::DataControl& data)
{
    auto& logon = program.frmLogon();
    data.setConnectionString(kHalvenSource);
    data.setUserName(logon.txtOracleID.text());
    data.setPassword(logon.txtOraclePassWord.text());
}

std::optional<std::string> runQuery(Program& program, ui::DataControl& data, const std::string& sql,
                                    std::vector<std::string> params)
{
    connectToHalven(program, data);
    data.setRecordSource(sql, std::move(params));
    try {
        data.refresh();
    } catch (const base::DatabaseError& e) {
        return databaseMessage(e);
    }
    return std::nullopt;
}

}  // namespace rl
