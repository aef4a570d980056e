#pragma once

#include "engine/tween/tween.h"

// Tweens whose target is a transform. What is not called local is in the world.
namespace engine {

class Transform;

/// How the angles of a turn are meant: as an end reached the short way, as an end reached through every degree in
/// between, or as an amount to turn about the world's axes or about the object's own.
enum class TurnKind { Shortest, Full, AddInWorld, AddLocally };
BOOST_DESCRIBE_ENUM(TurnKind, Shortest, Full, AddInWorld, AddLocally)

/// How a shake tween jolts a transform's local position about where it rests.
struct Shake {
    float strength = 1; // metres, at first
    int jolts = 10;     // a second
    float scatter = 90; // degrees by which a jolt may stray from the opposite of the one before
    bool wholeUnits = false;
};

Tween TweenPosition(Transform& pose, Vec3 end, float seconds);
Tween TweenLocalPosition(Transform& pose, Vec3 end, float seconds);
/// Only the y of the position.
Tween TweenHeight(Transform& pose, float end, float seconds);
Tween TweenScale(Transform& pose, Vec3 end, float seconds);
Tween TweenAngles(Transform& pose, Vec3 degrees, float seconds, TurnKind kind = TurnKind::Shortest);
Tween TweenLocalAngles(Transform& pose, Vec3 degrees, float seconds, TurnKind kind = TurnKind::Shortest);
/// Jolts the local position about, less and less, and leaves it where it was.
Tween TweenShake(Transform& pose, const Shake& shake, float seconds);

} // namespace engine
