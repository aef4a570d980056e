#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "platform/os/folders.h"

#include <memory>
#include <optional>

namespace platform {
class Display;
}

/// All that a game takes from outside.
struct GameSetup {
    /// The installed game as the user starts it: their files, their clock, a window and sound.
    static GameSetup ForPlayer();

    std::vector<std::filesystem::path> contentFolders;
    platform::PlayerFolders playerFolders;
    uint64_t seed = 1;
    /// Gives the seconds of engine::LocalTime.
    std::function<int64_t()> wallClock = [] { return 0; };
    engine::Pixels screenSize{1280, 720};
    /// Without a window nothing is drawn but pictures, and no display is needed.
    bool hasWindow = false;
    /// The window's frames keep to the screen's refresh.
    bool pacedFrames = true;
    bool hasSound = false;
    /// Whether addresses really open, and the screen saver is really held off.
    bool reachesDesktop = false;
};

/// One run of Kerbside, from its making to the quit at its destruction. There is one at a time.
class Game {
public:
    /// Throws platform::WindowError.
    explicit Game(const GameSetup& setup);
    ~Game();

    /// The splash comes in with the next frame.
    void Start();
    /// Runs in the window, in real time, until the player quits.
    void Play();

    // For running it step by step instead.

    /// Lets so many real seconds pass. A window takes its input first and shows the frame afterwards.
    void Frame(double seconds);
    /// With a window, returns when its last frame has really been drawn, for timing it.
    void FinishDrawing() const;
    bool WantsToQuit() const;
    void Resize(engine::Pixels size);
    /// Throws platform::WindowError.
    engine::Image Picture();

private:
    /// Without a window, the unseen one.
    platform::Display& ShownDisplay();
    /// For the engine's screenshots, which go on without a picture when nothing can draw.
    static std::optional<engine::Image> Capture(const std::function<engine::Image()>& draw);

    const bool hasWindow;
    engine::Engine engine;
    /// Without a window, an unseen one that is made for the first picture.
    std::unique_ptr<platform::Display> display;
};
