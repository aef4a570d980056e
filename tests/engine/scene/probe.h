/*
 * Records which hooks and methods of a test component ran, and in what order. The hooks, like
 * Ping, Pong and Greet, hand their name to Note, which adds it to one trace shared by the probes
 * of a run. SetSpeed leaves no entry, so its effect is read from the field. The described members
 * let content fill, link and call a probe by name.
 */
#pragma once

#include "support/engine_test.h"

/// An enumeration and a record for the probe's fields to hold.
enum class Mood { Calm, Cross };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

struct ProbeSetting {
    int size = 1;
    engine::Ref<engine::Transform> place;

    DESCRIBE_RECORD(ProbeSetting, size, place)
};

/// Writes "<object>.<hook>" into a trace, and does what a test has planted for that hook.
class Probe : public engine::Component {
public:
    static inline engine::PerRun<std::vector<std::string>> trace;
    static inline engine::PerRun<std::map<std::string, std::function<void(Probe&)>>> planted;

    /// The trace so far, joined by blanks; it starts afresh.
    static std::string TakeTrace() { return engine::Join(std::exchange(*trace, {}), " "); }

    float speed = 1;
    Mood mood = Mood::Calm;
    bool tracesFrames = false;
    engine::Ref<Probe> other;
    ProbeSetting setting;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    engine::Event<> fired;
    engine::Event<float> changed;

    void Ping() { Note("Ping"); }
    void Pong() { Note("Pong"); }
    void SetSpeed(float value) { speed = value; }
    void Greet(engine::SceneObject& guest) { Note("Greet(" + guest.Path() + ")"); }

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override { Note("First"); }
    void OnPhysicsStep() override { NoteStep("Physics"); }
    void OnFrame() override { NoteStep("Frame"); }
    void OnAfterFrame() override { NoteStep("After"); }
    void OnQuit() override { Note("Quit"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void NoteStep(const std::string& hook) {
        // Without this switch, the hooks that run over and over would bury the single entries that
        // tests compare whole.
        if (tracesFrames)
            Note(hook);
    }

    void Note(const std::string& hook) {
        trace->push_back(Object().name + '.' + hook);
        // The key is the whole entry, such as "A.Ping". The action leaves the map before it runs,
        // so it runs once and may plant a successor under the same key.
        if (auto action = planted->extract(trace->back()))
            action.mapped()(*this);
    }

    DESCRIBE(Probe, Component, speed, mood, tracesFrames, other, setting, targets, fired, changed, trace, Ping, Pong,
             SetSpeed, Greet)
};
