/*
 * Starts a run from its setup, carries it forward frame by frame and winds it up. A frame takes in
 * time and input first, then advances scenes, physics, game code and overlay events, and finally
 * does the end-of-frame work. Most of the state lives in the per-run statics of other modules, so
 * the order of the calls is what ties them together.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/viewing/visibility.h"
#include "engine/scene/running/scheduler.h"
#include "engine/scene/running/world.h"
#include "engine/scene/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

void RunPhysics(World& world) {
    // A frame may take several physics steps or none; the poses are shown once afterwards in
    // either case.
    while (Clock::TakePhysicsStep()) {
        world.RunFirstFrames();
        world.RunPhysicsSteps();
        Physics::Step();
    }
    Physics::ShowPoses();
}

void RunGame(World& world) {
    world.RunFirstFrames();
    world.RunFrames();
    world.RunFirstFrames();
    Scheduler::Current().RunInvocations();
    Scheduler::Current().RunTasks();
    AdvanceTweens();

    world.RunFirstFrames();
    world.RunAfterFrames();
    world.RunFirstFrames();
}

void EndFrame(World& world) {
    Visibility::Update(Input::ScreenSize());
    Scheduler::Current().RunFrameEndTasks();
    Mixer::Update();
    world.EndFrame();
    // Last, so that settings changed by the frame-end tasks are part of this commit.
    StoredSettings::Commit();
}

} // namespace

Engine::Engine(const EngineSetup& setup) {
    // The member `run` is already constructed here, so per-run state may be used from this line
    // on.
    Resources::SetFolders(setup.contentFolders);
    Chance() = Random(setup.seed);
    Clock::SetWallClock(setup.wallClock);
    StoredSettings::Open(setup.settingsFile);
    if (setup.useSoundDevice)
        Mixer::OpenDevice();
}

Engine::~Engine() {
    // `run` is destroyed only after this body, so per-run state still exists while the world
    // quits. The commit follows so as to include what is stored on quitting.
    World::Current().Quit();
    StoredSettings::Commit();
}

void Engine::Frame(double seconds) {
    World& world = World::Current();
    Clock::BeginFrame(seconds);
    Input::BeginFrame();
    Scenes::Advance();
    world.RunFirstFrames();
    Ui::BeginFrame();

    RunPhysics(world);
    RunGame(world);
    Overlay::RunEvents();
    EndFrame(world);
}

} // namespace engine
