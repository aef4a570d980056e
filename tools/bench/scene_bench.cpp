// What the scene runtime itself costs, with nothing drawn.

#include "engine/engine.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Spinner : public Component {
    void OnFrame() override { turn += Clock::FrameTime(); }

    float turn = 0;

    DESCRIBE(Spinner, Component, turn)
};

// Has no OnFrame of its own, so its objects show what merely being in the scene costs.
class Ornament : public Component {
    DESCRIBE(Ornament, Component)
};

EngineSetup Setup() {
    return {.contentFolders = {CONTENT_DIR, BAKED_DIR}};
}

/// The arguments are the number of objects, and how many of them have a step.
void Frame(benchmark::State& state) {
    Engine engine(Setup());
    for (int index = 0; index < state.range(0); ++index) {
        SceneObject& object = SceneObject::Create("Thing");
        // With arguments 10'000 and 1'000, indices 0 to 999 get a Spinner and the other 9,000 an
        // Ornament.
        if (index < state.range(1))
            object.Add<Spinner>();
        else
            object.Add<Ornament>();
    }
    // Run before the timed loop, so that one-time work in the new objects' first frames stays out
    // of the figure.
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame(1.0 / 60);

    for ([[maybe_unused]] auto pass : state)
        engine.Frame(1.0 / 60);
}
BENCHMARK(Frame)
    ->Args({10'000, 1'000})
    ->Args({1'000, 1'000})
    ->Args({10'000, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

void InstantiateAndUnload(benchmark::State& state) {
    // Parsed once, outside the timing, and shared by all passes. Its text names the two components
    // above, so renaming either class means changing it too.
    const auto source = std::make_shared<Template>();
    source->root = Node::Parse("{components: {Spinner: {turn: 1}}, children: [{components: {Ornament: }}]}", "bench");

    for ([[maybe_unused]] auto pass : state) {
        // Made and destroyed within each pass, so the time includes the engine's own start and
        // end.
        const Engine engine(Setup());
        for (int index = 0; index < state.range(0); ++index)
            Instantiate(source);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(InstantiateAndUnload)->RangeMultiplier(4)->Range(250, 16'000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
