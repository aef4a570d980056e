#pragma once

#include "engine/scene/reflection/describe.h"
#include "engine/scene/task.h"

namespace engine {

class Collider;
class Overlay;
class SceneObject;
class Transform;
struct Collision;

/// Which placement an object keeps when it gets another parent.
enum class Keep { Local, World };

/// One behaviour of a scene object. Include "engine/scene/scene.h" to write one.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object; }
    /// The object's transform.
    Transform& Pose() const;
    /// Another component of the same object.
    template <class T>
    T* Get() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Takes only this component off its object, at the frame's end.
    void Remove();

    /// Runs the task's first step at once. The task ends when the object is deactivated or destroyed.
    TaskHandle StartTask(Task task);
    void StopTasks();

    /// Timed invocations run on scaled time, also while the object is inactive, and are named by their operation.
    template <class Self>
    void InvokeAfter(float seconds, void (Self::*operation)()) {
        InvokeEvery(seconds, 0, operation);
    }
    template <class Self>
    void InvokeEvery(float firstAfter, float period, void (Self::*operation)()) {
        Schedule(firstAfter, period, MemberPointer(operation), [=, this] { (static_cast<Self*>(this)->*operation)(); });
    }
    template <class Self>
    void CancelInvocation(void (Self::*operation)()) {
        Cancel(MemberPointer(operation));
    }

    std::string Summary() const override;

    // For the edit-time tools, which change content without running the game.

    /// Fills in what the component finds around it, when a tool adds it to an object or resets it.
    virtual void OnReset() {}
    /// The class of a component that must stand on the same object before this one; none for most.
    virtual const ClassInfo* Companion() const { return nullptr; }
    /// The step that a tool runs after each change, so that what a component shows is up to date.
    virtual void OnEditStep() {}

protected:
    /// From now on OnMoved is called.
    void WatchMoves();

private:
    friend class Hooks;
    friend class SceneObject;
    friend class Scheduler;
    friend class Transform;
    friend class World;

    // The hooks, in the order of a life.

    /// Once, when the object is first active, with fields, references and pose set; even if not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { Skip(Step::Physics); }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerLeave(Collider&) {}
    virtual void OnCollision(const Collision&) {}
    virtual void OnFrame() { Skip(Step::Frame); }
    virtual void OnAfterFrame() { Skip(Step::AfterFrame); }
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnOverlay(Overlay&) { Skip(Step::Overlay); }
    /// Any scene has come in, and its objects are created and enabled.
    virtual void OnSceneLoaded() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For the engine's own components; these come to inactive objects too.

    /// The fields of the whole tree being made are set, and no OnCreate has run yet. Parents come first.
    virtual void OnAssembled() {}
    virtual void OnReparented(Keep) {}
    /// The object or an ancestor was moved, turned or scaled.
    virtual void OnMoved() {}

    /// The hooks that come again and again. A class that does not override one is asked only once.
    enum class Step { Physics, Frame, AfterFrame, Overlay, Count };
    static uint8_t Bit(Step step) { return 1 << static_cast<int>(step); }
    void Skip(Step step) { skippedSteps |= Bit(step); }

    /// Runs the hooks that bring the component in line with its flags.
    void Refresh();
    void Schedule(float firstAfter, float period, MemberPointer name, std::function<void()> call);
    void Cancel(MemberPointer name);

    enum class Stage : uint8_t { New, Creating, Created, Started, Ended };

    SceneObject* object = nullptr;
    /// Tasks started before the last change of this number have ended.
    uint32_t taskEra = 0;
    Stage stage = Stage::New;
    bool enabled = true;
    bool running = false;
    bool watchesMoves = false;
    uint8_t skippedSteps = 0;
    uint8_t listedSteps = 0;

    DESCRIBE(Component, Entity, enabled, SetEnabled)
};

} // namespace engine
