/*
 * Four loops start silent on the first frame and keep playing; each frame sets their volumes, and
 * the pitch of the two engine loops, from the state of the VehicleController beside it. Starting,
 * stopping and changing up are one-shot sounds, found by comparing the state with that of the
 * frame before.
 */
#include "driving/vehicle/driving_sounds.h"

using namespace engine;

namespace {

constexpr float engineVolume = 0.7f;
constexpr float gearChangeVolume = 0.4f;
constexpr float roadVolume = 0.5f;
constexpr float loudestRoadSpeed = 70; // km/h
/// Metres a second of sliding.
constexpr float quietestSkid = 1, loudestSkid = 5;
// A full swing takes a quarter of a second, which softens the drop in load while the clutch is
// open.
constexpr float effortPerSecond = 4;
constexpr float lowestPitch = 0.3f;

} // namespace

void DrivingSounds::OnFirstFrame() {
    vehicle = Get<VehicleController>();
    idleLoop = &Sound(idle, 0, true);
    loadLoop = &Sound(underLoad, 0, true);
    roadLoop = &Sound(road, 0, true);
    skidLoop = &Sound(skid, 0, true);
}

AudioSource& DrivingSounds::Sound(const Asset<AudioClip>& clip, float volume, bool loop) {
    // One-shots remove themselves when done; loops stay, since their references are kept.
    return VehicleController::MakeAudioSource(Object(), clip->path, 20, 100, volume, clip, loop, true, !loop);
}

void DrivingSounds::OnFrame() {
    FollowEngine();
    FollowTyres();
}

void DrivingSounds::FollowEngine() {
    const Drivetrain& drivetrain = vehicle->drivetrain;
    // After the exchange wasRunning already holds the new state, so true means that the engine has
    // just started.
    if (std::exchange(wasRunning, vehicle->engineRunning) != vehicle->engineRunning)
        Sound(wasRunning ? starting : stopping, engineVolume, false);
    if (std::exchange(lastGear, drivetrain.Gear()) < drivetrain.Gear())
        Sound(gearChange, gearChangeVolume, false);

    const float rpm = vehicle->engineRpm;
    // The engine fades in from half its idling speed: at 525 rpm, half way from 350 to 700, alive
    // is 0.35.
    const float alive = ShareBetween(idleRpm / 2, idleRpm, rpm) * engineVolume;
    const float revved = ShareBetween(idleRpm, underLoadRpm, rpm);
    effort = Approach(effort, drivetrain.Load(), effortPerSecond * Clock::FrameTime());
    idleLoop->pitch = std::max(rpm / idleRpm, lowestPitch);
    // The loops cross-fade between their recorded revolutions. At 1050 rpm revved is 0.5, with the
    // idle loop pitched at 1.5 and the other at 0.75.
    idleLoop->volume = alive * (1 - revved);
    loadLoop->pitch = std::max(rpm / underLoadRpm, lowestPitch);
    loadLoop->volume = alive * revved * Blend(0.5f, 1.0f, effort);
}

void DrivingSounds::FollowTyres() {
    // The first rear wheel speaks for all the tyres, so the list must not be empty.
    const WheelCollider& wheel = *vehicle->rearWheels.front();
    roadLoop->volume = wheel.IsOnGround() ? roadVolume * Saturate(vehicle->speed / loudestRoadSpeed) : 0;
    skidLoop->volume = ShareBetween(quietestSkid, loudestSkid, wheel.Skid());
}
