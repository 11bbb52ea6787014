#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/QueryRunner.h"

namespace db {

class Connection;

// The data source that a screen's connection string names: "DSN=halven", "Dsn=halven",
// "dsn=halven" and the bare "halven" all give "halven"; a string of KEY=value pairs gives its
// DSN value (other keys, such as UID and PWD, are ignored: the user name and the password
// travel on their own). Throws base::DatabaseError (IM002) when no name is given.
std::string dataSourceName(const std::string& connect);

// True when `sql` is one SELECT the runner will send: it begins with SELECT and holds no ';'
// outside quoted text (Oracle refuses a trailing ';', and two statements are never meant).
bool isSingleSelect(const std::string& sql);
// The number of '?' markers outside quoted text.
std::size_t countMarkers(const std::string& sql);

// The program's database: the screens' queries go through unixODBC, read-only.
//
// - A connection opens with SQLConnect(data source, user, password), read-only, never prompting.
//   An open connection is kept and reused for the same data source, user and password; all of
//   them close when the runner goes. A connection that the driver reports dead (a restarted
//   server) is opened afresh once.
// - select() runs one SELECT; each '?' takes the next value as text (an empty text as NULL, as
//   Oracle takes it). The SQL text is checked first: one SELECT, no ';', as many values as '?'.
// - Errors are base::DatabaseError with the SQLSTATE and the driver's message; the password and
//   the connection string never appear in them.
//
// - No step waits on a stalled server for longer than the login and query limits together:
//   the calls run on a database thread, and when the limit passes the call gives up with
//   SQLSTATE HYT00 and a message naming the data source. The connection it used is dropped
//   and the thread left to finish alone, so the next step connects afresh on a new thread.
//
// The screens name the data source "halven". `dataSources` maps such a name to the ODBC data
// source really opened; a name not in the map is opened as it is. The program passes no map;
// tests point "halven" at the engine under test (tests/support/Database.h).
class OdbcQueryRunner : public base::QueryRunner {
public:
    // How long a connection may take to open, and a query to answer, in seconds.
    struct Timeouts {
        int loginSeconds = 15;
        int querySeconds = 30;
    };

    explicit OdbcQueryRunner(std::map<std::string, std::string> dataSources = {});
    ~OdbcQueryRunner() override;
    OdbcQueryRunner(const OdbcQueryRunner&) = delete;
    OdbcQueryRunner& operator=(const OdbcQueryRunner&) = delete;

    void testLogon(const base::Connection& c) override;
    base::ResultSet select(const base::Connection& c, const std::string& sql,
                           const std::vector<std::string>& params) override;

    // The ODBC data source a connection string ends up at (after the map).
    std::string resolve(const std::string& connect) const;
    // Connections currently held open.
    std::size_t openConnections() const { return m_open.size(); }
    // Closes every held connection.
    void closeAll();
    const Timeouts& timeouts() const { return m_timeouts; }
    void setTimeouts(Timeouts t) { m_timeouts = t; }

private:
    struct Key {
        std::string dataSource, user;
        base::Secret password;  // shares the caller's one copy
        bool operator<(const Key& o) const;
    };
    // The held connection for `key`, taken out of the map while a call uses it.
    std::shared_ptr<Connection> take(const Key& key);
    void keep(Key key, std::shared_ptr<Connection> conn);
    static constexpr std::size_t kMaxOpen = 4;

    struct Outcome;
    class Worker;
    // Runs `work` on the database thread and waits at most `seconds`; throws HYT00 past them.
    Outcome withinSeconds(int seconds, const std::string& dataSource,
                          std::function<Outcome()> work);

    std::map<std::string, std::string> m_dataSources;  // keys lower case
    std::map<Key, std::shared_ptr<Connection>> m_open;
    Timeouts m_timeouts;
    std::unique_ptr<Worker> m_worker;
};

// The runner the program uses: "halven" is the ODBC data source "halven". The limits come from
// REEDLARK_DB_LOGIN_TIMEOUT and REEDLARK_DB_QUERY_TIMEOUT (seconds) when set.
std::unique_ptr<base::QueryRunner> makeOdbcRunner();

}  // namespace db
