#pragma once

#include "engine/physics/collider.h"

// How the zones of a level know the player's bus.

/// The trigger box that stands for the bus's outline.
inline bool IsDetectionBox(const engine::Collider& collider) {
    return collider.Object().name == "ParkCube";
}

inline bool IsBusBody(const engine::Collider& collider) {
    return collider.Object().tag == "Player";
}

/// The wide trigger around the bus inside which traffic lives.
inline bool IsTrafficZone(const engine::Collider& collider) {
    return collider.Object().name == "CarMainTrigger";
}
