// View and Add To File of a batch file of a million lines, beside `cat file > /dev/null` and
// `cp` followed by `sync` of the copy, and the subject-taxon list filled with 51,200 taxa. Each file step runs in a child
// process of its own, which times the step alone (the program's start and logon before it are
// not part of it; Add To File's is after the file was viewed, the preview emptied) and weighs
// its own peak memory. The tools are timed from their start to their end. Rounds alternate,
// medians kept; the file was just written, so every read finds it in the page cache.
//
// Prints "ROW" lines, tab separated: figure, value, baseline, ratio, target, rounds, cache,
// verdict; then the subject-taxon fill as a Google Benchmark.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "Timing.h"
#include "activity/frmActivity.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace fs = std::filesystem;

namespace {

// A million lines; REEDLARK_BENCH_LINES asks for fewer (the CI run only proves the steps run).
const int kLines = [] {
    const char* v = std::getenv("REEDLARK_BENCH_LINES");
    return v && std::atoi(v) > 3 ? std::atoi(v) : 1000000;
}();

// Accepts any logon and answers every query with no rows. Not the tests' fake database: that
// one needs GoogleTest and keeps every query, which the memory measured here would include.
class QuietDatabase : public base::QueryRunner {
public:
    void testLogon(const base::Connection&) override {}
    base::ResultSet select(const base::Connection&, const std::string&,
                           const std::vector<std::string>&) override
    {
        return {};
    }
};

struct Setup {
    fs::path driveC;
    fs::path batch;   // c:\reedlark\batchfile\season.txt
    fs::path master;  // the file as it was made, outside the root
    std::uintmax_t size = 0;
};

Setup& setup()
{
    static Setup s = [] {
        Setup s;
        s.driveC = fs::temp_directory_path() / ("reedlark-bench-" + std::to_string(::getpid()));
        fs::create_directories(s.driveC / "reedlark" / "batchfile");
        s.batch = s.driveC / "reedlark" / "batchfile" / "season.txt";
        s.master = s.driveC / "season.master";
        // Written as it is made: the bench process itself stays small.
        std::ofstream out(s.master, std::ios::binary);
        out << "Organization ID,21NC01,\r\nTrip ID,SPRING-24,\r\n#301\r\n";
        for (int i = 3; i < kLines; ++i) {
            switch (i % 4) {
                case 0:
                    out << "Station ID,RIVER " << i % 97 << ",\r\n";
                    break;
                case 1:
                    out << "Activity ID,A" << i << ",04-15-2024,10:30,EST,\r\n";
                    break;
                case 2:
                    out << "Result,TEMP-W," << i % 30 << ".5,deg C,Final,\r\n";
                    break;
                default:
                    out << "END\r\n";
                    break;
            }
        }
        out.close();
        s.size = fs::file_size(s.master);
        return s;
    }();
    return s;
}

void resetFile()
{
    fs::copy_file(setup().master, setup().batch, fs::copy_options::overwrite_existing);
}

struct Measure {
    double ms = -1;
    long peakKb = -1;
};

// Runs `step` in a child process. A step that times itself reports its milliseconds and peak
// through the pipe; otherwise the child's whole life is timed and its peak taken from the
// kernel. ms stays -1 when the step failed.
Measure inChild(const std::function<Measure()>& step, bool timesItself)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        const Measure m = step();
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%.3f %ld\n", m.ms, m.peakKb);
        if (::write(out[1], line, static_cast<std::size_t>(n)) != n)
            std::_Exit(1);
        std::_Exit(m.ms < 0 ? 1 : 0);
    }
    ::close(out[1]);
    std::string text;
    char buf[64];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const double wall = bench::msSince(began);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    if (!timesItself)
        return {wall, usage.ru_maxrss};
    Measure m;
    if (std::sscanf(text.c_str(), "%lf %ld", &m.ms, &m.peakKb) != 2)
        return {};
    return m;
}

Measure runTool(const char* file, std::vector<std::string> args, bool quiet)
{
    return inChild(
        [&] {
            if (quiet)
                std::freopen("/dev/null", "w", stdout);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execvp(file, argv.data());
            std::_Exit(127);
            return Measure{};
        },
        false);
}

// A program on the bench's drive c:, logged on, at the list of batch files.
struct Road {
    platform::FixedClock clock{{2026, 12, 12}};
    QuietDatabase db;
    platform::Platform platform{setup().driveC, clock, &db};
    rl::Program program{platform};
    ui::User user;

    Road()
    {
        program.start();
        auto& f = program.frmLogon();
        user.click(f.chkHalvenConnect);
        user.click(f.cmdHalvenContinue);
        user.type(f.txtOracleID, "ranger");
        user.type(f.txtOraclePassWord, "pw");
        user.click(f.cmdUIDok);
        user.openMenu(f.mnuBatch);
    }
};

