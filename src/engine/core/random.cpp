/*
 * Turns the 64-bit outputs of a seeded generator into ints and floats, and holds the run's shared
 * stream.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

int Random::Int(int low, int high) {
    if (high <= low)
        return low;
    // Counted in 64 bits, as the distance from -2000000000 to 2000000000 overflows an int.
    const uint64_t span = int64_t{high} - low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
    // The top 24 bits fit a float exactly, which gives a factor from 0 up to but without 1.
    return low + (high - low) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
}

// The SplitMix64 generator.
uint64_t Random::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

Random& Chance() {
    static PerRun<Random> chance;
    return *chance;
}

} // namespace engine
