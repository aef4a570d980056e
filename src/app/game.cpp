/*
 * Joins the engine, the process-wide desktop services and an optional window into one running
 * game. The constructor hands the setup to both sides. After that, each frame passes input to the
 * engine and the engine's result to the display. With no window, the same display pointer stays
 * empty until a picture is asked for, and then holds an offscreen one. Screenshots asked for by
 * the engine come back here through the two functions given to FrameCapture.
 */
#include "app/game.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_capture.h"
#include "engine/scene/scenes.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/net/http_client.h"
#include "platform/os/desktop_os.h"
#include "platform/product.h"
#include "platform/window/display.h"
#include "platform/window/main_loop.h"

#include <ctime>
#include <random>

using namespace engine;
using namespace platform;

namespace {

// Shifts Unix time by the zone's offset, so that splitting the result as if it were UTC gives
// local time: 36000 (10:00 UTC) at an offset of 7200 becomes 43200, which reads as 12:00.
int64_t LocalSecondsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

EngineSetup ForEngine(const GameSetup& game) {
    EngineSetup setup;
    setup.contentFolders = game.contentFolders;
    setup.settingsFile = game.playerFolders.data / "settings.db";
    setup.useSoundDevice = game.hasSound;
    setup.seed = game.seed;
    setup.wallClock = game.wallClock;
    return setup;
}

} // namespace

GameSetup GameSetup::ForPlayer() {
    // Fields not named here keep their defaults: a 1280 by 720 screen and paced frames.
    return {.contentFolders = FindContentFolders(),
            .playerFolders = PlayerFolders::OfUser(),
            .seed = std::random_device()(),
            .wallClock = LocalSecondsNow,
            .hasWindow = true,
            .hasSound = true,
            .reachesDesktop = true};
}

Game::Game(const GameSetup& setup) : hasWindow(setup.hasWindow), engine(ForEngine(setup)) {
    DesktopOs::Get().reachesDesktop = setup.reachesDesktop;
    DesktopOs::Get().dataFolder = setup.playerFolders.data;
    DesktopAnalytics::Get().file = setup.playerFolders.state / "analytics.jsonl";
    DesktopOs::Get().cacheFolder = setup.playerFolders.cache;
    // back() needs at least one folder; with several, the last one supplies the media.
    if (!setup.contentFolders.empty())
        DesktopOs::Get().streamingAssetsFolder = setup.contentFolders.back() / "media";

    Input::SetScreenSize(setup.screenSize);
    if (hasWindow)
        display = std::make_unique<Display>(
            Window::Options{.title = Product::Get().name, .size = setup.screenSize, .paced = setup.pacedFrames});
    FrameCapture::Provide([this] { return Capture([&] { return Picture(); }); },
                          [this](std::span<Camera* const> cameras, Pixels size) {
                              return Capture([&] { return ShownDisplay().CameraPicture(cameras, size); });
                          });
}

// Defined here because deleting the display needs the complete Display type, which the header only
// declares. Members go in reverse order, so the display is destroyed before the engine.
Game::~Game() = default;

void Game::Start() {
    Scenes::Load(Scenes::NameAt(0));
}

// Needs a setup with a window, since the loop takes the display itself.
void Game::Play() {
    Start();
    RunMainLoop(engine, *display);
}

void Game::Frame(double seconds) {
    if (hasWindow)
        display->TakeInput();
    // Answers from the network arrive before tasks step, so a task that waits for one goes on in this frame.
    HttpClient::Get().Pump();
    engine.Frame(seconds);
    if (hasWindow)
        display->ShowFrame();
}

void Game::FinishDrawing() const {
    if (hasWindow)
        display->FinishDrawing();
}

bool Game::WantsToQuit() const {
    return DesktopOs::Get().quitRequested;
}

// An offscreen display is dropped instead of resized; the next picture makes a new one from the
// screen size stored in Input.
void Game::Resize(Pixels size) {
    Input::SetScreenSize(size);
    if (hasWindow)
        display->Resize(size);
    else
        display.reset();
}

Image Game::Picture() {
    return ShownDisplay().Picture();
}

Display& Game::ShownDisplay() {
    // Only reached without a window, as the constructor has otherwise filled the pointer.
    if (!display)
        display = std::make_unique<Display>(Window::Options{.size = Input::ScreenSize(), .offscreen = true});
    return *display;
}

// Turns only a WindowError into an empty result; other exceptions pass through to the caller.
std::optional<Image> Game::Capture(const std::function<Image()>& draw) {
    try {
        return draw();
    } catch (const WindowError& error) {
        LogError("Nothing can be drawn for a screenshot: {}", error.what());
        return std::nullopt;
    }
}
