#pragma once
// What the benchmarks time with: milliseconds since a moment, and the median of the rounds.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double msSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
        .count();
}

// The middle round; -1 when there was none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
