// The connected road driven as a person drives it, many times over with different trips,
// projects, stations and groups of the largest organization, from the logon through a sample,
// two groups' results and "Enter More Data For" to the end of the file: each action's time,
// the slowest of each kind per road, beside the same work without the screens: right after
// each action, the logons and bound statements it sent are sent again in this process, through
// the same ODBC driver, on a connection of the bench's own. The ratio is the screens' own cost.
//
// Before that, each in a process of its own: the program's peak memory and the growth of its
// resident size per road, beside what the driver itself loses per connect (a bare loop of
// connects through the ODBC API).
//
//   bench_road sqlite <data source> <sqlite file> [roads]
//   bench_road postgres <data source> [roads]      (REEDLARK_PG_* say where and who)
//
// The data source is looked up in $ODBCINI (scripts/bench writes it). Prints "ROW" lines, tab
// separated: figure, value, baseline, ratio, target, rounds, cache, verdict.
#include <malloc.h>
#include <sql.h>
#include <sqlext.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Recorded.h"
#include "Timing.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "db/Odbc.h"
#include "db/OdbcQueryRunner.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bench::cell;
using bench::env;
using bench::msSince;
using bench::percentile;
using bench::rowOf;

namespace {

struct Target {
    std::string trip, project, station;
};

// The same logons and bound statements as an action sent, through the same driver, on a
// connection of the bench's own: the action's work without the screens.
class Baseline {
public:
    Baseline(std::string dataSource, base::Connection logon)
        : m_dataSource(std::move(dataSource)), m_logon(std::move(logon))
    {
    }
    // Milliseconds; -1 when the database refused what the program was given.
    double replay(int logons, const std::vector<bench::Statement>& sent)
    {
        const auto began = Clock::now();
        try {
            for (int i = 0; i < logons; ++i) {
                m_conn.reset();
                m_conn = open();
            }
            for (const auto& s : sent) {
                if (!m_conn)
                    m_conn = open();
                m_conn->select(s.sql, s.params);
            }
        } catch (const base::DatabaseError& e) {
            std::fprintf(stderr, "baseline: %s\n", e.what());
            return -1;
        }
        return msSince(began);
    }

private:
    std::unique_ptr<db::Connection> open() const
    {
        return std::make_unique<db::Connection>(m_dataSource, m_logon.user, m_logon.password);
    }
    std::string m_dataSource;
    base::Connection m_logon;
    std::unique_ptr<db::Connection> m_conn;
};

class RoadBench {
public:
    RoadBench(base::QueryRunner& db, base::Connection logon, fs::path drive,
              Baseline* baseline = nullptr)
        : m_recorder(db), m_logon(std::move(logon)), m_drive(std::move(drive)),
          m_baseline(baseline)
    {
    }

    // The largest organization and trip, project and station triples of it, spread over its
    // data.
    std::string organization;
    std::vector<Target> targets(std::size_t count)
    {
        m_recorder.recording = false;
        const base::Connection c = m_logon;
        organization = bench::largestOrganization(m_recorder, c);
        // One trip and project per station (the first), so that the bench's own rows stay few.
        auto rows = m_recorder.select(
            c,
            "SELECT MIN(t.id_code || '|' || p.identification_cd), s.identification_cd "
            "FROM tsrtrip t JOIN tsrtpa a ON a.tsrtrip_is_number = t.tsrtrip_is_number "
            "AND a.tsrtrip_org_id = t.tsrtrip_org_id "
            "JOIN tsmproj p ON p.tsmproj_is_number = a.tsmproj_is_number "
            "AND p.tsmproj_org_id = a.tsmproj_org_id "
            "JOIN tsmpsa x ON x.tsmproj_is_number = p.tsmproj_is_number "
            "AND x.tsmproj_org_id = p.tsmproj_org_id "
            "JOIN tsmstatn s ON s.tsmstatn_is_number = x.tsmstatn_is_number "
            "AND s.tsmstatn_org_id = x.tsmstatn_org_id "
            "WHERE RTRIM(t.tsrtrip_org_id) = ? GROUP BY s.identification_cd ORDER BY 2",
            {organization});
        // A water-bottle procedure with gear of its type and a configuration of that gear.
        const auto gear = m_recorder.select(
            c,
            "SELECT p.id_code, g.id_code, f.id_code FROM tsrfldpr p "
            "JOIN tsrfldgr g ON g.type_name = p.fld_gear_type_name "
            "JOIN tsrgrcfg f ON f.tsrfldgr_is_number = g.tsrfldgr_is_number "
            "AND f.tsrgrcfg_org_id = p.tsrfldpr_org_id "
            "WHERE RTRIM(p.tsrfldpr_org_id) = ? AND p.fld_gear_type_name = ? ORDER BY 1, 2, 3",
            {organization, "Water Bottle"});
        m_procedure = cell(gear, 0, 0);
        m_gear = cell(gear, 0, 1);
        m_configuration = cell(gear, 0, 2);
        m_recorder.recording = true;
        std::vector<Target> all;
        std::set<std::string> stations;
        for (std::size_t r = 0; r < rows.rows.size(); ++r) {
            const std::string pair = cell(rows, r, 0);
            const std::size_t bar = pair.find('|');
            Target t{base::rtrim(pair.substr(0, bar)),
                     bar == std::string::npos ? "" : base::rtrim(pair.substr(bar + 1)),
                     base::rtrim(cell(rows, r, 1))};
            if (stations.insert(t.station).second)  // a different station each time
                all.push_back(t);
        }
        std::vector<Target> picked;
        for (std::size_t i = 0; i < count && !all.empty(); ++i)
            picked.push_back(all[(i * 7919) % all.size()]);
        return picked;
    }

