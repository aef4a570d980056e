/*
 * Runs an engine inside a test, on made-up time and on files in a temporary folder. The log sink
 * set up in the constructor feeds two lists: one that Logged counts in, and one of errors that
 * TakeError empties and the destructor checks. Frames drives everything, and Pass and EnterScene
 * go through it.
 */
#include "support/engine_test.h"

using namespace engine;

EngineTest::EngineTest() {
    // Set before the engine starts, so errors from its start are caught too.
    previousSink = ReplaceLogSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, while its last lines still reach the lists. The old sink returns
    // before the lists that the new one writes to are gone.
    engine.reset();
    ReplaceLogSink(previousSink);
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged that the test did not expect";
}

SceneObject& EngineTest::Make(std::string_view yaml, SceneObject* parent) {
    const auto source = std::make_shared<Template>();
    source->root = Node::Parse(yaml, "test.yaml");
    SceneObject* object = Instantiate(source, {parent});
    return object ? *object : throw ContentError(errors.back());
}

void EngineTest::WriteContent(std::string_view file, std::string_view text) {
    folder.Write(std::filesystem::path("content") / file, text);
}

void EngineTest::EnterScene(std::string_view name, std::string_view yaml) {
    WriteContent(fmt::format("scenes/{}.yaml", name), yaml);
    Scenes::Load(name);
    Frames();
}

void EngineTest::Frames(int count) {
    // Each frame is told the same length, whatever time it really takes.
    for (int frame = 0; frame < count; ++frame)
        engine->Frame(1 / framesPerSecond);
}

void EngineTest::Pass(double seconds) {
    // At 60 frames per second, 0.75 s is 45 frames.
    Frames(RoundToInt(seconds * framesPerSecond));
}

void EngineTest::Restart() {
    // emplace destroys the old engine before it makes the next, so the two never share the
    // settings file.
    engine.emplace(EngineSetup{
        .contentFolders = {folder.path / "content", SourceFolder() / "content", BakedFolder()},
        .wallClock = [this] { return wallClockStart + static_cast<int64_t>(Clock::RealTime()); },
        .settingsFile = folder.path / "settings.db",
    });
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return Contains(line, text); }));
}

testing::AssertionResult EngineTest::TakeError(std::string_view text) {
    // Takes every match at once, so a second call succeeds only if the error is logged again.
    if (std::erase_if(errors, [&](const std::string& line) { return Contains(line, text); }) > 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no such error among: " << Join(errors, "\n");
}
