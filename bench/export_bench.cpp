// The reference-list export of the largest organization, as a person runs it (every project,
// the procedures, every characteristic and habitat group, Exit), beside the engine's own tool
// writing the same SELECTs' rows to files.
//
//   bench_export sqlite <data source> <sqlite file>
//   bench_export postgres <data source>        (REEDLARK_PG_* say where and who)
//
// The data source is looked up in $ODBCINI (scripts/bench writes it). Prints a "ROW" line, tab
// separated: figure, value, baseline, ratio, target, verdict.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Recorded.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "db/OdbcQueryRunner.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 3 || (std::string(argv[1]) == "sqlite" && argc < 4)) {
        std::fprintf(stderr,
                     "usage: %s sqlite <data source> <file>\n       %s postgres <data source>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string engine = argv[1];
    const std::string sqliteFile = engine == "sqlite" ? argv[3] : "";
    const base::Connection logon = engine == "sqlite"
                                       ? base::Connection{"halven", "bench", "bench"}
                                       : base::Connection{"halven", bench::env("REEDLARK_PG_USER"),
                                                          bench::env("REEDLARK_PG_PASSWORD")};
    const fs::path drive =
        fs::temp_directory_path() / ("reedlark-export-" + std::to_string(::getpid()));
    fs::create_directories(drive / "reedlark");
    db::OdbcQueryRunner odbc({{"halven", argv[2]}});
    bench::Recorder recorder(odbc);
    recorder.recording = false;
    const std::string org = bench::largestOrganization(recorder, logon);

    bench::Driven d(drive, recorder);
    auto& program = d.program;
    auto& user = d.user;
    auto& f = program.frmLogon();
    auto& exp = program.frmPreferencesExport();
    int files = 0;
    double ms = -1;
    try {
        bench::logOnConnected(program, user, logon);

        recorder.recording = true;
        const auto began = std::chrono::steady_clock::now();
        user.openMenu(f.mnuReferenceLists);
        user.pickRow(exp.MSHFlexOrganization, bench::rowOf(exp.MSHFlexOrganization, org));
        user.click(exp.cmdOrganizationNext);
        // Each project picked is written and leaves the list.
        for (int guard = 0; exp.lstProjects.listCount() > 0 && guard < 1000; ++guard, ++files)
            user.pick(exp.lstProjects, 0);
        user.click(exp.cmdTripsExit);
        user.click(exp.optSampleCollectionProcedures);
        user.click(exp.cmdContinue);
        files += exp.lstCreatedFiles.listCount();
        user.click(exp.optCharacteristicGroups);
        user.click(exp.cmdContinue);
        for (int i = 0; i < exp.lstCharacteristicGroups.listCount(); ++i, ++files)
            user.pick(exp.lstCharacteristicGroups, i);
        for (int i = 0; i < exp.lstHabitat.listCount(); ++i, ++files)
            user.pick(exp.lstHabitat, i);
        // Leaving makes the lists durable: part of the export's time.
        user.openMenu(exp.mnuExit);
        if (!f.visible())
            throw std::runtime_error("Exit stayed on the export: " + exp.lblMessage.caption());
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                 .count();
        recorder.recording = false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the export of %s stopped: %s\n", org.c_str(), e.what());
    }
    d.platform.closeAll();
    const auto& queries = recorder.queries[""];
    const double base = bench::toolTime(engine, sqliteFile, queries, drive, true);
    std::error_code ec;
    fs::remove_all(drive, ec);
    if (ms < 0 || base < 0)
        return 1;
    std::printf("%s: export of %s, %d files, %zu queries\n", engine.c_str(), org.c_str(), files,
                queries.size());
    const double ratio = ms / base;
    std::printf("ROW\t4 reference-list export of %s (%s)\t%.0f ms\t%.0f ms (%s)\t%.2f\t<= 2x\t%s\n",
                org.c_str(), engine.c_str(), ms, base, engine == "sqlite" ? "sqlite3" : "psql",
                ratio, ratio <= 2 ? "pass" : "FAIL");
    return 0;
}
