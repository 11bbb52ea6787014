#pragma once
// What the benchmarks time and weigh with: milliseconds since a moment, the median of the
// rounds, the resident memory and its peak, and the one table row every figure is printed as.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

inline double msSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
        .count();
}

// The middle round; -1 when there was none or one of them failed (-1).
inline double median(std::vector<double> v)
{
    if (v.empty() || std::any_of(v.begin(), v.end(), [](double x) { return x < 0; }))
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The value below which the share `p` of the rounds lie (nearest rank); 0 when none.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when absent.
inline long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return 0;
}

inline long residentKb()
{
    return statusKb("VmRSS");
}

// The highest resident size since the process began or since resetPeak().
inline long peakKb()
{
    return statusKb("VmHWM");
}

// Starts the peak afresh from the present resident size, so that one step's peak is its own.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// How a figure was measured: rounds (or roads) behind it and whether the files or the database
// it read were already in the page cache.
struct Measured {
    int rounds = 0;
    const char* cache = "warm";
};

// One row of scripts/bench's table, tab separated after "ROW": figure, value, baseline, ratio,
// target, rounds, cache, verdict.
// A figure given beside the others to read them by, and judged by no target, has the verdict
// "info".
inline void row(const std::string& figure, const std::string& value, const std::string& baseline,
                double ratio, const std::string& target, Measured how, const char* verdict)
{
    char r[32] = "-";
    if (ratio >= 0)
        std::snprintf(r, sizeof r, "%.2f", ratio);
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\t%d\t%s\t%s\n", figure.c_str(), value.c_str(),
                baseline.c_str(), r, target.c_str(), how.rounds, how.cache, verdict);
    std::fflush(stdout);
}
inline void row(const std::string& figure, const std::string& value, const std::string& baseline,
                double ratio, const std::string& target, Measured how, bool pass)
{
    row(figure, value, baseline, ratio, target, how, pass ? "pass" : "FAIL");
}

// A number with its unit ("%.1f ms").
inline std::string shown(const char* format, double v)
{
    char s[64];
    std::snprintf(s, sizeof s, format, v);
    return s;
}

// The raw rounds of a figure, for the log.
inline void rawRounds(const std::string& what, const std::vector<double>& v)
{
    std::printf("raw %s:", what.c_str());
    for (double x : v)
        std::printf(" %.3f", x);
    std::printf("\n");
}

}  // namespace bench
