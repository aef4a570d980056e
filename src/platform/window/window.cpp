/*
 * Wraps an SDL window and its OpenGL ES context. Open sets hints before video starts and context
 * attributes before the window is created, because SDL reads them at those points; Close takes
 * down whatever was built. TakeEvents drains SDL's queue into WindowEvents, with mouse and finger
 * positions both converted to drawable pixels from the lower left. Present swaps the buffers and,
 * when paced, sleeps for what is left of the refresh.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <algorithm>
#include <fmt/format.h>

namespace platform {
namespace {

using engine::Pixels;
using engine::Vec2;
using Kind = WindowEvent::Kind;

constexpr Pixels smallestSize{480, 288};
constexpr int minimisedWait = 100; // milliseconds
constexpr int usualRefreshRate = 60;
// Marks a place in fingers that was given up and can be taken by the next new finger.
constexpr int64_t noFinger = -1;

/// SDL falls back on these when it finds no display, and the game would then run unseen.
bool IsBlindDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

int RefreshRate(SDL_Window* window) {
    // The mode starts as zeros and SDL reports an unknown rate as 0, so a failed call and an
    // unknown rate both end at 60, and Present never divides by zero.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

} // namespace

Window::Window(const Options& options) {
    try {
        Open(options);
    } catch (const WindowError&) {
        // The destructor does not run when a constructor throws, so a half-opened window has to be
        // taken down here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const Options& options) {
    // Otherwise SDL would also report touches as mouse events, and one tap would arrive as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Drops the override that an earlier offscreen window may have left, so that the driver test
    // below sees only a choice made from outside, such as by an environment variable.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (options.offscreen) {
        // The override priority is needed to win over an environment variable that names another
        // driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this SDL would turn an interrupt or terminate signal into a quit event instead
        // of letting it end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A blind driver is refused only when SDL fell back on it by itself; one that was named on
    // purpose through the hint is accepted.
    if (!started ||
        (!options.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsBlindDriver(SDL_GetCurrentVideoDriver())))
        throw WindowError("There is no display to open a window on; please start the game from a desktop.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the scene is drawn into a buffer of the painter's own

    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, SDL_WINDOW_OPENGL | flags);
    // A missing window gives a null context, so the one test below covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw WindowError(fmt::format("The game needs OpenGL ES 3, which this computer lacks ({}).", SDL_GetError()));

    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
        SDL_GL_SetSwapInterval(options.paced ? 1 : 0);
        SDL_StopTextInput(); // or an input method would take the letter keys
    }
    paced = options.paced;
}

// Also works on a window that was only partly opened, as null members are skipped. The context
// goes before the window that it was made for.
void Window::Close() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::KeyNamed(const std::string& name) {
    // The way through the key code brings the name into SDL's own spelling, which TranslateKey
    // reports too: "escape" becomes "Escape".
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? "" : SDL_GetKeyName(key);
}

Pixels Window::PixelSize() const {
    Pixels size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::Resize(Pixels size) {
    SDL_SetWindowSize(window, size.x, size.y);
}

std::vector<WindowEvent> Window::TakeEvents() {
    // With a null event SDL waits but leaves the event in the queue, so the loop below still
    // receives it.
    if (IsMinimised())
        SDL_WaitEventTimeout(nullptr, minimisedWait);

    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event, events);
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    if (!paced)
        return;

    // A software renderer often ignores vertical sync, and a menu would then keep every core busy.
    const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    // With a counter of 1,000,000,000 ticks a second and 60 Hz, the next frame is due 16,666,666
    // ticks after the last. If 4,000,000 have passed, 12,666,666 remain, and the delay is 12 ms,
    // rounded down.
    const uint64_t due = lastPresent + ticksPerSecond / RefreshRate(window);
    if (const uint64_t now = SDL_GetPerformanceCounter(); now < due)
        SDL_Delay((due - now) * 1000 / ticksPerSecond);
    // Read after the delay, so the next frame is measured from when this one really ended; a late
    // frame is not made up for by shorter ones.
    lastPresent = SDL_GetPerformanceCounter();
}

void Window::Translate(const SDL_Event& event, std::vector<WindowEvent>& events) {
    switch (event.type) {
    case SDL_QUIT:
        events.push_back({Kind::Close});
        break;
    case SDL_WINDOWEVENT:
        // Only focus is taken from window events; Display asks for the size and the minimised
        // state itself after each batch.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            events.push_back({Kind::FocusGained});
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            events.push_back({Kind::FocusLost});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, events);
        break;
    case SDL_TEXTINPUT:
        events.push_back({Kind::Text, event.text.text});
        break;
    case SDL_MOUSEMOTION:
        events.push_back({.kind = Kind::PointerMove, .position = MouseToPixels(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped. The pointer keeps its default 0, which stands for the mouse.
        if (event.button.button == SDL_BUTTON_LEFT)
            events.push_back({.kind = event.button.state ? Kind::PointerDown : Kind::PointerUp,
                              .position = MouseToPixels(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEWHEEL:
        events.push_back({.kind = Kind::Wheel, .position = {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event.tfinger, events);
        break;
    }
}

void Window::TranslateKey(const SDL_KeyboardEvent& key, std::vector<WindowEvent>& events) {
    if (key.repeat)
        return;
    // Neither the press nor the release of F11 is passed on, so the game does not see that key.
    if (key.keysym.sym != SDLK_F11)
        events.push_back({key.state ? Kind::KeyDown : Kind::KeyUp, SDL_GetKeyName(key.keysym.sym)});
    else if (key.state)
        ToggleFullScreen();
}

void Window::TranslateFinger(const SDL_TouchFingerEvent& finger, std::vector<WindowEvent>& events) {
    const bool lifted = finger.type == SDL_FINGERUP;
    const Kind touching = finger.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerMove;
    events.push_back({.kind = lifted ? Kind::PointerUp : touching,
                      .pointer = PointerOf(finger.fingerId, lifted),
                      .position = ToPixels({finger.x, finger.y})});
}

void Window::ToggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::ToPixels(Vec2 shareFromTopLeft) const {
    // The share counts down from the top while pixels count up from the bottom, hence the flip:
    // (0.25, 0.25) in 1280 by 720 pixels gives (320, 540).
    return Vec2(shareFromTopLeft.x, 1 - shareFromTopLeft.y) * Vec2(PixelSize());
}

Vec2 Window::MouseToPixels(int x, int y) const {
    Pixels size{1};
    SDL_GetWindowSize(window, &size.x, &size.y);
    // SDL gives the mouse in window units, which can be larger than pixels on a dense screen, so
    // it goes through a share of the window. The half aims at the unit's middle: y = 0 in a window
    // 720 units and 1440 pixels high gives 1439.
    return ToPixels((Vec2(x, y) + 0.5f) / Vec2(size));
}

// Gives a finger the same number from touch to lift, and new fingers the lowest free one. If
// fingers 1 and 2 are down and the first lifts, the next to land becomes 1 while the other stays
// 2. Lifting frees the place but still returns its number, so the release matches the press. The
// list grows only when no place is free.
int Window::PointerOf(int64_t finger, bool lifted) {
    auto place = std::ranges::find(fingers, finger);
    if (place == fingers.end())
        place = std::ranges::find(fingers, noFinger);
    if (place == fingers.end())
        place = fingers.insert(place, finger);

    *place = lifted ? noFinger : finger;
    return static_cast<int>(place - fingers.begin()) + 1;
}

} // namespace platform
