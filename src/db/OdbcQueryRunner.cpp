#include "db/OdbcQueryRunner.h"

#include <cctype>
#include <tuple>

#include "base/Text.h"
#include "db/Odbc.h"

namespace db {

namespace {

// Walks `sql`, calling f(ch) for every character outside quoted text ('...' and "...").
template <typename F>
void outsideQuotes(const std::string& sql, F f)
{
    char quote = 0;
    for (char ch : sql) {
        if (quote) {
            if (ch == quote)
                quote = 0;  // a doubled quote closes and reopens: the same result
            continue;
        }
        if (ch == '\'' || ch == '"') {
            quote = ch;
            continue;
        }
        f(ch);
    }
}

}  // namespace

std::string dataSourceName(const std::string& connect)
{
    std::string name;
    if (connect.find('=') == std::string::npos) {
        name = base::trim(connect);
    } else {
        std::size_t start = 0;
        while (start <= connect.size()) {
            std::size_t end = connect.find(';', start);
            if (end == std::string::npos)
                end = connect.size();
            const std::string part = connect.substr(start, end - start);
            const std::size_t eq = part.find('=');
            if (eq != std::string::npos &&
                base::equalsNoCase(base::trim(part.substr(0, eq)), "DSN"))
                name = base::trim(part.substr(eq + 1));
            start = end + 1;
        }
    }
    if (name.empty())
        throw base::DatabaseError("IM002", "No data source name was given.");
    return name;
}

bool isSingleSelect(const std::string& sql)
{
    const std::string s = base::ltrim(sql);
    std::size_t i = 0;
    while (i < s.size() && (s[i] == '\t' || s[i] == '\r' || s[i] == '\n' || s[i] == ' '))
        ++i;
    if (!base::startsWithNoCase(s.substr(i), "select"))
        return false;
    const std::size_t after = i + 6;
    if (after < s.size() && (std::isalnum(static_cast<unsigned char>(s[after])) || s[after] == '_'))
        return false;
    bool semicolon = false;
    outsideQuotes(sql, [&](char ch) { semicolon = semicolon || ch == ';'; });
    return !semicolon;
}

std::size_t countMarkers(const std::string& sql)
{
    std::size_t n = 0;
    outsideQuotes(sql, [&](char ch) { n += ch == '?'; });
    return n;
}

bool OdbcQueryRunner::Key::operator<(const Key& o) const
{
    return std::tie(dataSource, user, password) < std::tie(o.dataSource, o.user, o.password);
}

OdbcQueryRunner::OdbcQueryRunner(std::map<std::string, std::string> dataSources)
{
    for (auto& [name, target] : dataSources)
        m_dataSources[base::toLower(name)] = target;
}

OdbcQueryRunner::~OdbcQueryRunner() = default;

std::string OdbcQueryRunner::resolve(const std::string& connect) const
{
    const std::string name = dataSourceName(connect);
    const auto it = m_dataSources.find(base::toLower(name));
    return it == m_dataSources.end() ? name : it->second;
}

void OdbcQueryRunner::closeAll()
{
    m_open.clear();
}

Connection& OdbcQueryRunner::connection(const base::Connection& c, bool fresh)
{
    Key key{resolve(c.connect), c.user, c.password};
    auto it = m_open.find(key);
    if (it != m_open.end() && (fresh || it->second->dead())) {
        m_open.erase(it);
        it = m_open.end();
    }
    if (it == m_open.end()) {
        auto conn = std::make_unique<Connection>(key.dataSource, key.user, key.password);
        // One person logs on, perhaps again after a typing error: a few connections at most.
        if (m_open.size() >= kMaxOpen)
            m_open.clear();
        it = m_open.emplace(std::move(key), std::move(conn)).first;
    }
    return *it->second;
}

void OdbcQueryRunner::testLogon(const base::Connection& c)
{
    // A logon test proves the credentials now: always a new connection, kept for the queries.
    connection(c, true);
}

base::ResultSet OdbcQueryRunner::select(const base::Connection& c, const std::string& sql,
                                        const std::vector<std::string>& params)
{
    if (!isSingleSelect(sql))
        throw base::DatabaseError("42000", "Only one SELECT without ';' is run: " + sql);
    if (countMarkers(sql) != params.size())
        throw base::DatabaseError("07002", "The query has " + std::to_string(countMarkers(sql)) +
                                               " '?' markers but " + std::to_string(params.size()) +
                                               " values were given: " + sql);
    try {
        Connection& conn = connection(c, false);
        try {
            return conn.select(sql, params);
        } catch (const base::DatabaseError& e) {
            // A kept connection lost since its last use (a restarted server, a dropped
            // network): open it again once.
            if (e.sqlState().rfind("08", 0) != 0 && !conn.dead())
                throw;
        }
        return connection(c, true).select(sql, params);
    } catch (const base::DatabaseError& e) {
        throw withoutSecret(e, c.password);
    }
}

std::unique_ptr<base::QueryRunner> makeOdbcRunner()
{
    return std::make_unique<OdbcQueryRunner>();
}

}  // namespace db
