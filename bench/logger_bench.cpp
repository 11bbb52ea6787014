// A year of 15-minute readings from eight instruments converted into logger files, as
// "Convert =>" does it, beside two bare loops that split the same bytes into lines and fields
// and read every number with std::from_chars: one that writes nothing, and one that writes its
// fields as lines through a temporary file, fsync and rename, as the program's rewrite does.
// Then the peak memory of one conversion against that of a file ten times larger, and the peak
// memory of displaying a file of ten million lines against one a hundred times smaller. First
// of all the conversion of a small file is checked.
//
//   bench_logger [lines]    lines per instrument (35,040 unless given); prints "ROW" lines,
//                           tab separated: figure, value, baseline, ratio, target, rounds,
//                           cache, verdict
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BareFiles.h"
#include "Timing.h"
#include "common/FilePreview.h"
#include "loggers/LoggerConversion.h"
#include "platform/Platform.h"
#include "ui/Form.h"
#include "ui/Lists.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using rl::loggers::convertInstrumentFile;

namespace {

using bench::median;

constexpr int kInstruments = 8;

const std::vector<std::string> kHeader = {"Organization ID,REEDBAY,", "Installation ID,SONDE-01,",
                                          "Op Log,SONDE01_2024A.TXT,", "Char Group ID,LOGGER1,",
                                          "Row Id,LWT,LDO,LPH,LSC,LTURB,LCHL,"};

// The conversion of a small instrument file, against what the logger file must hold.
bool conversionIsRight(const fs::path& drive, platform::Platform& p)
{
    {
        std::ofstream src(drive / "check.txt", std::ios::binary);
        src << "Sonde\r\nDate\tTime\tTemp\r\nMMDDYY\r\n"
               "71504\t83000\t12.5\t\t0\r\n121504\t1530\t0.0\t 7.1 \r\n\r\n"
               "7/15/04\t30\t  \t5\n";
    }
    const std::vector<std::string> expected = {"Record Date,07-15-2004,",
                                               "Result,083000,12.5,,000000,",
                                               "Record Date,12-15-2004,",
                                               "Result,001530,0.0,7.1,",
                                               "Record Date,,",
                                               "Result,000000,",
                                               "Record Date,7/15/04,",
                                               "Result,30,,5,",
                                               "END"};
    std::vector<std::string> got;
    convertInstrumentFile(p.files(), "c:\\check.txt", {},
                          [&](const std::string& l) { got.push_back(l); });
    return got == expected;
}

// One instrument's year: three header lines, then a reading every 15 minutes; now and then a
// blank value, a zero, a blank line or a line the instrument garbled.
void writeInstrumentFile(const fs::path& path, int instrument, long lines)
{
    std::ofstream out(path, std::ios::binary);
    out << "Instrument " << instrument << "\tSN 04A" << 1000 + instrument << "\r\n"
        << "Date\tTime\tTemp\tDO\tpH\tCond\tTurb\tChl\r\n"
        << "MMDDYY\tHHMMSS\tC\tmg/l\tpH\tuS/cm\tNTU\tug/l\r\n";
    std::uint32_t seed = 2463534242u + static_cast<std::uint32_t>(instrument);
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1, day = 1, minutes = 0;
    char buf[256];
    for (long i = 0; i < lines; ++i) {
        const std::uint32_t r = next();
        if (r % 997 == 0) {
            out << "\r\n";
        } else if (r % 991 == 0) {
            out << "ERR\tsensor fault\r\n";
        } else {
            const int t = (minutes / 60) * 10000 + (minutes % 60) * 100;
            int n = std::snprintf(buf, sizeof buf, "%d%02d24\t%d", month, day, t);
            for (int v = 0; v < 6; ++v) {
                const std::uint32_t x = next();
                if (x % 53 == 0)
                    n += std::snprintf(buf + n, sizeof buf - n, "\t");
                else if (x % 47 == 0)
                    n += std::snprintf(buf + n, sizeof buf - n, "\t0");
                else
                    n += std::snprintf(buf + n, sizeof buf - n, "\t%u.%02u", x % 400, x % 100);
            }
            out.write(buf, n);
            out << "\r\n";
        }
        minutes += 15;
        if (minutes == 24 * 60) {
            minutes = 0;
            if (++day > days[month - 1]) {
                day = 1;
                month = month % 12 + 1;
            }
        }
    }
}

// The bare loop: lines and TAB-separated fields straight from the bytes, every field read as
// a number, and each line's fields handed to `out` (comma-separated); returns a sum so that
// nothing is left out.
template <typename Out>
double bareParse(const fs::path& path, Out out)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buf(1 << 16);
    std::string carry;
    double sum = 0;
    auto line = [&](const char* b, const char* e) {
        if (e > b && e[-1] == '\r')
            --e;
        while (b < e) {
            const char* tab = std::find(b, e, '\t');
            double v = 0;
            std::from_chars(b, tab, v);
            sum += v;
            out(std::string_view(b, static_cast<std::size_t>(tab - b)));
            out(tab == e ? std::string_view("\r\n") : std::string_view(","));
            b = tab == e ? e : tab + 1;
        }
    };
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) {
        const char* b = buf.data();
        const char* e = b + n;
        for (const char* nl; (nl = std::find(b, e, '\n')) != e; b = nl + 1) {
            if (carry.empty()) {
                line(b, nl);
            } else {
                carry.append(b, nl);
                line(carry.data(), carry.data() + carry.size());
                carry.clear();
            }
        }
        carry.append(b, e);
    }
    line(carry.data(), carry.data() + carry.size());
    ::close(fd);
    return sum;
}

