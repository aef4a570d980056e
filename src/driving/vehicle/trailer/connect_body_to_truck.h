#pragma once

#include "engine/scene/scene.h"

/// Hitches a trailer to the bus that has parked in this bay.
class ConnectBodyToTruck : public engine::Component {
public:
    /// Has a BallJoint and a RigidBody, and its origin at the hitch.
    engine::Ref<engine::SceneObject> body;

    /// The vehicle is the bus or any part of it.
    void ParkOK(engine::SceneObject& vehicle);

    DESCRIBE(ConnectBodyToTruck, Component, body, ParkOK)
};
