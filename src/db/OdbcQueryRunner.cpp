#include "db/OdbcQueryRunner.h"

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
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

std::shared_ptr<Connection> OdbcQueryRunner::take(const Key& key)
{
    const auto it = m_open.find(key);
    if (it == m_open.end())
        return nullptr;
    std::shared_ptr<Connection> conn = std::move(it->second);
    m_open.erase(it);
    return conn;
}

void OdbcQueryRunner::keep(Key key, std::shared_ptr<Connection> conn)
{
    // One person logs on, perhaps again after a typing error: a few connections at most.
    if (m_open.size() >= kMaxOpen)
        m_open.clear();
    m_open[std::move(key)] = std::move(conn);
}

// What a call on the database thread brings back: its connection, to keep, and its rows or its
// error.
struct OdbcQueryRunner::Outcome {
    std::shared_ptr<Connection> conn;
    base::ResultSet rows;
    std::exception_ptr error;
};

// The database thread: it runs the calls one after another and waits for the next. One thread
// kept for every call, rather than one per call, keeps the memory the driver and the rows take
// in one place, reused from call to call; a thread per call spread it over many allocator
// arenas and the resident size grew road after road.
class OdbcQueryRunner::Worker {
public:
    Worker() : m_state(std::make_shared<State>()), m_thread([state = m_state] { run(*state); }) {}
    // An idle worker ends and is waited for: a thread still ending while the program exits
    // would meet the driver's libraries already finalized.
    ~Worker()
    {
        stop();
        if (m_thread.joinable())
            m_thread.join();
    }
    // A worker stalled on a server is left behind: it ends alone after its call.
    void abandon()
    {
        stop();
        m_thread.detach();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    std::future<Outcome> post(std::function<Outcome()> work)
    {
        std::packaged_task<Outcome()> task(std::move(work));
        std::future<Outcome> result = task.get_future();
        {
            std::lock_guard lock(m_state->mutex);
            m_state->tasks.push_back(std::move(task));
        }
        m_state->wake.notify_one();
        return result;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::packaged_task<Outcome()>> tasks;
        bool stop = false;
    };
    static void run(State& s)
    {
        for (;;) {
            std::packaged_task<Outcome()> task;
            {
                std::unique_lock lock(s.mutex);
                s.wake.wait(lock, [&] { return s.stop || !s.tasks.empty(); });
                if (s.tasks.empty())
                    return;
                task = std::move(s.tasks.front());
                s.tasks.pop_front();
            }
            task();
        }
    }
    void stop()
    {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->stop = true;
        }
        m_state->wake.notify_one();
    }
    // Shared with the thread, which may outlive an abandoned worker.
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

namespace {

// The driver's own limits stand a little behind the runner's watch, so that a stalled server
// is always reported by the watch's message: a driver's timeout firing first reads "timeout
// expired" without naming the data source.
OdbcQueryRunner::Timeouts driverLimits(const OdbcQueryRunner::Timeouts& t)
{
    auto behind = [](int seconds) { return seconds > 0 ? seconds + 3 : 0; };
    return {.loginSeconds = behind(t.loginSeconds), .querySeconds = behind(t.querySeconds)};
}

}  // namespace

OdbcQueryRunner::Outcome OdbcQueryRunner::withinSeconds(int seconds, const std::string& dataSource,
                                                        std::function<Outcome()> work)
{
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    std::future<Outcome> result = m_worker->post(std::move(work));
    if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        // A server that stopped answering must not hold the program: the thread is left to
        // finish alone, keeping what it uses alive, and the next call gets a thread of its own.
        m_worker->abandon();
        m_worker.reset();
        throw base::DatabaseError("HYT00", "The data source \"" + dataSource +
                                               "\" did not answer within " +
                                               std::to_string(seconds) + " seconds.");
    }
    return result.get();
}

void OdbcQueryRunner::testLogon(const base::Connection& c)
{
    // A logon test proves the credentials now: always a new connection, kept for the queries.
    Key key{resolve(c.connect), c.user, c.password};
    take(key);
    const Timeouts t = m_timeouts;
    try {
        Outcome o = withinSeconds(
            t.loginSeconds, dataSourceName(c.connect), [key, driver = driverLimits(t)] {
                return Outcome{
                    std::make_shared<Connection>(key.dataSource, key.user, key.password.text(),
                                                 driver.loginSeconds),
                    {},
                    nullptr};
            });
        keep(std::move(key), std::move(o.conn));
    } catch (const base::DatabaseError& e) {
        throw withoutSecret(e, c.password.text());
    }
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
        Key key{resolve(c.connect), c.user, c.password};
        const Timeouts t = m_timeouts;
        Outcome o = withinSeconds(t.loginSeconds + t.querySeconds, dataSourceName(c.connect),
                                  [held = take(key), key, driver = driverLimits(t), sql,
                                   params]() mutable {
                                      auto open = [&] {
                                          return std::make_shared<Connection>(
                                              key.dataSource, key.user, key.password.text(),
                                              driver.loginSeconds);
                                      };
                                      if (!held || held->dead())
                                          held = open();
                                      Outcome out;
                                      try {
                                          try {
                                              out.rows =
                                                  held->select(sql, params, driver.querySeconds);
                                          } catch (const base::DatabaseError& e) {
                                              // A kept connection lost since its last use (a
                                              // restarted server, a dropped network): open it
                                              // again once.
                                              if (e.sqlState().rfind("08", 0) != 0 && !held->dead())
                                                  throw;
                                              held = open();
                                              out.rows =
                                                  held->select(sql, params, driver.querySeconds);
                                          }
                                      } catch (const base::DatabaseError&) {
                                          out.error = std::current_exception();
                                      }
                                      out.conn = std::move(held);
                                      return out;
                                  });
        keep(std::move(key), std::move(o.conn));
        if (o.error)
            std::rethrow_exception(o.error);
        return std::move(o.rows);
    } catch (const base::DatabaseError& e) {
        throw withoutSecret(e, c.password.text());
    }
}

namespace {

int secondsFromEnvironment(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v)
        return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return *end == '\0' && n > 0 && n <= 3600 ? static_cast<int>(n) : fallback;
}

}  // namespace

std::unique_ptr<base::QueryRunner> makeOdbcRunner()
{
    auto runner = std::make_unique<OdbcQueryRunner>();
    OdbcQueryRunner::Timeouts t;
    t.loginSeconds = secondsFromEnvironment("REEDLARK_DB_LOGIN_TIMEOUT", t.loginSeconds);
    t.querySeconds = secondsFromEnvironment("REEDLARK_DB_QUERY_TIMEOUT", t.querySeconds);
    runner->setTimeouts(t);
    return runner;
}

}  // namespace db
