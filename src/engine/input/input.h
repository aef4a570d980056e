#pragma once

#include "engine/core/maths.h"

#include <span>
#include <string_view>

namespace engine {

/// Something that the mouse or a finger did. Positions are pixels from the lower left of the screen.
struct PointerAction {
    enum class Kind {
        Press,
        Move,
        Release,
        Cancel, // the pointer is gone; what it held is let go without a click
        Wheel,
    };

    Kind kind = Kind::Move;
    /// Input::mouse, or a number above it for each finger.
    int pointer = 0;
    Vec2 position{0};
    float notches = 0; // of the wheel; away from the player is positive
};

/// The screen, keys and pointers as this frame sees them. Keys go by names such as "Up", "Return", "Escape" and "A".
class Input {
public:
    static constexpr int mouse = 0;
    static constexpr std::string_view backKey = "Escape";

    /// In pixels.
    static Vec2 ScreenSize();

    static bool IsHeld(std::string_view key);
    /// True for one frame, for every reader.
    static bool WasPressed(std::string_view key);
    /// True for one frame after the key has been let go.
    static bool WasReleased(std::string_view key);
    /// The text typed since the frame before, in UTF-8.
    static std::string_view TypedText();

    /// True for one frame, also over the user interface.
    static bool WasPointerPressed();
    /// Makes that hold for the rest of this frame, for a key that stands for a finger.
    static void NotePointerPress();
    /// This frame's, oldest first.
    static std::span<const PointerAction> PointerActions();
    /// Fingers on the screen and the mouse's button, held now; keys that stand for fingers are not counted.
    static int PointersHeld();

    /// The pull of gravity along the screen's axes, in g; x is positive when the right edge is lowered.
    static Vec3 Tilt();
    static void SetTilt(Vec3 tilt);

    // For whoever drives the engine. Keys and pointers take effect when the next frame begins.

    static void SetScreenSize(Vec2 pixels);
    /// Pressing a key that is already down does nothing.
    static void PressKey(std::string_view key);
    static void ReleaseKey(std::string_view key);
    static void TypeText(std::string_view text);
    static void PressPointer(int pointer, Vec2 position);
    static void MovePointer(int pointer, Vec2 position);
    static void ReleasePointer(int pointer, Vec2 position);
    static void TurnWheel(Vec2 position, float notches);
    /// Lets go of every key and pointer, as when the window loses the focus.
    static void ReleaseAll();
    static void BeginFrame();
};

} // namespace engine
