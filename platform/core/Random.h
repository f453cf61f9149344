#pragma once
// The run's seeded random source. The runner seeds it at each application run (--seed), so a
// script plays the same way every time.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    static float value();                              // [0, 1]
    static float Range(float minInclusive, float maxInclusive);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static bool Chance(float probability);
};

}  // namespace engine
