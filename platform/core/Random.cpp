/*
 * Produces pseudo-random numbers from one shared state that each draw advances, so the same seed
 * and order of calls give the same results.
 */
#include "platform/core/Random.h"

namespace engine {
namespace {
// splitmix64 seeds xorshift64*: small, fast and the same on every platform.
uint64_t seed = 1;
uint64_t state = 0x9E3779B97F4A7C15ull;

uint64_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}
}  // namespace

void Random::InitState(uint64_t s) {
    seed = s;
    uint64_t z = s + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // A zero state would stay zero through the shifts in Next, so the lowest bit is set.
    state = (z ^ (z >> 31)) | 1;
}
uint64_t Random::Seed() { return seed; }

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracts in 64 bits, since a span such as INT_MIN to INT_MAX overflows int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

bool Random::Chance(float probability) { return value() < probability; }

}  // namespace engine
