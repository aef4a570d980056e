#pragma once

#include "driving/vehicle/drivetrain.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

/// Drives a bus by the axes "Horizontal", "Vertical" and "Jump" of the main virtual-input registry.
class VehicleController : public engine::Component {
public:
    static constexpr float kmhPerMetreASecond = 3.6f;

    /// Steered, and driven.
    std::vector<engine::Ref<engine::WheelCollider>> frontWheels;
    std::vector<engine::Ref<engine::WheelCollider>> rearWheels;
    Drivetrain drivetrain;
    float maxSpeed = 60;   // km/h
    float steerAngle = 45; // degrees, of the inner wheel at full lock
    float braking = 5.5f;  // metres a second squared
    /// From the lightest to the heaviest; a collision slower than the minimum, in metres a second, makes none.
    std::vector<engine::Asset<engine::AudioClip>> crashClips;
    float minimumCollisionForce = 2.5f;

    /// While off, the player's input is ignored and the brakes are on.
    bool canControl = true;
    /// km/h, never negative; measured anew at each physics step.
    float speed = 0;
    bool engineRunning = true;
    float engineRpm = 0;

    void ToggleEngine() { engineRunning = !engineRunning; }
    /// The passengers on board, if there are any, scream.
    void AddPersonScream();

    /// Of the circle that the middle of the rear axle describes at full lock. It widens with speed.
    float TurnRadius(float metresASecond) const;
    /// How far the front wheels are turned, from -1 at full left lock to 1.
    float Steering() const { return steering; }

    /// A positional source on a new child of the owner's audio holder, which falls silent while the game is frozen.
    static engine::AudioSource& MakeAudioSource(engine::SceneObject& owner, std::string name, float minDistance,
                                                float maxDistance, float volume, engine::Asset<engine::AudioClip> clip,
                                                bool loop, bool playAtOnce, bool destroyWhenFinished);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnCollision(const engine::Collision& collision) override;

    void Steer(float wanted, float rolling);
    void Drive(float wanted, float rolling);
    void Brake(float wanted, float rolling);

    engine::Ref<engine::RigidBody> body;
    float wheelbase = 0, halfTrack = 0;
    // The controls as the machine has followed them.
    float steering = 0, throttle = 0, brake = 0;

    DESCRIBE(VehicleController, Component, frontWheels, rearWheels, drivetrain, maxSpeed, steerAngle, braking,
             crashClips, minimumCollisionForce, canControl, speed, engineRunning, engineRpm, ToggleEngine,
             AddPersonScream)
};
