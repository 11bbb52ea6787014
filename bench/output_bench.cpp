// Results written to one batch file through the program's output file, line by line as a save
// writes them, beside a bare fwrite and fflush loop writing the same bytes. The two files must
// be equal.
//
//   bench_output [results]    prints a "ROW" line, tab separated: figure, value, baseline,
//                             ratio, target, rounds, cache, verdict
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Timing.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::median;

std::string bytesOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv)
{
    // Results come from the first argument, clamped to at least 1, so "0" or a non-number gives 1;
    // without an argument there are 10000.
    const int results = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    // The directory is named by process id so that runs at the same time do not share files, and
    // it is removed before any exit.
    const fs::path drive =
        fs::temp_directory_path() / ("reedlark-out-" + std::to_string(::getpid()));
    fs::create_directories(drive / "reedlark" / "batchfile");
    platform::FixedClock clock{{2026, 12, 12}};
    platform::Platform platform{drive, clock, nullptr};
    const std::string file = "c:\\reedlark\\batchfile\\results.txt";
    const fs::path bare = drive / "bare.txt";

    // Lines are built before either timer starts, so building them counts in neither figure; i =
    // 123 gives "Result,CHAR-123,26.3,mg/l,Final,Dissolved,,".
    std::vector<std::string> lines;
    for (int i = 0; i < results; ++i)
        lines.push_back("Result,CHAR-" + std::to_string(i % 500) + "," + std::to_string(i % 97) +
                        "." + std::to_string(i % 10) + ",mg/l,Final,Dissolved,,");

    std::vector<double> program, loop;
    bool same = true;
    const int rounds = 7;
    for (int round = 0; round < rounds; ++round) {
        // The program's file is opened for append, so without this removal each round would add to
        // the last round's file and the comparison would fail.
        fs::remove(platform.paths().map(file));
        auto began = Clock::now();
        // Opening and closing count in the program's time, just as fopen and fclose count in the
        // bare loop's.
        auto& out = platform.file1();
        out.openAppend(file);
        for (const auto& l : lines)
            out.writeLine(l);
        out.close();
        program.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());

        began = Clock::now();
        std::FILE* f = std::fopen(bare.c_str(), "wb");
        for (const auto& l : lines) {
            std::fwrite(l.data(), 1, l.size(), f);
            // Each line ends in CR LF and is flushed before the next, which the program's file
            // must match byte for byte.
            std::fwrite("\r\n", 1, 2, f);
            std::fflush(f);
        }
        std::fclose(f);
        loop.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
        // Each round is compared, and one difference fails the whole run.
        same = same && bytesOf(platform.paths().map(file)) == bytesOf(bare);
    }
    std::error_code ec;
    // The error_code form keeps a failed cleanup from throwing.
    fs::remove_all(drive, ec);
    if (!same) {
        std::fprintf(stderr, "the program's file differs from the same lines written plainly\n");
        return 1;
    }
    bench::rawRounds("program us", program);
    bench::rawRounds("bare loop us", loop);
    // Medians over the seven rounds are divided per line, so 30000 us for 10000 results is 3.00
    // us.
    const double perLine = median(program) / results, barePerLine = median(loop) / results;
    const double ratio = perLine / barePerLine;
    // The figure passes when the program's per-line time is at most three times the bare loop's.
    bench::row("5 output writing: " + std::to_string(results) + " results, per line",
               bench::shown("%.2f us", perLine),
               bench::shown("%.2f us (fwrite, fflush)", barePerLine), ratio, "<= 3x",
               {rounds, "warm"}, ratio <= 3);
    return 0;
}
