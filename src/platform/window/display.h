#pragma once

#include "engine/render/painter.h"
#include "platform/window/window.h"

namespace platform {

/// A window that the running engine draws into and takes its input from.
class Display {
public:
    /// Throws WindowError.
    explicit Display(const Window::Options& options);

    /// Hands the engine what the player has done to the window. Closing it asks the game to quit.
    void TakeInput();
    /// The game stands still meanwhile.
    bool IsMinimised() const { return minimised; }
    void Resize(engine::Pixels size);

    void ShowFrame();
    /// Returns when the frame shown last has really been drawn, for timing it.
    void FinishDrawing() const { painter.Finish(); }
    /// Draws the frame without showing it.
    engine::Image Picture();
    /// What the cameras see, drawn now into a picture of that size.
    engine::Image CameraPicture(std::span<engine::Camera* const> cameras, engine::Pixels size);

private:
    void Deliver(const WindowEvent& event);
    void Draw();

    Window window;
    engine::Painter painter;
    engine::UiDrawing ui;
    engine::Vec2 mousePosition{0};
    bool minimised = false;
};

} // namespace platform
