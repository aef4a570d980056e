#pragma once

#include "engine/render/image.h"

#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace platform {

/// There is no display or no OpenGL ES 3. The message is one sentence for the player.
struct WindowError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Something that the player did to the window.
struct WindowEvent {
    enum class Kind { KeyDown, KeyUp, Text, PointerDown, PointerMove, PointerUp, Wheel, FocusGained, FocusLost, Close };

    Kind kind = Kind::Close;
    std::string key;          // "Up", "Escape", "A"; a held key is not repeated; or the typed text
    int pointer = 0;          // 0 is the mouse with its left button; fingers count from 1
    engine::Vec2 position{0}; // pixels from the lower left; of the wheel, its notches
};

/// The game's window, with the OpenGL ES 3 context that draws into it. It can be resized, and F11 fills the screen.
class Window {
public:
    struct Options {
        std::string title;
        engine::Pixels size{1280, 720};
        bool offscreen = false; // for pictures: shows nothing and needs no display
        /// Presenting waits out the rest of the screen's refresh; a benchmark that times the frame's own work does not.
        bool paced = true;
    };

    /// Throws WindowError.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The name under which events report a key, from its name in any letter case; empty for no key.
    static std::string KeyNamed(const std::string& name);

    /// On a dense screen this is more than the size that was asked for.
    engine::Pixels PixelSize() const;
    bool IsMinimised() const;
    /// Not for an offscreen window.
    void Resize(engine::Pixels size);

    /// What has happened since the last call. While the window is minimised this sleeps a little for the next event.
    std::vector<WindowEvent> TakeEvents();
    /// Shows the frame at the screen's next refresh.
    void Present();

private:
    void Open(const Options& options);
    void Close();
    void Translate(const SDL_Event& event, std::vector<WindowEvent>& events);
    /// F11 switches full screen; a held key's repeats are dropped.
    void TranslateKey(const SDL_KeyboardEvent& key, std::vector<WindowEvent>& events);
    void TranslateFinger(const SDL_TouchFingerEvent& finger, std::vector<WindowEvent>& events);
    void ToggleFullScreen();
    engine::Vec2 ToPixels(engine::Vec2 shareFromTopLeft) const;
    engine::Vec2 MouseToPixels(int x, int y) const;
    int PointerOf(int64_t finger, bool lifted);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::vector<int64_t> fingers; // by pointer, less one
    uint64_t lastPresent = 0;     // ticks of the performance counter
    bool paced = true;
};

} // namespace platform
