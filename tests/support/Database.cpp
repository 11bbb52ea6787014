/*
 * Builds, once per test process, a temporary unixODBC set-up and hands out the shared demo
 * databases that live in it. On first use, setup() makes a private folder, fills an SQLite file
 * from the demo SQL with the sqlite3 program, writes odbc.ini, and points ODBCINI and ODBCSYSINI
 * at that folder. sqliteDemo() and postgres() then lazily create one Database each inside that
 * Setup, and each Database's runner maps the name "halven" to its own data source. The static
 * Setup destroys both databases and deletes the folder at exit.
 */
#include "support/Database.h"

#include <unistd.h>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "db/OdbcQueryRunner.h"

namespace fs = std::filesystem;

namespace test {

namespace {

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Wraps a string in single quotes for the shell, turning each quote into '\'' so that it's becomes
// 'it'\''s'.
std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A file name as an SQLite URI path.
std::string uriPath(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Keeps letters, digits and / - _ . ~, and writes every other byte as % plus two hex digits
    // from its high and low nibble, so a space (0x20) becomes %20.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The installed ODBC driver library (Debian: /usr/lib/<multiarch>/odbc/<file>).
std::string driver(const std::string& file)
{
    std::error_code ec;
    // Looks in every /usr/lib/<dir>/odbc first, then in fixed folders; the error_code keeps a
    // missing folder from throwing. With no match it returns the bare file name, leaving unixODBC
    // to load it by that name.
    for (const auto& d : fs::directory_iterator("/usr/lib", ec)) {
        const fs::path p = d.path() / "odbc" / file;
        if (fs::exists(p, ec))
            return p.string();
    }
    for (const char* dir : {"/usr/lib/odbc", "/usr/local/lib/odbc", "/usr/local/lib"}) {
        const fs::path p = fs::path(dir) / file;
        if (fs::exists(p, ec))
            return p.string();
    }
    return file;
}

void run(const std::string& command, const std::string& what)
{
    // A nonzero status, whether the shell failed or sqlite3 -bail stopped at its first error,
    // turns into an exception, so a half-built database is never used.
    const int rc = std::system(command.c_str());
    if (rc != 0)
        throw std::runtime_error(what + " failed (" + command +
                                 "); is the sqlite3 program installed? "
                                 "scripts/test installs it");
}

bool postgresConfigured()
{
    return !env("REEDLARK_PG_PORT").empty() && !env("REEDLARK_PG_USER").empty() &&
           !env("REEDLARK_PG_DATABASE").empty();
}

// The temporary ODBC set-up of this process: the folder, the demo SQLite file, odbc.ini and the
// databases. Gone at exit.
struct Setup {
    fs::path dir;
    std::unique_ptr<Database> sqlite, postgres;

    Setup()
    {
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() /
              ("reedlark-halven-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears any folder left under the same name by an earlier process with the same pid.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "halven.sqlite";
        const std::string data = halvenDataDir();
        // One transaction: one write to disk instead of one per row.
        run("(echo 'BEGIN;'; cat " + shellQuote(data + "/schema.sql") + " " +
                shellQuote(data + "/demo.sql") + "; echo 'COMMIT;') | sqlite3 -bail " +
                shellQuote(file.string()),
            "Building the SQLite demo database from data/halven/schema.sql and demo.sql");

        std::ofstream ini(dir / "odbc.ini");
        ini << "[halven]\n"
            << "Description=Reedlark demo HALVEN (SQLite), built for this test run\n"
            << "Driver=" << driver("libsqlite3odbc.so") << "\n"
            << "Database=file:" << uriPath(file.string()) << "?mode=ro\n"
            << "NoCreat=1\n"
            << "Timeout=10000\n\n";
        if (postgresConfigured()) {
            const std::string host = env("REEDLARK_PG_HOST");
            ini << "[halven_postgres]\n"
                << "Description=Reedlark demo HALVEN (PostgreSQL, scripts/test)\n"
                << "Driver=" << driver("psqlodbca.so") << "\n"
                << "Servername=" << (host.empty() ? "127.0.0.1" : host) << "\n"
                << "Port=" << env("REEDLARK_PG_PORT") << "\n"
                << "Database=" << env("REEDLARK_PG_DATABASE") << "\n"
                << "SSLmode=disable\n\n";
        }
        ini.close();
        std::ofstream(dir / "odbcinst.ini").close();
        // unixODBC reads user data sources from $ODBCINI and system ones from $ODBCSYSINI.
        ::setenv("ODBCINI", (dir / "odbc.ini").c_str(), 1);
        ::setenv("ODBCSYSINI", dir.c_str(), 1);
    }

    ~Setup()
    {
        // The runners are destroyed before the folder holding the SQLite file and odbc.ini is
        // removed.
        sqlite.reset();
        postgres.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Setup& setup()
{
    // Built on the first call and destroyed at program exit, so the odbc.ini and the environment
    // variables are in place before any runner is made.
    static Setup s;
    return s;
}

}  // namespace

std::string halvenDataDir()
{
    return std::string(REEDLARK_SOURCE_DIR) + "/data/halven";
}

Database::Database(std::string engine, std::string dataSource, std::string user,
                   std::string password)
    : m_engine(std::move(engine)),
      m_dataSource(std::move(dataSource)),
      m_user(std::move(user)),
      m_password(std::move(password)),
      m_runner(std::make_unique<db::OdbcQueryRunner>(
          std::map<std::string, std::string>{{"halven", m_dataSource}}))
{
}

Database::~Database() = default;

Database* Database::sqliteDemo()
{
    Setup& s = setup();
    if (!s.sqlite)
        s.sqlite.reset(new Database("sqlite", "halven", "demo", "demo"));
    return s.sqlite.get();
}

Database* Database::postgres()
{
    // Returns before setup() is reached, so asking for PostgreSQL without the variables neither
    // builds anything nor writes a data source.
    if (!postgresConfigured())
        return nullptr;
    Setup& s = setup();
    if (!s.postgres)
        s.postgres.reset(new Database("postgres", "halven_postgres", env("REEDLARK_PG_USER"),
                                      env("REEDLARK_PG_PASSWORD")));
    return s.postgres.get();
}

std::string Database::postgresUnavailable()
{
    return "no PostgreSQL server for this run: REEDLARK_PG_PORT, REEDLARK_PG_USER, "
           "REEDLARK_PG_PASSWORD and REEDLARK_PG_DATABASE are not set (scripts/test starts one and "
           "sets them)";
}

base::QueryRunner& Database::runner()
{
    return *m_runner;
}

db::OdbcQueryRunner& Database::odbcRunner()
{
    return *m_runner;
}

base::Connection Database::connection() const
{
    // The same for both engines: the runner's map sends "halven" to m_dataSource.
    return {"DSN=halven", m_user, m_password};
}

}  // namespace test
