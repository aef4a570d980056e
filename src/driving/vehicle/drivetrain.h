#pragma once

#include "engine/scene/scene.h"

/// A diesel with an automatic gearbox. Its gears are spread over the bus's top speed, so a faster bus stays longer in
/// the strong low gears and gathers speed sooner.
class Drivetrain {
public:
    float pull = 2.3f;       // metres a second squared, in first gear
    float reverseSpeed = 16; // km/h
    float idleRpm = 700;
    float topRpm = 2700;
    float shiftTime = 0.25f; // seconds with the clutch open
    /// The speed at which each gear runs out, as a share of the top speed.
    std::vector<float> gears{0.2f, 0.36f, 0.55f, 0.77f, 1};

    /// One physics step; speeds are km/h. Gives the acceleration, in metres a second squared, that reaches the wheels.
    float Step(float throttle, bool reversing, float speed, float topSpeed);
    void StepStopped();

    float Rpm() const { return rpm; }
    /// From 1.
    int Gear() const { return gear + 1; }
    /// How hard the engine works, from 0 to 1.
    float Load() const { return load; }

private:
    void ChooseGear(float speedShare);

    int gear = 0;
    float shiftLeft = 0;
    float rpm = 0;
    float load = 0;

    DESCRIBE_RECORD(Drivetrain, pull, reverseSpeed, idleRpm, topRpm, shiftTime, gears)
};
