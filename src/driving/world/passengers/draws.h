#pragma once

#include "engine/core/random.h"

#include <vector>

/// The index of any entry but the last, unless that is the only one.
template <class T>
int DrawBeforeLast(const std::vector<T>& list) {
    return engine::Chance().Int(0, static_cast<int>(list.size()) - 1);
}

/// Moves one entry from the free list to the used one, and returns it; none when nothing is free.
template <class T>
T DrawOnce(std::vector<T>& free, std::vector<T>& used) {
    constexpr int laps = 100;
    const int count = static_cast<int>(free.size());
    if (count == 0)
        return nullptr;

    const auto drawn = free.begin() + engine::Chance().Int(0, laps * count) % count;
    used.push_back(*drawn);
    free.erase(drawn);
    return used.back();
}
