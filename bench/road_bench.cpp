// The connected road driven as a person drives it, many times over with different trips,
// projects, stations and groups of the largest organization, from the logon through a sample,
// two groups' results and "Enter More Data For" to the end of the file: each action's time,
// grouped by kind, beside the same queries run once by the engine's own command-line tool. Ends
// with the resident memory.
//
//   bench_road sqlite <data source> <sqlite file> [repetitions]
//   bench_road postgres <data source> [repetitions]      (REEDLARK_PG_* say where and who)
//
// The data source is looked up in $ODBCINI (scripts/bench writes it). Prints "ROW" lines, tab
// separated: figure, value, baseline, ratio, target, verdict.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Recorded.h"
#include "Timing.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "db/OdbcQueryRunner.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bench::cell;
using bench::env;
using bench::msSince;
using bench::rowOf;

namespace {

struct Target {
    std::string trip, project, station;
};

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

class RoadBench {
public:
    RoadBench(base::QueryRunner& db, base::Connection logon, fs::path drive)
        : m_recorder(db), m_logon(std::move(logon)), m_drive(std::move(drive))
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
        auto rows = m_recorder.select(
            c,
            "SELECT t.id_code, p.identification_cd, s.identification_cd "
            "FROM tsrtrip t JOIN tsrtpa a ON a.tsrtrip_is_number = t.tsrtrip_is_number "
            "AND a.tsrtrip_org_id = t.tsrtrip_org_id "
            "JOIN tsmproj p ON p.tsmproj_is_number = a.tsmproj_is_number "
            "AND p.tsmproj_org_id = a.tsmproj_org_id "
            "JOIN tsmpsa x ON x.tsmproj_is_number = p.tsmproj_is_number "
            "AND x.tsmproj_org_id = p.tsmproj_org_id "
            "JOIN tsmstatn s ON s.tsmstatn_is_number = x.tsmstatn_is_number "
            "AND s.tsmstatn_org_id = x.tsmstatn_org_id "
            "WHERE RTRIM(t.tsrtrip_org_id) = ? ORDER BY 3, 1, 2",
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
            Target t{base::rtrim(cell(rows, r, 0)), base::rtrim(cell(rows, r, 1)),
                     base::rtrim(cell(rows, r, 2))};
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

    // The slowest action of each kind on each road.
    std::map<std::string, std::vector<double>> slowest;
    std::vector<std::string> kinds;
    bench::Recorder& recorder() { return m_recorder; }

private:
    void step(const std::string& kind, const std::function<void()>& action)
    {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
        m_recorder.kind = kind;
        const auto began = Clock::now();
        action();
        const double ms = msSince(began);
        auto& v = m_slowestThisRoad[kind];
        v = std::max(v, ms);
    }

public:
    void endRoad()
    {
        for (auto& [kind, ms] : m_slowestThisRoad)
            slowest[kind].push_back(ms);
        m_slowestThisRoad.clear();
        m_recorder.recording = false;  // the first road's queries are the baseline's
    }

private:
    bench::Recorder m_recorder;
    base::Connection m_logon;
    fs::path m_drive;
    std::string m_procedure, m_gear, m_configuration;
    std::map<std::string, double> m_slowestThisRoad;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::string(argv[1]) == "sqlite" && argc < 4)) {
        std::fprintf(stderr,
                     "usage: %s sqlite <data source> <file> [repetitions]\n"
                     "       %s postgres <data source> [repetitions]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string engine = argv[1];
    const std::string dataSource = argv[2];
    const std::string sqliteFile = engine == "sqlite" ? argv[3] : "";
    const int repsArg = engine == "sqlite" ? 4 : 3;
    const int reps = argc > repsArg ? std::atoi(argv[repsArg]) : 200;
    const base::Connection logon =
        engine == "sqlite"
            ? base::Connection{"halven", "bench", "bench"}
            : base::Connection{"halven", env("REEDLARK_PG_USER"), env("REEDLARK_PG_PASSWORD")};
    const double target = engine == "sqlite" ? 50 : 100;

    const fs::path drive =
        fs::temp_directory_path() / ("reedlark-road-" + std::to_string(::getpid()));
    fs::create_directories(drive / "reedlark");
    db::OdbcQueryRunner odbc({{"halven", dataSource}});
    RoadBench road(odbc, logon, drive);
    const long startKb = residentKb();
    const auto targets = road.targets(static_cast<std::size_t>(reps));
    int driven = 0, failed = 0;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        try {
            (road.drive(i, targets[i]) ? driven : failed) += 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "road %d (%s %s %s): %s\n", i, targets[i].trip.c_str(),
                         targets[i].project.c_str(), targets[i].station.c_str(), e.what());
            ++failed;
        }
        road.endRoad();
    }
    const long endKb = residentKb();
    std::printf("%s: %d roads of %s to the end of the file, %d stopped short\n", engine.c_str(),
                driven, road.organization.c_str(), failed);

    int status = failed ? 1 : 0;
    for (const auto& kind : road.kinds) {
        const auto& v = road.slowest[kind];
        const double p50 = percentile(v, 0.5), p99 = percentile(v, 0.99);
        // A step that sends no query (the logon) is set beside the tool connecting alone.
        const auto& queries = road.recorder().queries[kind];
        const bool connectOnly = queries.empty();
        const double base =
            bench::toolTime(engine, sqliteFile,
                            connectOnly ? std::vector<std::string>{"SELECT 1;\n"} : queries, drive);
        char value[64], baseline[64], ratio[32], want[32];
        std::snprintf(value, sizeof value, "p50 %.1f ms, p99 %.1f ms", p50, p99);
        if (connectOnly)
            std::snprintf(baseline, sizeof baseline, "%.1f ms (no query: connect, SELECT 1)", base);
        else
            std::snprintf(baseline, sizeof baseline, "%.1f ms (%zu queries)", base, queries.size());
        if (base > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", p99 / base);
        else
            std::snprintf(ratio, sizeof ratio, "-");
        std::snprintf(want, sizeof want, "p99 < %.0f ms", target);
        std::printf("ROW\t1 road on %s: %s\t%s\t%s\t%s\t%s\t%s\n", engine.c_str(), kind.c_str(),
                    value, baseline, ratio, want, p99 < target ? "pass" : "FAIL");
    }
    std::printf(
        "ROW\t2 resident memory after %d roads (%s)\t%.1f MB\t%.1f MB at start\t%.2f\t< 150 "
        "MB\t%s\n",
        driven, engine.c_str(), endKb / 1024.0, startKb / 1024.0,
        static_cast<double>(endKb) / static_cast<double>(std::max(startKb, 1L)),
        endKb / 1024.0 < 150 ? "pass" : "FAIL");
    std::error_code ec;
    fs::remove_all(drive, ec);
    return status;
}
