/*
 * Makes coroutines into tasks that can wait and await one another. A started task and those it
 * awaits share one Progress, which holds the coroutine to resume next and what it waits for, so
 * the scheduler need not know how deep the awaiting goes.
 */
#include "engine/scene/task.h"

#include "engine/core/clock.h"
#include "engine/scene/running/scheduler.h"

namespace engine {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.atFrameEnd = true};
}

Wait Seconds(float scaledSeconds) {
    return {[due = Clock::ScaledTime() + scaledSeconds] { return HasCome(due, Clock::ScaledTime()); }};
}

Wait UnscaledSeconds(float seconds) {
    return {[due = Clock::UnscaledTime() + seconds] { return HasCome(due, Clock::UnscaledTime()); }};
}

Task::~Task() {
    if (handle)
        handle.destroy();
}

void Task::Prepare(Progress& progress) {
    handle.promise().progress = &progress;
    progress.innermost = handle;
}

bool Task::HasEnded() const {
    // Resuming after an awaited task comes through here too, so its failure goes up to the caller.
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
    return handle.done();
}

// The awaited task starts at once in the caller's place, and the caller goes on when it ends.
std::coroutine_handle<> Task::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    Prepare(*caller.promise().progress);
    return handle;
}

Task::promise_type::Pause Task::promise_type::await_transform(const Wait& wait) {
    progress->wait = wait;
    return {false};
}

Task::promise_type::Pause Task::promise_type::await_transform(const Until& until) {
    progress->wait = {until.condition};
    return {until.condition()};
}

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<State> task = state.lock();
    return task && Scheduler::IsAlive(*task);
}

void TaskHandle::Stop() {
    // Only a mark, so a task can stop itself: its coroutine lives on until the scheduler drops it.
    if (const std::shared_ptr<State> task = state.lock())
        task->owner = nullptr;
}

} // namespace engine
