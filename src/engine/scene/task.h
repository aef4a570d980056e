#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a task waits for. The task goes on in the first frame, after the current one, in which `isOver` holds.
struct Wait {
    std::function<bool()> isOver;
    /// Goes on at a frame's end instead, which may be the current frame's.
    bool atFrameEnd = false;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float scaledSeconds);
Wait UnscaledSeconds(float seconds);

/// Tested once a frame; a condition that already holds does not wait at all.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    std::function<bool()> condition;
};

/// A procedure that waits, started by Component::StartTask. It may `co_await` a Wait, an Until or another Task.
/// Take parameters by value, and hold only Refs across a wait.
class [[nodiscard]] Task {
public:
    /// What a started task and the tasks that it awaits share.
    struct Progress {
        std::coroutine_handle<> innermost;
        Wait wait;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task();

    /// Makes the task ready for its first step, which resuming `progress.innermost` runs.
    void Prepare(Progress& progress);
    /// True at its end. Throws what the task threw.
    bool HasEnded() const;

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const { HasEnded(); }

private:
    Handle handle;
};

struct Task::promise_type {
    struct Pause {
        bool skip;

        bool await_ready() const { return skip; }
        void await_suspend(Handle task) const { task.promise().progress->innermost = task; }
        void await_resume() const {}
    };

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle task) const noexcept { return task.promise().caller; }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(const Wait& wait);
    Pause await_transform(const Until& until);
    Task&& await_transform(Task&& task) { return std::move(task); }

    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

/// Names a started task. It may be dropped, or kept after the task has ended.
class TaskHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class Scheduler;
    struct State;

    std::weak_ptr<State> state;
};

} // namespace engine