    // One road from the first screen to the end of the file; false when it stopped short.
    bool drive(int n, const Target& t)
    {
        bench::Driven d(m_drive, m_recorder);
        auto& program = d.program;
        auto& user = d.user;
        auto& logon = program.frmLogon();
        auto& start = program.frmStart();
        auto& act = program.frmActivity();
        auto& prj = program.frmProject();

        step("logon", [&] { program.start(); });
        user.click(logon.chkHalvenConnect);
        user.click(logon.cmdHalvenContinue);
        user.type(logon.txtOracleID, m_logon.user);
        user.type(logon.txtOraclePassWord, m_logon.password);
        step("logon", [&] { user.click(logon.cmdUIDok); });

        step("organization", [&] {
            user.openMenu(logon.mnuNewBatch);
            user.type(logon.txtNewFile, "road" + std::to_string(n));
            user.click(logon.cmdAccept);
        });
        step("organization", [&] { user.click(logon.cmdFormatNext); });
        const int org = rowOf(logon.MSHFlexOrganization, organization);
        if (org < 0)
            return false;
        step("organization", [&] { user.pickRow(logon.MSHFlexOrganization, org); });

        step("trip", [&] { user.click(logon.chkExistingTrip); });
        step("trip", [&] { user.click(logon.cmdOrgNext); });
        const int trip = rowOf(logon.MSHFlexExistingTrip, t.trip);
        if (trip < 0)
            return false;
        step("trip", [&] { user.pickRow(logon.MSHFlexExistingTrip, trip); });
        step("trip", [&] { user.click(logon.cmdTripNext); });

        const int project = rowOf(start.MSHFlexProjects, t.project);
        if (project < 0)
            return false;
        step("project", [&] { user.pickRow(start.MSHFlexProjects, project); });
        const int station = rowOf(start.MSHFlexStation, t.station);
        if (station < 0)
            return false;
        step("station", [&] { user.pickRow(start.MSHFlexStation, station); });

        user.type(start.txtVisitNumber, "99");
        step("visit check", [&] { user.click(start.cmdVisitCheck); });
        if (start.frameLocation.seen()) {
            step("visit check", [&] { user.pickRow(start.MSHFlexALP, 1); });
            step("visit check", [&] { user.click(start.cmdAlpNext); });
        }
        step("visit check", [&] { user.click(start.optChangeDateNo); });
        step("visit check", [&] { user.click(start.cmdSave); });
        if (!act.visible())
            return false;

        user.type(act.txtNewActivity, "S" + std::to_string(n));
        step("activity", [&] { user.click(act.optSample); });
        step("activity", [&] { user.pick(act.lstActivityCategory, "Routine Sample"); });
        step("activity", [&] { user.pick(act.lstMedium, "Water"); });
        step("activity", [&] { user.click(act.cmdOK); });
        step("activity", [&] { user.pickDate(act.calActivity, base::Date{2024, 4, 30}); });
        step("activity", [&] { user.click(act.cmdActDateTimeNext); });
        if (!prj.visible())
            return false;

        step("projects", [&] { user.pick(prj.lstProjects, 0); });
        step("projects", [&] { user.click(prj.optNo); });
        if (prj.MSHFlexMatrix.rows() > 0)
            step("projects", [&] { user.clickCell(prj.MSHFlexMatrix, 0, 0); });
        step("projects", [&] { user.click(prj.cmdNext); });
        auto& sample = program.frmSample();
        if (!sample.visible())
            return false;

        // The sample: its depth, how it was collected, transport, amount and collector.
        auto& options = program.frmSampleOptions();
        step("sample", [&] { user.openMenu(sample.mnuEnterDepth); });
        step("sample", [&] { user.click(sample.cmdActual); });
        user.type(sample.txtDepth, "0.5");
        step("sample", [&] { user.click(sample.optMeters); });
        step("sample", [&] { user.click(sample.cmdDepthSave); });
        step("sample", [&] { user.pick(sample.lstRelativeDepth, "Surface"); });
        step("sample", [&] { user.click(sample.cmdDepthOptionSave); });
        step("sample", [&] { user.openMenu(sample.mnuSampleSpecifications); });
        for (auto [grid, id] : {std::pair{&sample.MSHFlexSampleCollection, &m_procedure},
                                std::pair{&sample.MSHFlexGear, &m_gear},
                                std::pair{&sample.MSHFlexGearConfiguration, &m_configuration}}) {
            const int r = rowOf(*grid, *id);
            if (r < 0)
                return false;
            step("sample", [&] { user.pickRow(*grid, r); });
        }
        step("sample", [&] { user.click(sample.cmdContinue); });
        step("sample", [&] { user.click(options.chkSampleTransportHALVEN); });
        step("sample", [&] { user.click(options.cmdSampleTransport); });
        if (options.MSHFlexSampleTransport.rows() < 1)
            return false;
        step("sample", [&] { user.pickRow(options.MSHFlexSampleTransport, 0); });
        step("sample", [&] { user.click(options.cmdSampleTransportHALVENContinue); });
        user.type(options.txtSampleVolume, "500");
        step("sample", [&] { user.pick(options.lstVolumeUnits, "ml"); });
        if (options.MSHFlexPerson.rows() < 1)
            return false;
        step("sample", [&] { user.pickRow(options.MSHFlexPerson, 0); });
        step("sample", [&] { user.click(options.cmdNext); });
        auto& result = program.frmResult();
        if (!result.visible())
            return false;

        // The activity's details saved, a group's results typed and saved; "Enter More Data
        // For" the same activity gives another group, then the file ends.
        step("save", [&] { user.click(result.cmdActivityDetailsSave); });
        step("save", [&] { user.click(result.cmdSureYes); });
        step("group", [&] { user.click(result.cmdContinue); });
        if (!results(program, user, n))
            return false;
        auto& entry = program.frmDataEntry();
        step("more data", [&] { user.click(entry.cmdEnterMoreDataYes); });
        step("more data", [&] { user.click(entry.chkSameStationYes); });
        step("more data", [&] { user.click(entry.chkSameVisitYes); });
        step("more data", [&] { user.click(entry.chkSameActivityYes); });
        step("more data", [&] { user.click(entry.cmdNext); });
        if (!results(program, user, n + 1))
            return false;
        step("more data", [&] { user.click(entry.cmdEnterMoreDataNo); });
        step("more data", [&] { user.click(entry.cmdSureYes); });
        d.platform.closeAll();
        return logon.visible();
    }

