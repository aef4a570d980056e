#pragma once

#include "app/game.h"
#include "engine/core/log.h"
#include "platform/ads/ad_network.h"

#include <chrono>
#include <set>

namespace playtest {

/// How the scripted player sets up the game, as its command line gives it.
struct Options {
    /// Empty for a temporary folder.
    std::filesystem::path data;
    /// Searched before the game's own content.
    std::vector<std::filesystem::path> extraContent;
    uint64_t seed = 1;
    int64_t now = 0; // seconds of engine::LocalTime
    int framesPerSecond = 60;
    engine::Pixels size{1280, 720};
    bool window = false;
    /// With a window: its frames keep to the screen's refresh, as the game's do.
    bool paced = true;
    /// An error in the game's log that the script does not expect is a failure.
    bool strict = false;
    /// After so many frames the process ends as a crash would, once it has printed the stored settings.
    std::optional<int64_t> killAfter;
};

/// The game as a script has it: run frame by frame on a simulated clock, with its errors counted.
class LocalPromotion;

class Playthrough {
public:
    /// The pointer that taps, presses and drags.
    static constexpr int finger = 1;

    explicit Playthrough(Options options);
    ~Playthrough();

    Game& Current() { return *game; }
    bool HasStarted() const { return started; }
    bool HasWindow() const { return options.window; }
    /// The promotion server of this process, which every game made here talks to.
    LocalPromotion& Promotion() { return *promotion; }
    double FrameTime() const { return 1.0 / options.framesPerSecond; }
    /// Simulated seconds since the first game was made, over restarts too.
    double Time() const { return static_cast<double>(framesPlayed) * FrameTime(); }
    int64_t FramesPlayed() const { return framesPlayed; }
    uint64_t Seed() const { return options.seed; }
    engine::Pixels ScreenSize() const { return options.size; }
    /// Seconds of engine::LocalTime.
    int64_t WallClock() const { return options.now + framesSinceClockSet / options.framesPerSecond; }

    /// Makes the game, which has not started yet. One that is running quits first.
    void Open();
    /// In the splash when the name is empty.
    void Start(std::string_view scene);
    /// Quits in the normal way.
    void Finish();
    [[noreturn]] void Kill();

    /// The game stands still once it has asked to quit.
    void Frame();
    /// At least one frame, unless that is no time at all.
    void Pass(double seconds);
    /// False when the time ran out first.
    bool PassUntil(const std::function<bool()>& condition, double seconds);
    /// Down and up within one frame.
    void Tap(engine::Vec2 point);
    /// Presses, moves in so many frames, and lets go.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps);
    /// Down for a frame, then up for one.
    void TapKey(std::string_view key);
    /// Called after every frame from now on, to note what the screen shows.
    void Watch(std::function<void()> watcher) { watchers.push_back(std::move(watcher)); }

    void SetClock(int64_t seconds);
    void Resize(engine::Pixels size);
    void SetAdFills(std::set<platform::AdKind> kinds);

    int ErrorCount() const { return errorCount; }
    /// Marks the errors so far that hold the text as expected. False when there are none.
    bool ExpectErrors(std::string_view text);
    /// Marks every error that holds the text as expected, those so far and those to come.
    void ExcuseErrors(std::string text);

private:
    int64_t FramesIn(double seconds) const;
    void CheckErrors() const;
    void RemoveTemporaryData() const;

    Options options;
    bool dataIsTemporary = false;
    std::optional<std::set<platform::AdKind>> adFills;
    int64_t framesSinceClockSet = 0;
    int64_t framesPlayed = 0;
    std::chrono::steady_clock::time_point nextFrameDue;
    engine::LogSink previousSink;
    int errorCount = 0;
    std::vector<std::string> unexpectedErrors;
    std::vector<std::string> excusedErrors;
    bool started = false;
    std::vector<std::function<void()>> watchers;
    std::unique_ptr<LocalPromotion> promotion;
    std::optional<Game> game;
};

} // namespace playtest