// The highest resident memory, in kB, of converting one file in a process of its own.
long peakOfConversion(platform::Platform& p, const std::string& source, const std::string& target)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            p.files().rewrite(target, [&](const std::function<void(const std::string&)>& emit) {
                convertInstrumentFile(p.files(), source, kHeader, emit);
            });
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    rusage use{};
    ::wait4(child, &status, 0, &use);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? use.ru_maxrss : -1;
}

// The highest resident memory, in kB, of "Display =>" of a file in a process of its own: the
// file shown in the list, its first and last screens of lines drawn.
long peakOfDisplay(platform::Platform& p, const std::string& source)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            ui::Environment env;
            ui::Form form(env, "frmDisplay");
            ui::ListBox list(form, "lstLoggerFile");
            rl::previewLines(p.files(), list, source);
            std::size_t drawn = 0;
            for (int i = 0; i < 40; ++i)
                drawn += list.list(i).size() + list.list(list.listCount() - 1 - i).size();
            ::_exit(drawn > 0 ? 0 : 1);
        } catch (...) {
            ::_exit(1);
        }
    }
    int status = 0;
    rusage use{};
    ::wait4(child, &status, 0, &use);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? use.ru_maxrss : -1;
}

// An instrument file of `lines` readings, written quickly.
void writeReadings(const fs::path& file, long lines)
{
    std::ofstream out(file, std::ios::binary);
    out << "Sonde 6600\r\nDate\tTime\tTemp\tDO\r\nMMDDYY\tHHMMSS\tC\tmg/l\r\n";
    std::string block;
    for (long i = 0; i < lines; ++i) {
        block += "080124\t120000\t" + std::to_string(10 + i % 20) + ".5\t8.1\r\n";
        if (block.size() > (1 << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
}

}  // namespace

int main(int argc, char** argv)
{
    const long lines = argc > 1 ? std::max(1L, std::atol(argv[1])) : 35040;
    const fs::path drive =
        fs::temp_directory_path() / ("reedlark-log-" + std::to_string(::getpid()));
    fs::create_directories(drive / "reedlark" / "loggerfile");
    platform::FixedClock clock{{2026, 12, 12}};
    platform::Platform p{drive, clock, nullptr};
    auto done = [&](int rc) {
        std::error_code ec;
        fs::remove_all(drive, ec);
        return rc;
    };
    if (!conversionIsRight(drive, p)) {
        std::fprintf(stderr, "the conversion of the check file is wrong\n");
        return done(1);
    }

    std::uintmax_t bytes = 0;
    for (int i = 0; i < kInstruments; ++i) {
        writeInstrumentFile(drive / ("sonde" + std::to_string(i) + ".txt"), i, lines);
        bytes += fs::file_size(drive / ("sonde" + std::to_string(i) + ".txt"));
    }
    auto source = [](int i) { return "c:\\sonde" + std::to_string(i) + ".txt"; };
    auto target = [](int i) {
        return "c:\\reedlark\\loggerfile\\sonde" + std::to_string(i) + ".txt";
    };

    std::vector<double> program, bare, bareWritten, programPeak;
    double sink = 0;
    const int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
        auto began = Clock::now();
        for (int i = 0; i < kInstruments; ++i)
            p.files().rewrite(target(i), [&](const std::function<void(const std::string&)>& emit) {
                convertInstrumentFile(p.files(), source(i), kHeader, emit);
            });
        program.push_back(std::chrono::duration<double>(Clock::now() - began).count());
        began = Clock::now();
        for (int i = 0; i < kInstruments; ++i)
            sink += bareParse(drive / ("sonde" + std::to_string(i) + ".txt"), [](std::string_view) {});
        bare.push_back(std::chrono::duration<double>(Clock::now() - began).count());
        began = Clock::now();
        bool written = true;
        for (int i = 0; i < kInstruments; ++i) {
            const fs::path in = drive / ("sonde" + std::to_string(i) + ".txt");
            const fs::path out = drive / "reedlark" / "loggerfile" / ("bare" + std::to_string(i) + ".txt");
            written = bench::bareRewrite(out.string(), [&](auto&& write) {
                          sink += bareParse(in, write);
                      }) && written;
        }
        bareWritten.push_back(written ? std::chrono::duration<double>(Clock::now() - began).count()
                                      : -1);
    }
    bench::rawRounds("conversion s", program);
    bench::rawRounds("bare loop s", bare);
    bench::rawRounds("bare loop through a temporary file s", bareWritten);
    const double mb = static_cast<double>(bytes) / 1e6;
    const double speed = mb / median(program);
    const std::string figure = "3 logger conversion: " + std::to_string(kInstruments) + " x " +
                               std::to_string(lines) + " readings";
    // Beside the loop that writes nothing, the conversion's own writing shows; beside the loop
    // doing the same writes, only what the conversion does more. Each round's conversion is
    // set against the bare loop of the same round, and the median of those ratios judged, so
    // that one round slowed by the machine decides nothing.
    struct Beside {
        const std::vector<double>& seconds;
        const char* what;
        double least;
        const char* target;
    };
    for (const Beside& b :
         {Beside{bare, "(bare loop, writes nothing)", 1.0 / 3, ">= 0.33"},
          Beside{bareWritten, "(bare loop through a temporary file, fsync, rename)", 0.9,
                 ">= 0.90"}}) {
        std::vector<double> ratios;
        for (int r = 0; r < rounds; ++r)
            ratios.push_back(program[r] > 0 && b.seconds[r] > 0 ? b.seconds[r] / program[r] : -1);
        bench::rawRounds(std::string("speed ratio ") + b.what, ratios);
        const double ratio = median(ratios);
        const double bareSpeed = median(b.seconds) > 0 ? mb / median(b.seconds) : 0;
        bench::row(figure, bench::shown("%.1f MB/s", speed),
                   bench::shown("%.1f MB/s ", bareSpeed) + b.what, ratio, b.target,
                   {rounds, "warm"}, ratio >= 0 && ratio >= b.least);
    }

    // Ten times the readings of one instrument, in one file.
    {
        std::ofstream big(drive / "big.txt", std::ios::binary);
        std::ifstream one(drive / "sonde0.txt", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(one)), {});
        big << text;
        const std::size_t readings =
            text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2;
        for (int k = 1; k < 10; ++k)
            big << text.substr(readings);
    }
    const long small = peakOfConversion(p, source(0), target(0));
    const long large = peakOfConversion(p, "c:\\big.txt", "c:\\reedlark\\loggerfile\\big.txt");
    const double grown = small > 0 ? static_cast<double>(large) / small : 0;
    bench::row("3 logger conversion: peak memory, file x10", bench::shown("%.0f kB", large),
               bench::shown("%.0f kB (one file)", small), grown, "<= 1.10", {1, "warm"},
               small > 0 && large > 0 && grown <= 1.10);
    // "Display =>": a file of 10^7 lines (at the full size) against one a hundred times smaller.
    {
        const long many = lines >= 35040 ? 10'000'000 : lines * 100;
        writeReadings(drive / "shown-small.txt", many / 100);
        writeReadings(drive / "shown-large.txt", many);
        const long shownSmall = peakOfDisplay(p, "c:\\shown-small.txt");
        const long shownLarge = peakOfDisplay(p, "c:\\shown-large.txt");
        const double shownGrown = shownSmall > 0 ? static_cast<double>(shownLarge) / shownSmall : 0;
        bench::row("3 logger display: peak memory, " + std::to_string(many) + " lines vs " +
                       std::to_string(many / 100),
                   bench::shown("%.0f kB", shownLarge),
                   bench::shown("%.0f kB (a hundredth of the lines)", shownSmall), shownGrown,
                   "<= 1.25", {1, "warm"}, shownSmall > 0 && shownLarge > 0 && shownGrown <= 1.25);
    }
    if (sink == 42.4242)
        std::printf("#\n");
    return done(0);
}
