#pragma once

#include <string>
#include <vector>

#include "base/ResultSet.h"
#include "base/Secret.h"

namespace base {

// Where a query goes: what a data control or a direct query is given by the screens.
struct Connection {
    std::string connect;  // "DSN=halven", "halven", ... names the data source
    std::string user;
    Secret password;  // the one kept copy, shared; never shown, logged or written
};

// A failed database step: SQLSTATE and the driver's message, never a secret.
class DatabaseError : public std::exception {
public:
    DatabaseError(std::string sqlState, std::string message)
        : m_sqlState(std::move(sqlState)),
          m_message(std::move(message)),
          m_what(m_sqlState.empty() ? m_message : m_sqlState + ": " + m_message)
    {
    }
    const char* what() const noexcept override { return m_what.c_str(); }
    const std::string& sqlState() const { return m_sqlState; }
    const std::string& message() const { return m_message; }

private:
    std::string m_sqlState, m_message, m_what;
};

// No database runner is set up: the failure every query without one reports.
inline DatabaseError noDatabase()
{
    return DatabaseError("08001", "No database is available.");
}

// The database as the program needs it: prove a logon, run one SELECT with bound values.
class QueryRunner {
public:
    virtual ~QueryRunner() = default;
    // Throws DatabaseError when the data source does not open with these credentials.
    virtual void testLogon(const Connection& c) = 0;
    // Runs one SELECT; each '?' takes the next value of params. Throws DatabaseError.
    virtual ResultSet select(const Connection& c, const std::string& sql,
                             const std::vector<std::string>& params) = 0;
};

}  // namespace base
