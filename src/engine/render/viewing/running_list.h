#pragma once

#include "engine/core/per_run.h"

#include <span>
#include <vector>

namespace engine {

/// The running components of one class, oldest first. They join in OnEnable and leave in OnDisable.
template <class T>
class RunningList {
public:
    static void Join(T* component) { members->push_back(component); }
    static void Leave(T* component) { std::erase(*members, component); }

    /// Valid until one joins or leaves.
    static std::span<T* const> All() { return *members; }
    static T* First() { return members->empty() ? nullptr : members->front(); }

private:
    static inline PerRun<std::vector<T*>> members;
};

} // namespace engine
