/*
 * Brings a component's life in line with its flags and its object's activity, and passes timed
 * calls, tasks and removal on to the scheduler and the world. Refresh is the one place here that
 * runs OnCreate, OnEnable and OnDisable.
 */
#include "engine/scene/component.h"

#include "engine/core/clock.h"
#include "engine/scene/running/hooks.h"
#include "engine/scene/running/scheduler.h"
#include "engine/scene/running/world.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

void Component::Refresh() {
    if (object->editing)
        return;
    // While OnCreate runs, the stage is Creating and shouldRun is false, so a SetEnabled call
    // inside it only sets the flag; the code below acts on it afterwards. A stage changed
    // meanwhile is left alone.
    if (stage == Stage::New && object->IsActive()) {
        stage = Stage::Creating;
        Guarded(this, [this] { OnCreate(); });
        if (stage == Stage::Creating)
            stage = Stage::Created;
    }

    const bool shouldRun = enabled && object->IsActive() && (stage == Stage::Created || stage == Stage::Started);
    if (running == shouldRun)
        return;

    // Set before the hook runs, so that a SetEnabled(false) inside OnEnable finds the component
    // running and calls OnDisable at once.
    running = shouldRun;
    if (running)
        World::Current().Enlist(*this);
    Guarded(this, [this] { running ? OnEnable() : OnDisable(); });
}

void Component::Remove() {
    World::Current().DestroyAt(Clock::ScaledTime(), *this);
}

TaskHandle Component::StartTask(Task task) {
    return Scheduler::Current().Start(*this, std::move(task));
}

void Component::StopTasks() {
    ++taskEra;
}

void Component::Schedule(float firstAfter, float period, MemberPointer name, std::function<void()> call) {
    Scheduler::Current().Schedule(*this, firstAfter, period, name, std::move(call));
}

void Component::Cancel(MemberPointer name) {
    Scheduler::Current().Cancel(*this, name);
}

std::string Component::Summary() const {
    return object->name;
}

void Component::WatchMoves() {
    watchesMoves = true;
    Pose().watched = true;
}

} // namespace engine
