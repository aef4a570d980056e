#pragma once

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/folders.h"

#include <gmock/gmock.h>

/// A test with a running engine that sees the game's content, and before it whatever the test writes.
/// An error in the log fails the test, unless the test asks for it with TakeError.
class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    /// Makes an object from the text of a template.
    engine::SceneObject& Make(std::string_view yaml, engine::SceneObject* parent = nullptr);
    /// The same, giving the first T on the object or below it.
    template <class T>
    T& Make(std::string_view yaml, engine::SceneObject* parent = nullptr) {
        return *engine::Ref<T>(Make(yaml, parent).FindBelow<T>(engine::Among::All));
    }

    /// Adds a content file such as "templates/Bus/car1.yaml", or hides the game's own.
    void WriteContent(std::string_view file, std::string_view text);
    /// Writes a scene and runs the frame that brings it in.
    void EnterScene(std::string_view name, std::string_view yaml = "[]");

    void Frames(int count = 1);
    /// Lets real seconds pass, frame by frame.
    void Pass(double seconds);
    /// Quits and begins another run on the same files.
    void Restart();

    /// How many lines of the log hold the text.
    int Logged(std::string_view text) const;
    /// True when errors that hold the text were logged; those no longer fail the test.
    testing::AssertionResult TakeError(std::string_view text);

    double framesPerSecond = 60;
    /// The wall clock at the start of the run, in the seconds of LocalTime; it advances with the frames.
    int64_t wallClockStart = *engine::LocalTime::ParseSeconds("2027-03-10T12:00:00");
    TemporaryFolder folder;
    std::optional<engine::Engine> engine;

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    engine::LogSink previousSink;
};
