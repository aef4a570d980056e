/*
 * Connects the window with the engine. TakeInput passes window events on to Input and Hooks;
 * ShowFrame, Picture and CameraPicture first gather the UI into a shared drawing, which the
 * painter then draws together with the scene.
 */
#include "platform/window/display.h"

#include "engine/input/input.h"
#include "engine/scene/running/hooks.h"
#include "engine/ui/ui.h"
#include "platform/os/os_services.h"

namespace platform {

using namespace engine;

// The window is declared before the painter and so is built first and destroyed last: the OpenGL
// context exists for the painter's whole life.
Display::Display(const Window::Options& options) : window(options) {
    Input::SetScreenSize(window.PixelSize());
}

void Display::TakeInput() {
    for (const WindowEvent& event : window.TakeEvents())
        Deliver(event);

    // The hook is called only when the state changes, once for minimising and once for coming
    // back.
    if (minimised != window.IsMinimised()) {
        minimised = !minimised;
        Hooks::AppPause(minimised);
    }
    if (!minimised)
        Input::SetScreenSize(window.PixelSize());
}

void Display::Deliver(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    switch (event.kind) {
    case KeyDown:
        return Input::PressKey(event.key);
    case KeyUp:
        return Input::ReleaseKey(event.key);
    case Text:
        return Input::TypeText(event.key);
    case PointerDown:
        return Input::PressPointer(event.pointer, event.position);
    case PointerMove:
        // A wheel event carries its notches in the position field, so the place of the mouse has
        // to be remembered from its last move. Fingers must not change it.
        if (event.pointer == Input::mouse)
            mousePosition = event.position;
        return Input::MovePointer(event.pointer, event.position);
    case PointerUp:
        return Input::ReleasePointer(event.pointer, event.position);
    case Wheel:
        return Input::TurnWheel(mousePosition, event.position.y);
    case FocusGained:
        return Hooks::Focus(true);
    case FocusLost:
        // Everything held is let go before the hook runs, so a key released over another window
        // does not stay pressed in the game.
        Input::ReleaseAll();
        return Hooks::Focus(false);
    case Close:
        return Os().Quit();
    }
}

void Display::Resize(Pixels size) {
    window.Resize(size);
}

void Display::ShowFrame() {
    Draw();
    window.Present();
}

Image Display::Picture() {
    Draw();
    return painter.ReadFrame();
}

Image Display::CameraPicture(std::span<Camera* const> cameras, Pixels size) {
    Ui::Draw(ui);
    return painter.DrawCameras(cameras, size, ui);
}

void Display::Draw() {
    Ui::Draw(ui);
    painter.DrawFrame(window.PixelSize(), ui);
}

} // namespace platform
