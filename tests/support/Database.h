#pragma once

#include <memory>
#include <string>

#include "base/QueryRunner.h"

namespace db {
class OdbcQueryRunner;
}

namespace test {

// A demo HALVEN database for tests, reached through unixODBC exactly as the program reaches
// its database: screens set the connection string "DSN=halven" (or "halven", ...), the user
// name and the password, and the runner opens the data source "halven".
//
// How the engines are reached:
// - The first use writes a temporary odbc.ini and points unixODBC at it (ODBCINI and
//   ODBCSYSINI), so no test reads or changes the user's ~/.odbc.ini or /etc/odbc.ini.
//   It holds two data sources:
//     [halven]           the SQLite demo database, built fresh for this test process from
//                        data/halven/schema.sql and demo.sql, opened read-only;
//     [halven_postgres]  the PostgreSQL demo database that scripts/test starts (REEDLARK_PG_*).
// - Each Database's runner maps the screens' name "halven" to its own entry, so a query written
//   for the program runs unchanged on either engine.
// - Every test binary links this; a test that wants a database asks for one here and never
//   builds its own runner on the user's data sources.
//
// SQLite accepts any user name and password; PostgreSQL only user() with password().
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Always available (throws std::runtime_error when the demo database cannot be built).
    static Database* sqliteDemo();
    // nullptr when scripts/test did not provide a PostgreSQL server (the REEDLARK_PG_* variables).
    static Database* postgres();
    // Why postgres() is nullptr, for a GTEST_SKIP message.
    static std::string postgresUnavailable();

    // The program's database, pointed at this engine.
    base::QueryRunner& runner();
    db::OdbcQueryRunner& odbcRunner();
    // The logon a person would type.
    std::string user() const { return m_user; }
    std::string password() const { return m_password; }
    // The connection a screen's data control sets: "DSN=halven", user(), password().
    base::Connection connection() const;
    // "sqlite" or "postgres".
    const std::string& engine() const { return m_engine; }
    // The ODBC data source that "halven" is mapped to here.
    const std::string& dataSource() const { return m_dataSource; }

private:
    Database(std::string engine, std::string dataSource, std::string user, std::string password);
    std::string m_engine, m_dataSource, m_user, m_password;
    std::unique_ptr<db::OdbcQueryRunner> m_runner;
};

// The folder of data/halven in the source tree.
std::string halvenDataDir();

}  // namespace test
