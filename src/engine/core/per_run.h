#pragma once

#include <functional>

namespace engine {

/// One run of a game. Static state lives from its first use to the end of the run, so two games made one after the
/// other in a process share nothing. There is one run at a time.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// The newest is done first.
    static void AtEnd(std::function<void()> cleanUp);
};

/// A static variable whose value belongs to the run: `static inline PerRun<std::vector<int>> scores;`.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(void (*setUp)(T&)) : setUp(setUp) {}
    PerRun(const PerRun&) = delete;

    T& operator*() const { return value ? *value : Make(); }
    T* operator->() const { return &**this; }

private:
    T& Make() const {
        value = new T();
        Run::AtEnd([this] {
            delete value;
            value = nullptr;
        });
        if (setUp)
            setUp(*value);
        return *value;
    }

    void (*setUp)(T&) = nullptr;
    mutable T* value = nullptr;
};

} // namespace engine
