#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

/// Drives a bus by the axes "Horizontal", "Vertical" and "Jump" of the main virtual-input registry.
class VehicleController : public engine::Component {
public:
    /// While off, the player's input is ignored and the brakes are on.
    bool canControl = true;
    float maxSpeed = 60;   // km/h
    float steerAngle = 45; // degrees at full lock
    /// km/h, never negative; measured anew at each physics step.
    float speed = 0;
    bool engineRunning = true;
    float engineRpm = 0;

    void ToggleEngine();
    /// The passengers on board, if there are any, scream.
    void AddPersonScream();

    /// A positional source on a new child of the owner's audio holder, which falls silent while the game is frozen.
    static engine::AudioSource& MakeAudioSource(engine::SceneObject& owner, std::string name, float minDistance,
                                                float maxDistance, float volume, engine::Asset<engine::AudioClip> clip,
                                                bool loop, bool playAtOnce, bool destroyWhenFinished);

    DESCRIBE(VehicleController, Component, canControl, maxSpeed, steerAngle, speed, engineRunning, engineRpm)
};
