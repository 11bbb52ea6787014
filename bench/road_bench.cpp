// The connected road driven as a person drives it, many times over with different trips,
// projects, stations and groups of the largest organization, from the logon through a sample,
// two groups' results and "Enter More Data For" to the end of the file: each action's time,
// the slowest of each kind per road, beside the same work without the screens: right after
// each action, the logons and bound statements it sent are sent again in this process, through
// the same ODBC driver, on a connection of the bench's own. The ratio is the screens' own cost.
//
// Before that, each in a process of its own: the program's peak memory and the growth of its
// resident size per road, beside the growth of the same work without the screens (each road's
// logons and statements, written down while the program drove it, sent again through the same
// driver).
//
// An action passes when its p99 is under the target, or when it is at most 1.25 times that of
// its same work: then the time is the server's and the driver's, not the screens'.
//
//   bench_road sqlite <data source> <sqlite file> [roads]
//   bench_road postgres <data source> [roads]      (REEDLARK_PG_* say where and who)
//
// The data source is looked up in $ODBCINI (scripts/bench writes it). Prints "ROW" lines, tab
// separated: figure, value, baseline, ratio, target, rounds, cache, verdict.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// An action whose p99 is within this of its same work's spends its time in the database.
constexpr double kSameWorkRatio = 1.25;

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
                m_conn->select(s.sql, s.params, m_limits.querySeconds);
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
        return std::make_unique<db::Connection>(m_dataSource, m_logon.user, m_logon.password.text(),
                                                m_limits.loginSeconds);
    }
    // The program's own limits: a driver may do more for a statement with a time limit.
    const db::OdbcQueryRunner::Timeouts m_limits{};
    std::string m_dataSource;
    base::Connection m_logon;
    std::unique_ptr<db::Connection> m_conn;
};

// A road's logons and statements in a file: "L" per logon, "S <length> <values>" and the
// text, then "<length>" and the text of each value; "E" ends the road.
void writeRoadPart(std::FILE* out, int logons, const std::vector<bench::Statement>& sent)
{
    for (int i = 0; i < logons; ++i)
        std::fputs("L\n", out);
    for (const auto& s : sent) {
        std::fprintf(out, "S %zu %zu\n", s.sql.size(), s.params.size());
        std::fwrite(s.sql.data(), 1, s.sql.size(), out);
        for (const auto& v : s.params) {
            std::fprintf(out, "%zu\n", v.size());
            std::fwrite(v.data(), 1, v.size(), out);
        }
    }
}

// The next road of such a file: false at its end.
bool readRoad(std::FILE* in, int& logons, std::vector<bench::Statement>& sent)
{
    logons = 0;
    sent.clear();
    auto text = [&](std::size_t length) {
        std::string t(length, '\0');
        if (std::fread(t.data(), 1, length, in) != length)
            throw std::runtime_error("a road's statements were cut short");
        return t;
    };
    for (char tag = 0; std::fscanf(in, " %c", &tag) == 1;) {
        if (tag == 'E')
            return true;
        if (tag == 'L') {
            ++logons;
            continue;
        }
        std::size_t length = 0, values = 0;
        if (tag != 'S' || std::fscanf(in, "%zu %zu", &length, &values) != 2 ||
            std::fgetc(in) != '\n')
            throw std::runtime_error("a road's statements could not be read");
        bench::Statement s{text(length), {}};
        for (std::size_t i = 0; i < values; ++i) {
            if (std::fscanf(in, "%zu", &length) != 1 || std::fgetc(in) != '\n')
                throw std::runtime_error("a road's statements could not be read");
            s.params.push_back(text(length));
        }
        sent.push_back(std::move(s));
    }
    return false;
}

