#pragma once

namespace engine {
class Engine;
}

namespace platform {

class Display;

/// Runs and shows frames in real time until the game is asked to quit. While the window is minimised it sleeps.
void RunMainLoop(engine::Engine& engine, Display& display);

} // namespace platform
