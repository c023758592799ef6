#pragma once

#include <cstdint>
#include <random>

#include "Platform/Base/RunState.h"

namespace Tamberlis {

/// Chance for play, never for secrets. One seed gives the same numbers everywhere.
class RandomSource {
public:
    RandomSource() : engine(std::random_device()()) {}
    explicit RandomSource(std::uint64_t seed) : engine(seed), repeatable(true) {}

    /// Whether it was given its seed, as tests and the driver do, so that its numbers come again in the next run.
    bool IsRepeatable() const { return repeatable; }

    std::uint64_t Next() { return engine(); }
    /// From 0 up to, but not including, 1.
    double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
    /// From min up to, but not including, max; min when that leaves nothing.
    int Range(int min, int max) {
        return max <= min ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{max} - min)));
    }
    /// From min to max.
    float Range(float min, float max) { return static_cast<float>(min + (max - min) * Value()); }

private:
    std::mt19937_64 engine;
    bool repeatable = false;
};

/// The main thread's source of chance.
class Random {
public:
    static RandomSource& Source() { return RunState<RandomSource>(); }
    static void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }

    static double Value() { return Source().Value(); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
};

} // namespace Tamberlis