// The step run by `act`, timed, its peak weighed from the resident size it started at.
Measure timed(const std::function<bool()>& act)
{
    bench::resetPeak();
    const auto began = std::chrono::steady_clock::now();
    const bool ok = act();
    const double ms = bench::msSince(began);
    return ok ? Measure{ms, bench::peakKb()} : Measure{};
}

Measure viewFile()
{
    Road r;
    auto& f = r.program.frmLogon();
    return timed([&] {
        r.user.pick(f.fileListExisting, "season.txt");
        return f.lstFile.listCount() == kLines;
    });
}

Measure addToFile()
{
    Road r;
    auto& f = r.program.frmLogon();
    r.user.pick(f.fileListExisting, "season.txt");
    // View's preview is not part of Add To File: gone, and its memory given back.
    f.lstFile.clear();
    ::malloc_trim(0);
    return timed([&] {
        r.user.click(f.cmdAdd);
        return r.program.frmStart().visible();
    });
}

// Switching the biological intent reloads this list every time.
void BM_SubjectTaxa(benchmark::State& state)
{
    std::vector<std::string> taxa;
    for (int i = 0; i < 51200; ++i)
        taxa.push_back("Taxon " + std::to_string((i * 7919) % 51200));
    platform::FixedClock clock{{2026, 12, 12}};
    platform::Platform platform{setup().driveC, clock, nullptr};
    rl::Program program{platform};
    auto& list = program.frmActivity().cmbSubjectTaxon;
    for (auto _ : state) {
        list.setItems(taxa);
        benchmark::DoNotOptimize(list.listCount());
    }
}

BENCHMARK(BM_SubjectTaxa)->Unit(benchmark::kMillisecond);

// The file steps, each beside its tool, in alternating rounds; their rows.
void fileSteps(int rounds)
{
    const std::string file = setup().batch.string();
    const std::string copy = (setup().driveC / "copy.txt").string();
    std::map<std::string, std::vector<double>> ms, peakMb;
    auto keep = [&](const std::string& name, const Measure& m) {
        ms[name].push_back(m.ms);
        peakMb[name].push_back(m.peakKb < 0 ? -1 : static_cast<double>(m.peakKb) / 1024.0);
    };
    // Each step starts with nothing of the others' waiting to be written: a sync it must make
    // should not wait for the bench's own copies.
    for (int round = 0; round < rounds; ++round) {
        resetFile();
        ::sync();
        keep("cat", runTool("cat", {"cat", file}, true));
        keep("View", inChild(viewFile, true));
        keep("cp", runTool("cp", {"cp", file, copy}, false));
        // Add To File makes its file durable before it takes the old one's place: so does the
        // baseline with the copy.
        keep("sync", runTool("sync", {"sync", copy}, false));
        ms["cp, synced"].push_back(ms["cp"].back() < 0 || ms["sync"].back() < 0
                                       ? -1
                                       : ms["cp"].back() + ms["sync"].back());
        peakMb["cp, synced"].push_back(peakMb["cp"].back());
        ::sync();
        keep("Add To File", inChild(addToFile, true));
    }
    const double fileMb = static_cast<double>(setup().size) / (1024.0 * 1024.0);
    std::printf("%d-line batch file of %.1f MB\n", kLines, fileMb);
    for (auto& [name, v] : ms) {
        bench::rawRounds(name + " ms", v);
        bench::rawRounds(name + " peak MB", peakMb[name]);
    }
    // View reads the file as cat does; Add To File reads and writes it as cp does, then syncs.
    struct Beside {
        const char* step;
        const char* tool;
        double most;
    };
    for (auto [step, tool, most] :
         {Beside{"View", "cat", 5}, Beside{"Add To File", "cp, synced", 3}}) {
        const double value = bench::median(ms[step]), baseline = bench::median(ms[tool]);
        const double ratio = value >= 0 && baseline > 0 ? value / baseline : -1;
        const std::string figure =
            std::string("files: ") + step + " of a " + std::to_string(kLines) + "-line file";
        bench::row(figure, bench::shown("%.0f ms", value),
                   bench::shown("%.0f ms (", baseline) + tool + ")", ratio,
                   bench::shown("<= %.0fx", most), {rounds, "warm"}, ratio >= 0 && ratio <= most);
        const double peak = bench::median(peakMb[step]);
        const double memory = peak >= 0 ? peak / fileMb : -1;
        bench::row(std::string("files: ") + step + " peak memory", bench::shown("%.1f MB", peak),
                   bench::shown("%.1f MB (the file; ", fileMb) + tool +
                       bench::shown(" %.1f MB)", bench::median(peakMb[tool])),
                   memory, "<= 2x the file", {rounds, "warm"}, memory >= 0 && memory <= 2);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    fileSteps(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(setup().driveC, ec);
    return 0;
}