    // On the group screen: a group picked by the road's number, its first rows' results typed
    // as a person types them and saved; false when the results were not saved.
    bool results(rl::Program& program, ui::User& user, int n)
    {
        auto& groups = program.frmCharacteristicGroup();
        auto& entry = program.frmDataEntry();
        if (!groups.visible() || groups.lstGroups.listCount() < 1)
            return false;
        const int pick = (n * 13) % groups.lstGroups.listCount();
        step("group", [&] { user.pick(groups.lstGroups, pick); });
        step("group", [&] { user.click(groups.cmdNext); });
        if (!entry.visible())
            return false;
        const int rows = std::min(entry.MSFlexresult.rows(), 12);
        for (int r = 0; r < rows; ++r) {
            const std::string value = std::to_string((n + r) % 90) + "." + std::to_string(r % 10);
            step("result entry", [&] { user.typeInto(entry.MSFlexresult, value); });
            step("result entry", [&] { user.key(entry.MSFlexresult, ui::keys::Return, '\r'); });
        }
        step("save", [&] { user.click(entry.cmdSave); });
        step("save", [&] { user.click(entry.cmdTempSave); });
        return entry.frameEnterMoreData.seen();
    }

    // The slowest action of each kind on each road, and the slowest of the baseline's.
    std::map<std::string, std::vector<double>> slowest, slowestBase;
    std::vector<std::string> kinds;
    bench::Recorder& recorder() { return m_recorder; }

private:
    void step(const std::string& kind, const std::function<void()>& action)
    {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
        m_recorder.kind = kind;
        m_recorder.take();
        const auto began = Clock::now();
        action();
        const double ms = msSince(began);
        auto& v = m_slowestThisRoad[kind];
        v = std::max(v, ms);
        if (m_baseline) {
            const auto [logons, sent] = m_recorder.take();
            const double base = m_baseline->replay(logons, sent);
            auto& b = m_slowestBaseThisRoad[kind];
            b = base < 0 || b < 0 ? -1 : std::max(b, base);
            m_queried[kind] = m_queried[kind] || logons > 0 || !sent.empty();
        }
    }

public:
    void endRoad()
    {
        for (auto& [kind, ms] : m_slowestThisRoad)
            slowest[kind].push_back(ms);
        for (auto& [kind, ms] : m_slowestBaseThisRoad)
            slowestBase[kind].push_back(ms);
        m_slowestThisRoad.clear();
        m_slowestBaseThisRoad.clear();
        m_recorder.recording = false;
    }
    // The kind of action sent anything to the database on some road.
    bool queried(const std::string& kind) const
    {
        const auto it = m_queried.find(kind);
        return it != m_queried.end() && it->second;
    }

private:
    bench::Recorder m_recorder;
    base::Connection m_logon;
    fs::path m_drive;
    Baseline* m_baseline;
    std::string m_procedure, m_gear, m_configuration;
    std::map<std::string, double> m_slowestThisRoad, m_slowestBaseThisRoad;
    std::map<std::string, bool> m_queried;
};

// Drives `count` roads; the number that reached the end of the file, the others reported.
int driveRoads(RoadBench& road, const std::vector<Target>& targets,
               const std::function<void(int)>& afterRoad = {})
{
    int driven = 0;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        try {
            if (road.drive(i, targets[i]))
                ++driven;
            else
                std::fprintf(stderr, "road %d stopped short\n", i);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "road %d (%s %s %s): %s\n", i, targets[i].trip.c_str(),
                         targets[i].project.c_str(), targets[i].station.c_str(), e.what());
        }
        road.endRoad();
        if (afterRoad)
            afterRoad(i);
    }
    return driven;
}

