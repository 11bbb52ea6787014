#include "common/HalvenQuery.h"

#include "common/Messages.h"
#include "context/Program.h"

namespace rl {

base::Connection halvenConnection(Program& program)
{
    const work::Credentials& logon = program.work().credentials;
    return {kHalvenSource, logon.user, logon.password};
}

void connectToHalven(Program& program, ui::DataControl& data)
{
    const base::Connection halven = halvenConnection(program);
    data.setConnectionString(halven.connect);
    data.setUserName(halven.user);
    data.setPassword(halven.password);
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
