#pragma once

#include "driving/vehicle/vehicle_controller.h"

/// What a bus sounds like on the move: its diesel, its gear changes and its tyres.
class DrivingSounds : public engine::Component {
public:
    engine::Asset<engine::AudioClip> idle, underLoad, starting, stopping, gearChange, road, skid;
    /// The revolutions at which the two engine loops were recorded.
    float idleRpm = 700, underLoadRpm = 1400;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::AudioSource& Sound(const engine::Asset<engine::AudioClip>& clip, float volume, bool loop);
    void FollowEngine();
    void FollowTyres();

    engine::Ref<VehicleController> vehicle;
    engine::Ref<engine::AudioSource> idleLoop, loadLoop, roadLoop, skidLoop;
    float effort = 0; // the engine's load, smoothed
    bool wasRunning = true;
    int lastGear = 1;

    DESCRIBE(DrivingSounds, Component, idle, underLoad, starting, stopping, gearChange, road, skid, idleRpm,
             underLoadRpm)
};
