#pragma once

// Small RAII types over the unixODBC C API: an environment, a read-only connection opened by
// data source name, user and password, and one statement that runs a SELECT with bound text
// values and walks its rows forward, every column as text.

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "base/ResultSet.h"

namespace db {

// One ODBC handle of a kind; freed when it goes.
class Handle {
public:
    Handle() = default;
    Handle(SQLSMALLINT type, SQLHANDLE parent);
    ~Handle();
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }

private:
    void reset();
    SQLSMALLINT m_type = 0;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

// The SQLSTATE and message of the first diagnostic record of a handle, as a DatabaseError.
// Any occurrence of `secret` in the driver's message is blanked out.
base::DatabaseError diagnostics(const Handle& h, const std::string& what,
                                const std::string& secret = {});

// The same error with `secret` blanked out wherever its message holds it as a value of its
// own; never inside a longer word.
base::DatabaseError withoutSecret(const base::DatabaseError& e, const std::string& secret);

// The ODBC environment (ODBC 3 behaviour). One per connection keeps the types independent.
class Environment {
public:
    Environment();
    const Handle& handle() const { return m_env; }

private:
    Handle m_env;
};

// A read-only connection to a data source: SQLConnect with the name, user and password as
// separate arguments, so that no character of a password can change what is opened. No driver
// ever prompts. Throws base::DatabaseError (SQLSTATE and the driver's message, never the password).
class Connection {
public:
    // `loginSeconds` bounds the wait for the server (0: the driver's own limit).
    Connection(const std::string& dataSource, const std::string& user, const std::string& password,
               int loginSeconds = 15);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const Handle& handle() const { return m_dbc; }
    // The driver reports the connection as dead (SQL_ATTR_CONNECTION_DEAD).
    bool dead() const;
    // Runs any statement as it is, bypassing the SELECT-only rule of select(): for tests that
    // prove the database itself refuses writes. Throws base::DatabaseError.
    void execute(const std::string& sql);
    // Runs one statement with each '?' bound to the next value (as text) and reads every row;
    // the driver is asked to give up after `querySeconds` (0: no limit).
    base::ResultSet select(const std::string& sql, const std::vector<std::string>& params,
                           int querySeconds = 0);

private:
    // The statement with its values bound, executed.
    Handle run(const std::string& sql, const std::vector<std::string>& params, int querySeconds);

    Environment m_env;
    Handle m_dbc;
    bool m_connected = false;
};

}  // namespace db
