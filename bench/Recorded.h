#pragma once
// What the database benchmarks share: the program's queries recorded under the step that sent
// them, and the engine's own command-line tool running them once for the baseline.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/QueryRunner.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace bench {

inline std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

inline std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A cell by position; NULL and a missing row read as "".
inline std::string cell(const base::ResultSet& rs, std::size_t row, std::size_t col)
{
    if (row >= rs.rows.size() || col >= rs.rows[row].size() || !rs.rows[row][col])
        return "";
    return *rs.rows[row][col];
}

// The row of a grid whose first column, trimmed, is `id`; -1 when absent.
inline int rowOf(const ui::FlexGrid& grid, const std::string& id)
{
    for (int r = 0; r < grid.rows(); ++r)
        if (base::trim(grid.textMatrix(r, 0)) == id)
            return r;
    return -1;
}

// A program on a drive c: of the bench's, with a fixed today, on this database, and a person.
struct Driven {
    Driven(const std::filesystem::path& drive, base::QueryRunner& db) : platform{drive, clock, &db}
    {
    }
    platform::FixedClock clock{{2026, 12, 12}};
    platform::Platform platform;
    rl::Program program{platform};
    ui::User user;
};

// The program started and logged on to connected work, as a person does it.
inline void logOnConnected(rl::Program& program, ui::User& user, const base::Connection& logon)
{
    auto& f = program.frmLogon();
    program.start();
    user.click(f.chkHalvenConnect);
    user.click(f.cmdHalvenContinue);
    user.type(f.txtOracleID, logon.user);
    user.type(f.txtOraclePassWord, logon.password.text());
    user.click(f.cmdUIDok);
}

// One SELECT as the program bound it.
struct Statement {
    std::string sql;
    std::vector<std::string> params;
};

// The queries the program sends, kept under the step that sent them; and, whether recording or
// not, the logons and bound statements since the last take(), for a baseline that sends them
// again.
class Recorder : public base::QueryRunner {
public:
    explicit Recorder(base::QueryRunner& inner) : m_inner(inner) {}
    void testLogon(const base::Connection& c) override
    {
        ++m_logons;
        m_inner.testLogon(c);
    }
    base::ResultSet select(const base::Connection& c, const std::string& sql,
                           const std::vector<std::string>& params) override
    {
        if (recording)
            queries[kind].push_back(literal(sql, params));
        m_sent.push_back({sql, params});
        return m_inner.select(c, sql, params);
    }
    // What was sent since the last call: the number of logons and the statements.
    std::pair<int, std::vector<Statement>> take()
    {
        return {std::exchange(m_logons, 0), std::exchange(m_sent, {})};
    }
    bool recording = true;
    std::string kind;
    std::map<std::string, std::vector<std::string>> queries;

private:
    // The statement with its values written in, as a person would type it into sqlite3 or psql.
    static std::string literal(const std::string& sql, const std::vector<std::string>& params)
    {
        std::string out;
        std::size_t next = 0;
        bool quoted = false;
        for (char c : sql) {
            if (c == '\'')
                quoted = !quoted;
            if (c != '?' || quoted || next >= params.size()) {
                out += c;
                continue;
            }
            const std::string& v = params[next++];
            if (v.empty()) {
                out += "NULL";
                continue;
            }
            out += '\'';
            for (char ch : v)
                out += ch == '\'' ? std::string("''") : std::string(1, ch);
            out += '\'';
        }
        return out + ";\n";
    }
    base::QueryRunner& m_inner;
    int m_logons = 0;
    std::vector<Statement> m_sent;
};

// The organization with the most stations (the hidden test organization aside).
inline std::string largestOrganization(base::QueryRunner& db, const base::Connection& c)
{
    const auto orgs = db.select(c,
                                "SELECT tsmstatn_org_id, COUNT(*) FROM tsmstatn "
                                "WHERE tsmstatn_org_id <> ? GROUP BY tsmstatn_org_id "
                                "ORDER BY 2 DESC, 1",
                                {"ZZZZZZZZ"});
    std::string id = cell(orgs, 0, 0);
    while (!id.empty() && id.back() == ' ')
        id.pop_back();
    return id;
}

// The engine's own tool ("sqlite" or "postgres", where REEDLARK_PG_* say) running these
// statements once, each one's rows to a file of its own when `toFiles`, else to nowhere:
// milliseconds, or -1 when it failed.
inline double toolTime(const std::string& engine, const std::string& sqliteFile,
                       const std::vector<std::string>& statements,
                       const std::filesystem::path& folder, bool toFiles = false)
{
    if (statements.empty())
        return -1;
    const std::filesystem::path script = folder / "baseline.sql";
    {
        std::ofstream out(script);
        int n = 0;
        for (const auto& s : statements) {
            if (toFiles)
                out << (engine == "sqlite" ? ".output " : "\\o ")
                    << (folder / ("baseline-" + std::to_string(n++) + ".txt")).string() << "\n";
            out << s;
        }
    }
    std::string command;
    if (engine == "sqlite")
        command = "sqlite3 -bail " + shellQuote(sqliteFile) + " < " + shellQuote(script.string()) +
                  " > /dev/null";
    else
        command = "PGPASSWORD=" + shellQuote(env("REEDLARK_PG_PASSWORD")) +
                  " psql -X -q -v ON_ERROR_STOP=1 -h " + shellQuote(env("REEDLARK_PG_HOST")) +
                  " -p " + shellQuote(env("REEDLARK_PG_PORT")) + " -U " +
                  shellQuote(env("REEDLARK_PG_USER")) + " -d " +
                  shellQuote(env("REEDLARK_PG_DATABASE")) + " -f " + shellQuote(script.string()) +
                  " > /dev/null";
    const auto began = std::chrono::steady_clock::now();
    const int rc = std::system(command.c_str());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    return rc == 0 ? ms : -1;
}

}  // namespace bench