// Runs `work` in a child process and reads back the numbers it printed.
std::vector<double> inChild(const std::function<std::vector<double>()>& work)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        std::string text;
        try {
            for (double v : work())
                text += std::to_string(v) + " ";
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::_Exit(1);
        }
        const bool written = ::write(out[1], text.data(), text.size()) ==
                             static_cast<ssize_t>(text.size());
        std::_Exit(written ? 0 : 1);
    }
    ::close(out[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    std::vector<double> values;
    for (const char* p = text.c_str(); *p;) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p)
            break;
        values.push_back(v);
        p = end;
    }
    return values;
}

// What the driver itself keeps per connect: the growth of the resident size over a bare loop
// of connect, SELECT 1, disconnect through the ODBC API on one environment; kB per connect.
double driverLossPerConnect(const std::string& dataSource, const base::Connection& logon,
                            int connects)
{
    SQLHENV env = SQL_NULL_HENV;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    auto text = [](const std::string& s) {
        return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str()));
    };
    const std::string one = "SELECT 1";
    auto once = [&] {
        SQLHDBC dbc = SQL_NULL_HDBC;
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
        const SQLRETURN rc = SQLConnect(dbc, text(dataSource), SQL_NTS, text(logon.user), SQL_NTS,
                                        text(logon.password), SQL_NTS);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO)
            throw std::runtime_error("the bare loop could not connect");
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        SQLExecDirect(stmt, text(one), SQL_NTS);
        while (SQLFetch(stmt) == SQL_SUCCESS) {
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    };
    const int warm = std::max(1, connects / 10);
    for (int i = 0; i < warm; ++i)
        once();
    const long before = bench::residentKb();
    for (int i = 0; i < connects; ++i)
        once();
    const long after = bench::residentKb();
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return static_cast<double>(after - before) / connects;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::string(argv[1]) == "sqlite" && argc < 4)) {
        std::fprintf(stderr,
                     "usage: %s sqlite <data source> <file> [roads]\n"
                     "       %s postgres <data source> [roads]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string engine = argv[1];
    const std::string dataSource = argv[2];
    const int repsArg = engine == "sqlite" ? 4 : 3;
    const int reps = argc > repsArg ? std::max(1, std::atoi(argv[repsArg])) : 1000;
    const base::Connection logon =
        engine == "sqlite"
            ? base::Connection{"halven", "bench", "bench"}
            : base::Connection{"halven", env("REEDLARK_PG_USER"), env("REEDLARK_PG_PASSWORD")};
    const double target = engine == "sqlite" ? 50 : 100;
    const fs::path drive =
        fs::temp_directory_path() / ("reedlark-road-" + std::to_string(::getpid()));
    fs::create_directories(drive / "reedlark");
    auto done = [&](int rc) {
        std::error_code ec;
        fs::remove_all(drive, ec);
        return rc;
    };

    // Memory first, each in a child process that has never connected: the program alone on
    // its roads (a tenth of them to settle first), then the driver alone.
    const int memoryRoads = std::min(reps, 300);
    const int settle = memoryRoads / 10;
    const std::vector<double> memory = inChild([&] {
        // A drive of its own: the timed roads make files of the same names.
        const fs::path own = drive / "memory";
        fs::create_directories(own / "reedlark");
        db::OdbcQueryRunner odbc({{"halven", dataSource}});
        RoadBench road(odbc, logon, own);
        const auto targets = road.targets(static_cast<std::size_t>(memoryRoads));
        // The peak is the program's, not that of the bench's own query.
        ::malloc_trim(0);
        bench::resetPeak();
        long settledKb = bench::residentKb();
        const int driven = driveRoads(road, targets, [&](int i) {
            if (i + 1 == settle)
                settledKb = bench::residentKb();
        });
        const double growth = static_cast<double>(bench::residentKb() - settledKb) /
                              std::max(1, static_cast<int>(targets.size()) - settle);
        return std::vector<double>{static_cast<double>(driven), growth,
                                   static_cast<double>(bench::peakKb())};
    });
    const std::vector<double> driver = inChild(
        [&] { return std::vector<double>{driverLossPerConnect(dataSource, logon, memoryRoads)}; });
    if (memory.size() != 3 || driver.size() != 1) {
        std::fprintf(stderr, "the memory of the roads or of the driver could not be weighed\n");
        return done(1);
    }

    // The timed roads, each action beside its baseline.
    db::OdbcQueryRunner odbc({{"halven", dataSource}});
    Baseline baseline(dataSource, logon);
    RoadBench road(odbc, logon, drive, &baseline);
    const auto targets = road.targets(static_cast<std::size_t>(reps));
    const int driven = driveRoads(road, targets);
    const int failed = static_cast<int>(targets.size()) - driven;
    std::printf("%s: %d roads of %s to the end of the file, %d stopped short\n", engine.c_str(),
                driven, road.organization.c_str(), failed);

    const bench::Measured how{driven, "warm"};
    for (const auto& kind : road.kinds) {
        const auto& v = road.slowest[kind];
        const auto& b = road.slowestBase[kind];
        const bool baseFailed = std::any_of(b.begin(), b.end(), [](double ms) { return ms < 0; });
        const double p50 = percentile(v, 0.5), p99 = percentile(v, 0.99);
        const double b50 = percentile(b, 0.5), b99 = percentile(b, 0.99);
        bench::rawRounds(kind + " ms (slowest per road)", v);
        bench::rawRounds(kind + " baseline ms", b);
        std::string baselineText = "no query";
        double ratio = -1;
        if (baseFailed) {
            baselineText = "failed";
        } else if (road.queried(kind)) {
            baselineText = bench::shown("p50 %.1f ms, ", b50) + bench::shown("p99 %.1f ms", b99) +
                           " (same statements, no screens)";
            ratio = b99 > 0 ? p99 / b99 : -1;
        }
        bench::row("1 road on " + engine + ": " + kind,
                   bench::shown("p50 %.1f ms, ", p50) + bench::shown("p99 %.1f ms", p99),
                   baselineText, ratio, bench::shown("p99 < %.0f ms", target), how,
                   !baseFailed && !v.empty() && p99 < target);
    }
    const double peakMb = memory[2] / 1024.0;
    bench::row("2 peak memory over " + std::to_string(memoryRoads) + " roads (" + engine + ")",
               bench::shown("%.1f MB", peakMb), "-", -1, "< 150 MB", {memoryRoads, "warm"},
               peakMb < 150);
    // A road connects once, at the logon: it may keep what one connect of the driver keeps.
    const double growth = memory[1], loss = std::max(0.0, driver[0]);
    bench::row("2 resident growth per road (" + engine + ")", bench::shown("%.2f kB", growth),
               bench::shown("%.2f kB (the driver alone, per connect)", loss),
               loss > 0 ? growth / loss : -1, "<= driver + 0.5 kB", {memoryRoads - settle, "warm"},
               growth <= loss + 0.5);
    return done(failed ? 1 : 0);
}
