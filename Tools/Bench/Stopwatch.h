/*
 * Times work on the steady clock and reduces repeated timings to a percentile.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

#include "Platform/Base/List.h"

namespace Tamberlis::Bench {

/// Times, in milliseconds.
using Samples = List<double>;

inline double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one sample, and sorts its own copy. The index rounds down: of 7 samples, percent
// 50 gives 6 * 50 / 100 = 3, the fourth smallest.
inline double Percentile(Samples samples, int percent) {
    std::ranges::sort(samples);
    return samples[(samples.Count() - 1) * percent / 100];
}

inline double Median(const Samples& samples) {
    return Percentile(samples, 50);
}

inline double MedianOf(int runs, const std::function<double()>& measure) {
    Samples samples(runs);
    std::ranges::generate(samples, measure);
    return Median(samples);
}

} // namespace Tamberlis::Bench
