/*
 * Connects queries and data controls to the HALVEN source with the user and password from the
 * program's logon credentials. Each entry point builds that same connection through
 * halvenConnection, and runQuery turns a database failure into the shared message instead of
 * throwing.
 */
#include "common/HalvenQuery.h"

#include "common/Messages.h"
#include "context/Program.h"

namespace rl {

base::Connection halvenConnection(Program& program)
{
    const work::Credentials& logon = program.work().credentials;
    return {kHalvenSource, logon.user, logon.password};
}

base::ResultSet selectFromHalven(Program& program, const std::string& sql,
                                 const std::vector<std::string>& params)
{
    base::QueryRunner* db = program.platform().db();
    // A platform without a query runner has no database to select from, so this throws rather than
    // use a null runner.
    if (!db)
        throw base::noDatabase();
    return db->select(halvenConnection(program), sql, params);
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
