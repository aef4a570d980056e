#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Runs the components' tasks and timed invocations.
class Scheduler {
public:
    static Scheduler& Current();

    TaskHandle Start(Component& owner, Task task);
    void RunTasks() { RunTasks(false); }
    void RunFrameEndTasks() { RunTasks(true); }

    /// A period of 0 calls once.
    void Schedule(Component& owner, float delay, float period, MemberPointer name, std::function<void()> call);
    /// Without a name, all of that owner's.
    void Cancel(const Component& owner, MemberPointer name);
    void RunInvocations();

    static bool IsAlive(const TaskHandle::State& task);

private:
    struct Invocation {
        Ref<Component> owner; // none once it is over
        MemberPointer name;
        double due;
        float period;
        std::function<void()> call;
    };

    void RunTasks(bool atFrameEnd);
    static void Step(TaskHandle::State& task);

    std::vector<std::shared_ptr<TaskHandle::State>> tasks;
    std::vector<Invocation> invocations;
};

struct TaskHandle::State {
    Task task;
    Ref<Component> owner; // none once it is over
    uint32_t era;
    Task::Progress progress;
    int lastFrame = 0;
};

/// Forgives the rounding of a time that is a sum of frames.
inline bool HasCome(double due, double now) {
    return due <= now + 1e-5;
}

} // namespace engine
