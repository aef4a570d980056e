/*
 * Holds one run of the game and moves it forward a frame at a time on a simulated clock. `Open`
 * makes the game, `Start` loads a scene, and `Finish` or `Kill` ends the run; a restart is another
 * `Open` and `Start`. Input, waiting and resizing all let time pass through `Frame`, which also
 * serves the promotion, the watchers and the frame limit. The frame counters, clock, watchers and
 * collected errors belong to the run, so they carry over from one game to the next.
 */
#include "playtest/playthrough.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/ads/desktop_ad_network.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"
#include "playtest/local_promotion.h"
#include "playtest/values.h"

#include <algorithm>
#include <thread>

namespace playtest {
namespace {

using namespace engine;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kerbside-playtest-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so the pattern is the folder's path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        Fail("cannot make the folder {}", pattern);
    return pattern;
}

} // namespace

// Whether the folder is temporary is settled before `options.data` is filled in.
// `RemoveTemporaryData` relies on that flag to leave a folder given by the user alone.
Playthrough::Playthrough(Options given)
    : options(std::move(given)), dataIsTemporary(options.data.empty()), promotion(std::make_unique<LocalPromotion>()) {
    if (dataIsTemporary)
        options.data = MakeTemporaryFolder();

    previousSink = ReplaceLogSink([this](LogLevel level, std::string_view line) {
        previousSink(level, line);
        if (level == LogLevel::Error) {
            ++errorCount;
            // An excused error still adds to `errorCount`; it is just kept off the unexpected
            // list.
            if (std::ranges::none_of(excusedErrors, [=](const std::string& text) { return Contains(line, text); }))
                unexpectedErrors.emplace_back(line);
        }
    });
}

Playthrough::~Playthrough() {
    // The game goes first, while its log sink and data folder still exist. The sink refers to this
    // object, so it is put back before the members are gone.
    game.reset();
    ReplaceLogSink(previousSink);
    RemoveTemporaryData();
}

void Playthrough::Open() {
    game.reset();
    started = false;

    GameSetup setup{.contentFolders = options.extraContent,
                    .playerFolders = {options.data, options.data, options.data / "cache"},
                    .seed = options.seed,
                    .wallClock = [this] { return WallClock(); },
                    .screenSize = options.size,
                    .hasWindow = options.window,
                    .pacedFrames = options.paced,
                    .hasSound = options.window};
    // The order of the list is the order of search, so the game's own folders are added after the
    // extra ones.
    std::ranges::copy(platform::FindContentFolders(), std::back_inserter(setup.contentFolders));
    game.emplace(setup);
    promotion->Prepare();
    // The choice of ad fills is kept in `adFills` and applied again to each new game.
    if (adFills)
        SetAdFills(*adFills);
}

void Playthrough::Start(std::string_view scene) {
    if (std::exchange(started, true))
        Fail("the game has already started");

    if (scene.empty())
        game->Start();
    else
        Scenes::Load(scene);
    Frame();
    if (Scenes::ActiveName().empty())
        Fail("the scene cannot be loaded; the log says why");
}

void Playthrough::Finish() {
    // The game is gone before the check, so errors logged while it quits count too.
    game.reset();
    CheckErrors();
}

void Playthrough::Kill() {
    // A strict run with unexpected errors throws here and so fails instead of ending with success.
    // `_Exit` runs no destructors, which is why the temporary files are removed by hand first.
    CheckErrors();
    RemoveTemporaryData();
    promotion->RemoveFiles();
    std::_Exit(EXIT_SUCCESS);
}

void Playthrough::Frame() {
    // The counters advance even when the game wants to quit, so `Time` still moves on while the
    // game stands still.
    ++framesSinceClockSet;
    ++framesPlayed;
    if (game->WantsToQuit())
        return;

    if (options.window) {
        std::this_thread::sleep_until(nextFrameDue);
        const auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / options.framesPerSecond;
        // A late frame moves the schedule to now, so lost time is not made up by a burst of quick
        // frames.
        nextFrameDue = std::max(nextFrameDue + frameTime, std::chrono::steady_clock::now());
    }
    game->Frame(FrameTime());
    promotion->Settle();
    for (const std::function<void()>& watcher : watchers)
        watcher();
    if (framesPlayed == options.killAfter) {
        PrintResult(fmt::format("killed after frame {}", framesPlayed));
        PrintResult(AllSettings());
        Kill();
    }
}

int64_t Playthrough::FramesIn(double seconds) const {
    // At 60 frames a second, 0.5 s gives 30 frames, 0.001 s rounds to 0 and is raised to 1, and 0
    // s gives none.
    return seconds > 0 ? std::max<int64_t>(1, std::llround(seconds * options.framesPerSecond)) : 0;
}

void Playthrough::Pass(double seconds) {
    PassUntil([] { return false; }, seconds);
}

bool Playthrough::PassUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more after the last. With 0 seconds it is
    // tested once and no frame is played.
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        Frame();
    }
    return true;
}

void Playthrough::Tap(Vec2 point) {
    Input::PressPointer(finger, point);
    Input::ReleasePointer(finger, point);
    Frame();
}

void Playthrough::Drag(Vec2 from, Vec2 to, int steps) {
    Input::PressPointer(finger, from);
    Frame();
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the pointer moves to 1/4, 2/4, 3/4 and the end, so the release happens
        // where it already is.
        Input::MovePointer(finger, Blend(from, to, static_cast<float>(step) / steps));
        Frame();
    }
    Input::ReleasePointer(finger, to);
    Frame();
}

void Playthrough::TapKey(std::string_view key) {
    Input::PressKey(key);
    Frame();
    Input::ReleaseKey(key);
    Frame();
}

void Playthrough::SetClock(int64_t seconds) {
    options.now = seconds;
    // `WallClock` adds the whole seconds since this point: 90 frames at 60 a second add 1. Without
    // the reset, time already played would be added to the new clock.
    framesSinceClockSet = 0;
}

void Playthrough::Resize(Pixels size) {
    // The size is kept in the options too, so a game made by a later `Open` has it.
    options.size = size;
    game->Resize(size);
    Frame();
}

void Playthrough::SetAdFills(std::set<platform::AdKind> kinds) {
    platform::DesktopAdNetwork::Get().fills = kinds;
    adFills = std::move(kinds);
}

bool Playthrough::ExpectErrors(std::string_view text) {
    return std::erase_if(unexpectedErrors, [=](const std::string& error) { return Contains(error, text); }) > 0;
}

void Playthrough::ExcuseErrors(std::string text) {
    // Errors already logged are cleared first, while the text is still intact; the log sink deals
    // with later ones.
    ExpectErrors(text);
    excusedErrors.push_back(std::move(text));
}

void Playthrough::CheckErrors() const {
    if (options.strict && !unexpectedErrors.empty())
        Fail("the game logged {} errors that the script does not expect; the first: {}", unexpectedErrors.size(),
             unexpectedErrors.front());
}

void Playthrough::RemoveTemporaryData() const {
    // The error code keeps `remove_all` from throwing, as this also runs in the destructor.
    std::error_code ignored;
    if (dataIsTemporary)
        std::filesystem::remove_all(options.data, ignored);
}

} // namespace playtest
