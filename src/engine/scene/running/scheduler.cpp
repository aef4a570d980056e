/*
 * Resumes waiting tasks and makes timed calls on behalf of components. A task takes its first step
 * while it is being started and joins the list only if it is still alive afterwards; later passes
 * resume it when its wait is over. Clearing the owner ends a task or an invocation, but the entry
 * keeps its place until a pass over its list erases it.
 */
#include "engine/scene/running/scheduler.h"

#include "engine/core/clock.h"
#include "engine/scene/running/hooks.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::Current() {
    static PerRun<Scheduler> scheduler;
    return *scheduler;
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
    const auto started = std::make_shared<TaskHandle::State>(std::move(task), &owner, owner.taskEra);
    started->task.Prepare(started->progress);
    Step(*started);
    if (IsAlive(*started))
        tasks.push_back(started);

    TaskHandle handle;
    handle.state = started;
    return handle;
}

bool Scheduler::IsAlive(const TaskHandle::State& task) {
    return task.owner && task.owner->taskEra == task.era && task.owner->Object().IsActive();
}

void Scheduler::Step(TaskHandle::State& task) {
    // Stays false when the task throws, so a failed task ends just like a finished one.
    bool goesOn = false;
    Guarded(task.owner.Get(), [&] {
        task.lastFrame = Clock::FrameCount();
        task.progress.innermost.resume();
        goesOn = !task.task.HasEnded();
    });
    if (!goesOn)
        task.owner = nullptr;
}

void Scheduler::RunTasks(bool atFrameEnd) {
    // The count is taken beforehand, so tasks started during the pass are not reached by it.
    for (size_t next = 0, count = tasks.size(); next < count; ++next) {
        TaskHandle::State& task = *tasks[next];
        const Wait& wait = task.progress.wait;
        if (!IsAlive(task) || wait.atFrameEnd != atFrameEnd || (!atFrameEnd && task.lastFrame == Clock::FrameCount()))
            continue;

        Guarded(task.owner.Get(), [&] {
            if (!wait.isOver || wait.isOver())
                Step(task);
        });
    }
    std::erase_if(tasks, [](const auto& task) { return !IsAlive(*task); });
}

void Scheduler::Schedule(Component& owner, float delay, float period, MemberPointer name, std::function<void()> call) {
    invocations.push_back({&owner, name, Clock::ScaledTime() + delay, period, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, MemberPointer name) {
    for (Invocation& invocation : invocations)
        if (invocation.owner.Get() == &owner && invocation.name == name)
            invocation.owner = nullptr;
}

void Scheduler::RunInvocations() {
    std::vector<std::pair<double, size_t>> due;
    for (size_t index = 0; index < invocations.size(); ++index)
        if (HasCome(invocations[index].due, Clock::ScaledTime()))
            due.emplace_back(invocations[index].due, index);
    std::ranges::sort(due);

    for (const auto& [time, index] : due) {
        // A copy, because the call may schedule more and so move the list.
        const Invocation invocation = invocations[index];
        // Set before the call, so that the call can still cancel it. Due at 2.0 with a period of
        // 0.5, it comes next at 2.5; if the clock already shows 3.7, at 3.7001, and the missed
        // calls are dropped. The 1e-4 exceeds the tolerance of HasCome.
        if (invocation.period > 0)
            invocations[index].due = std::max(time + invocation.period, Clock::ScaledTime() + 1e-4);
        else
            invocations[index].owner = nullptr;

        // An earlier call of this pass may have cancelled it or destroyed its owner.
        if (invocation.owner)
            Guarded(invocation.owner.Get(), invocation.call);
    }
    std::erase_if(invocations, [](const Invocation& invocation) { return !invocation.owner; });
}

} // namespace engine
