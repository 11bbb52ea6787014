// View and Add To File of a batch file of a million lines, beside `cat file > /dev/null` and
// `cp`, and the subject-taxon list filled with 51,200 taxa. Each file step runs in a child
// process of its own, so that its peak memory is its own.
#include <benchmark/benchmark.h>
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

#include "activity/frmActivity.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "platform/Platform.h"
#include "ui/User.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 1000000;

// Accepts any logon and answers every query with no rows.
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
    double seconds = 0;
    long peakKb = 0;
};

// Runs `step` in a child process; its wall time and its peak resident memory.
Measure inChild(const std::function<void()>& step)
{
    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        step();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    Measure m;
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    m.peakKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        m.peakKb = -1;
    return m;
}

void runTool(const char* file, std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(file, argv.data());
    std::_Exit(127);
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

void viewFile()
{
    Road r;
    auto& f = r.program.frmLogon();
    r.user.pick(f.fileListExisting, "season.txt");
    if (f.lstFile.listCount() != kLines)
        std::_Exit(1);
}

void addToFile()
{
    Road r;
    auto& f = r.program.frmLogon();
    r.user.pick(f.fileListExisting, "season.txt");
    f.lstFile.clear();  // View's preview is not part of Add To File
    r.user.click(f.cmdAdd);
    if (!r.program.frmStart().visible())
        std::_Exit(1);
}

std::map<std::string, Measure> g_results;

void bench(benchmark::State& state, const std::string& name, const std::function<void()>& step)
{
    for (auto _ : state) {
        state.PauseTiming();
        resetFile();
        state.ResumeTiming();
        const Measure m = inChild(step);
        if (m.peakKb < 0) {
            state.SkipWithError("the step failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        g_results[name] = m;
        state.counters["peak_MB"] = static_cast<double>(m.peakKb) / 1024.0;
    }
    state.counters["file_MB"] = static_cast<double>(setup().size) / (1024.0 * 1024.0);
}

void BM_Cat(benchmark::State& state)
{
    const std::string file = setup().batch.string();
    bench(state, "cat", [&] {
        std::freopen("/dev/null", "w", stdout);
        runTool("cat", {"cat", file});
    });
}

void BM_Cp(benchmark::State& state)
{
    const std::string file = setup().batch.string();
    const std::string copy = (setup().driveC / "copy.txt").string();
    bench(state, "cp", [&] { runTool("cp", {"cp", file, copy}); });
}

void BM_View(benchmark::State& state)
{
    bench(state, "View", viewFile);
}

void BM_AddToFile(benchmark::State& state)
{
    bench(state, "Add To File", addToFile);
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

BENCHMARK(BM_Cat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_View)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AddToFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SubjectTaxa)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_results.count("cat") && g_results.count("cp")) {
        const double fileMb = static_cast<double>(setup().size) / (1024.0 * 1024.0);
        std::printf(
            "\n%d-line batch file of %.1f MB; targets: at most 5x the time of the tool "
            "beside it, peak memory at most 2x the file\n",
            kLines, fileMb);
        // View reads the file as cat does; Add To File reads and writes it as cp does.
        for (auto [step, tool] : {std::pair{"View", "cat"}, std::pair{"Add To File", "cp"}}) {
            if (!g_results.count(step))
                continue;
            const Measure& m = g_results[step];
            const Measure& t = g_results[tool];
            std::printf(
                "%-12s %6.0f ms = %4.1fx %-3s (%3.0f ms); peak %5.1f MB = %.2fx the file "
                "(%s %.1f MB)\n",
                step, m.seconds * 1000, m.seconds / t.seconds, tool, t.seconds * 1000,
                m.peakKb / 1024.0, m.peakKb / 1024.0 / fileMb, tool, t.peakKb / 1024.0);
        }
    }
    std::error_code ec;
    fs::remove_all(setup().driveC, ec);
    return 0;
}
