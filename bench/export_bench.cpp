// The reference-list export of the largest organization, as a person runs it (every project,
// the procedures, every characteristic and habitat group, Exit), beside the engine's own tool
// writing the same SELECTs' rows to files; and the subject-taxon list editor on a list of every
// taxon (opened, a search listing them all, one more picked, save, both lists reloaded) beside
// the same work done bare: the tool writing the search's rows to a file, species.txt read,
// written through a temporary file, fsync and rename, and read again.
//
//   bench_export sqlite <data source> <sqlite file> [rounds]
//   bench_export postgres <data source> [rounds]     (REEDLARK_PG_* say where and who)
//
// The data source is looked up in $ODBCINI (scripts/bench writes it). Prints "ROW" lines, tab
// separated: figure, value, baseline, ratio, target, rounds, cache, verdict.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BareFiles.h"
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

namespace {

using bench::median;
using bench::msSince;

struct Timed {
    double ms = -1;
    int count = 0;  // files written, or taxa listed
};

// Logged on to connected work, its queries not recorded.
void loggedOn(bench::Driven& d, bench::Recorder& recorder, const base::Connection& logon)
{
    recorder.recording = false;
    bench::logOnConnected(d.program, d.user, logon);
}

// The export opened from the logon screen and the organization picked: its list is written.
void openOnOrganization(bench::Driven& d, const std::string& org)
{
    auto& exp = d.program.frmPreferencesExport();
    d.user.openMenu(d.program.frmLogon().mnuReferenceLists);
    d.user.pickRow(exp.MSHFlexOrganization, bench::rowOf(exp.MSHFlexOrganization, org));
    d.user.click(exp.cmdOrganizationNext);
}

// Every list of the organization written, as a person runs it, up to Exit.
Timed exportAll(const fs::path& drive, bench::Recorder& recorder, const base::Connection& logon,
                const std::string& org, bool record)
{
    bench::Driven d(drive, recorder);
    loggedOn(d, recorder, logon);
    auto& user = d.user;
    auto& exp = d.program.frmPreferencesExport();
    Timed t;
    int& files = t.count;
    recorder.recording = record;
    recorder.kind = "";
    const auto began = Clock::now();
    openOnOrganization(d, org);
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
    t.ms = msSince(began);
    recorder.recording = false;
    if (!d.program.frmLogon().visible())
        throw std::runtime_error("Exit stayed on the export: " + exp.lblMessage.caption());
    d.platform.closeAll();
    return t;
}

// The subject-taxon list of someone who keeps every taxon: the editor opened on it, a search
// listing all taxa, one more picked, the list saved and both screens' lists reloaded.
Timed taxonList(const fs::path& drive, bench::Recorder& recorder, const base::Connection& logon,
                const std::string& org, bool record)
{
    bench::Driven d(drive, recorder);
    loggedOn(d, recorder, logon);
    openOnOrganization(d, org);
    auto& user = d.user;
    auto& exp = d.program.frmPreferencesExport();
    user.click(exp.cmdTripsExit);
    recorder.recording = record;
    recorder.kind = "taxa";
    const auto began = Clock::now();
    user.click(exp.optSpecies);
    user.type(exp.txtTaxa, "s");  // every name holds an S
    user.click(exp.cmdTaxaNext);
    const int listed = exp.MSHFlexCritters.rows();
    if (listed < 1)
        throw std::runtime_error("the taxon search listed nothing");
    user.pickRow(exp.MSHFlexCritters, listed / 2);
    user.click(exp.cmdTaxaSave);
    const double ms = msSince(began);
    recorder.recording = false;
    user.openMenu(exp.mnuExit);
    d.platform.closeAll();
    return {ms, listed};
}

// species.txt of someone who keeps every taxon of the database.
void keepsEveryTaxon(const fs::path& drive, bench::Recorder& recorder,
                     const base::Connection& logon)
{
    const bool was = recorder.recording;
    recorder.recording = false;
    const auto taxa = recorder.select(
        logon, "SELECT display_name FROM tsrchar WHERE d_scr_type_cd = ? ORDER BY display_name",
        {"TAXA"});
    recorder.recording = was;
    std::ofstream out(drive / "reedlark" / "species.txt", std::ios::binary);
    for (std::size_t r = 0; r < taxa.rows.size(); ++r)
        out << bench::cell(taxa, r, 0) << "\r\n";
}

// The file side of the taxon list done bare: species.txt read for the editor, written back
// through a temporary file, fsync and rename, and read again for the pick lists; milliseconds.
double bareSpeciesFile(const fs::path& drive)
{
    const std::string species = (drive / "reedlark" / "species.txt").string();
    const auto began = Clock::now();
    const std::vector<std::string> lines = bench::bareLines(species);
    const bool written = bench::bareRewrite(species, [&](auto&& write) {
        for (const auto& l : lines) {
            write(l);
            write("\r\n");
        }
    });
    const bool readBack = bench::bareLines(species).size() == lines.size();
    return written && readBack ? msSince(began) : -1;
}

}  // namespace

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

    // Rounds of the export and of the taxon list, each beside its baseline, the medians kept:
    // the machines are shared.
    const int roundsArg = engine == "sqlite" ? 4 : 3;
    const int rounds = argc > roundsArg ? std::max(1, std::atoi(argv[roundsArg])) : 5;
    std::vector<double> exportMs, exportBase, taxaMs, taxaBase;
    Timed exported, taxa;
    keepsEveryTaxon(drive, recorder, logon);
    for (int round = 0; round < rounds; ++round) {
        try {
            exported = exportAll(drive, recorder, logon, org, round == 0);
            exportMs.push_back(exported.ms);
            taxa = taxonList(drive, recorder, logon, org, round == 0);
            taxaMs.push_back(taxa.ms);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the export of %s stopped: %s\n", org.c_str(), e.what());
            return 1;
        }
        exportBase.push_back(
            bench::toolTime(engine, sqliteFile, recorder.queries[""], drive, true));
        const double search =
            bench::toolTime(engine, sqliteFile, recorder.queries["taxa"], drive, true);
        const double file = bareSpeciesFile(drive);
        taxaBase.push_back(search < 0 || file < 0 ? -1 : search + file);
    }
    std::error_code ec;
    fs::remove_all(drive, ec);
    const char* tool = engine == "sqlite" ? "sqlite3" : "psql";
    std::printf("%s: export of %s, %d files, %zu queries; %d taxa listed\n", engine.c_str(),
                org.c_str(), exported.count, recorder.queries[""].size(), taxa.count);
    bench::rawRounds("export ms", exportMs);
    bench::rawRounds("export baseline ms", exportBase);
    bench::rawRounds("taxon list ms", taxaMs);
    bench::rawRounds("taxon list baseline ms", taxaBase);
    auto row = [&](const std::string& figure, const std::vector<double>& ms,
                   const std::vector<double>& base, const std::string& baseline) {
        const double value = median(ms), bare = median(base);
        if (value < 0 || bare <= 0)
            return false;
        const double ratio = value / bare;
        bench::row(figure + " (" + engine + ")", bench::shown("%.0f ms", value),
                   bench::shown("%.0f ms ", bare) + baseline, ratio, "<= 2x",
                   {rounds, "warm"}, ratio <= 2);
        return true;
    };
    const bool ok =
        row("4 reference-list export of " + org, exportMs, exportBase,
            std::string("(") + tool + ", rows to files)") &&
        row("4 subject-taxon list: all taxa searched, saved, reloaded", taxaMs, taxaBase,
            std::string("(") + tool + " rows to a file; species.txt read, rewritten, read)");
    return ok ? 0 : 1;
}