class RoadBench {
public:
    RoadBench(base::QueryRunner& db, base::Connection logon, fs::path drive,
              Baseline* baseline = nullptr)
        : m_recorder(db), m_logon(std::move(logon)), m_drive(std::move(drive)), m_baseline(baseline)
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
        user.type(logon.txtOraclePassWord, m_logon.password.text());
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
    // Whether each road's times are kept (slowest); off when the bench's own growing lists
    // must not count in the resident size.
    bool keepTimes = true;
    // Where each road's logons and statements are written, for the same work sent again
    // without the screens; none when null.
    std::FILE* sentTo = nullptr;

private:
    void step(const std::string& kind, const std::function<void()>& action)
    {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
        m_recorder.kind = kind;
        writeSent();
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

    // What was sent since the last step, to `sentTo` when there is one.
    void writeSent()
    {
        const auto [logons, sent] = m_recorder.take();
        if (sentTo)
            writeRoadPart(sentTo, logons, sent);
    }

public:
    void endRoad()
    {
        writeSent();
        if (sentTo)
            std::fputs("E\n", sentTo);
        for (auto& [kind, ms] : m_slowestThisRoad)
            if (keepTimes)
                slowest[kind].push_back(ms);
        for (auto& [kind, ms] : m_slowestBaseThisRoad)
            if (keepTimes)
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
        const bool written =
            ::write(out[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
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

// The resident size after each road of the same work as the program's roads, read from
// `sentFile`, sent through the same driver without the screens.
std::vector<double> sameWorkResident(const std::string& dataSource, const base::Connection& logon,
                                     const fs::path& sentFile)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(sentFile.c_str(), "rb"),
                                                       &std::fclose);
    if (!in)
        throw std::runtime_error("the roads' statements could not be opened");
    Baseline baseline(dataSource, logon);
    std::vector<double> resident;
    resident.reserve(1024);  // its own growth is not the driver's
    resident.push_back(static_cast<double>(bench::residentKb()));
    int logons = 0;
    std::vector<bench::Statement> sent;
    while (readRoad(in.get(), logons, sent)) {
        if (baseline.replay(logons, sent) < 0)
            throw std::runtime_error("the same work without the screens failed");
        resident.push_back(static_cast<double>(bench::residentKb()));
    }
    return resident;
}

// kB per road over the roads after the first `settle`, from the resident size before the
// first road and after each; -1 when there were too few.
double growthPerRoad(const std::vector<double>& resident, int settle)
{
    const int roads = static_cast<int>(resident.size()) - 1;
    if (settle < 0 || roads <= settle)
        return -1;
    return (resident[roads] - resident[settle]) / (roads - settle);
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
    // its roads, writing down what each road sent, then that same work without the screens.
    // The growth is counted over the second half of the roads: the allocator's heap still
    // spreads over the first few hundred (freed rows leave holes of many sizes).
    const int memoryRoads = std::min(reps, 600);
    const int settle = memoryRoads / 2;
    const fs::path sentFile = drive / "sent";
    const std::vector<double> memory = inChild([&] {
        // A drive of its own: the timed roads make files of the same names.
        const fs::path own = drive / "memory";
        fs::create_directories(own / "reedlark");
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> sent(std::fopen(sentFile.c_str(), "wb"),
                                                             &std::fclose);
        if (!sent)
            throw std::runtime_error("the roads' statements could not be written down");
        db::OdbcQueryRunner odbc({{"halven", dataSource}});
        RoadBench road(odbc, logon, own);
        const auto targets = road.targets(static_cast<std::size_t>(memoryRoads));
        road.sentTo = sent.get();
        road.keepTimes = false;
        // The peak is the program's, not that of the bench's own query.
        ::malloc_trim(0);
        bench::resetPeak();
        // Driven roads and the peak, then the resident size before the first road and after
        // each.
        std::vector<double> out{0, 0, static_cast<double>(bench::residentKb())};
        out.reserve(targets.size() + 3);
        out[0] = driveRoads(road, targets,
                            [&](int) { out.push_back(static_cast<double>(bench::residentKb())); });
        out[1] = static_cast<double>(bench::peakKb());
        if (std::fflush(sent.get()) != 0)
            throw std::runtime_error("the roads' statements could not be written down");
        return out;
    });
    const std::vector<double> same = inChild([&] {
        ::malloc_trim(0);
        return sameWorkResident(dataSource, logon, sentFile);
    });
    const std::vector<double> resident(memory.begin() + std::min<std::size_t>(2, memory.size()),
                                       memory.end());
    if (memory.size() < 3 || memory[0] < memoryRoads ||
        same.size() != static_cast<std::size_t>(memoryRoads) + 1) {
        std::fprintf(stderr,
                     "the memory of the roads or of their same work could not be weighed\n");
        return done(1);
    }
    bench::rawRounds("resident kB before the first road and after each", resident);
    bench::rawRounds("resident kB of the same work without the screens", same);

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
        // Over the target, an action still passes when its time is its same work's.
        std::string targetText = bench::shown("p99 < %.0f ms", target);
        if (road.queried(kind))
            targetText += bench::shown(" or <= %.2fx same work", kSameWorkRatio);
        const bool sameAsItsWork = ratio >= 0 && ratio <= kSameWorkRatio;
        bench::row("1 road on " + engine + ": " + kind,
                   bench::shown("p50 %.1f ms, ", p50) + bench::shown("p99 %.1f ms", p99),
                   baselineText, ratio, targetText, how,
                   !baseFailed && !v.empty() && (p99 < target || sameAsItsWork));
    }
    const double peakMb = memory[1] / 1024.0;
    bench::row("2 peak memory over " + std::to_string(memoryRoads) + " roads (" + engine + ")",
               bench::shown("%.1f MB", peakMb), "-", -1, "< 150 MB", {memoryRoads, "warm"},
               peakMb < 150);
    // What the driver keeps for the road's connect and statements is not the screens' to free.
    const double growth = growthPerRoad(resident, settle);
    const double sameGrowth = std::max(0.0, growthPerRoad(same, settle));
    bench::row("2 resident growth per road (" + engine + ")", bench::shown("%.2f kB", growth),
               bench::shown("%.2f kB (the same logons and statements, no screens)", sameGrowth),
               sameGrowth > 0 ? growth / sameGrowth : -1, "<= same work + 0.5 kB",
               {memoryRoads - settle, "warm"}, growth <= sameGrowth + 0.5);
    return done(failed ? 1 : 0);
}
