#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A stream of numbers that its seed decides, the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}

    /// From `low` up to but without `high`; an empty range gives `low`.
    int Int(int low, int high);
    float Float(float low = 0, float high = 1);

    /// One entry of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t Next();

    uint64_t state;
};

/// The run's one source of chance. Drawing and sound must not use it, as they may be switched off.
Random& Chance();

} // namespace engine
