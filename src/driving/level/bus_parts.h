#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// How zones and collisions know the player's bus, and the traffic.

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

inline bool IsTrafficCar(const engine::Collider& collider) {
    return collider.Object().Layer() == engine::Layers::Named("NpcCar");
}
