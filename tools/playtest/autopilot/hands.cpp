/*
 * Turns a wanted lock, direction and speed into keys that are held or let go. Each call compares
 * the present state with the wanted one and sets the keys afresh, so in-between values need a call
 * every frame. A key stays as it was last set until another call or the destructor changes it.
 */
#include "playtest/autopilot/hands.h"

#include "driving/vehicle/cab/car_machine_ctrl.h"
#include "engine/input/input.h"
#include "playtest/autopilot/rig.h"

namespace autopilot {
namespace {

using namespace engine;

constexpr std::string_view left = "Left", right = "Right", throttle = "Up", brake = "Down", gear = "R";

/// Metres a second.
constexpr float brakingExcess = 0.25f, standstill = 0.15f;
constexpr int gearChangeFrames = 6;

void Hold(std::string_view key, bool down) {
    if (down)
        Input::PressKey(key);
    else
        Input::ReleaseKey(key);
}

} // namespace

Hands::~Hands() {
    for (const std::string_view key : {left, right, throttle, brake, gear})
        Input::ReleaseKey(key);
}

void Hands::Steer(float lock) {
    // Every layout centres itself, so a key is only ever needed to turn further out.
    const float now = VirtualAxis::Read(AxisLayer::Main, "Horizontal");
    // At 60 frames a second this is 0.05, so a lock within 0.025 of the centre presses neither key
    // and the wheel does not flutter.
    const float oneFrame = 3 * Clock::UnscaledFrameTime();
    Hold(right, lock > std::max(now, oneFrame / 2));
    Hold(left, lock < std::min(now, -oneFrame / 2));
}

void Hands::Drive(const Rig& rig, int direction, float speed) {
    const Ref<TruckUi> panel = rig.Vehicle().Get<CarMachineCtrl>()->ui;
    const bool isInGear = panel && panel->carRunDir->AxisMultiplier() == direction;
    // The gear key is down for one frame, then rests while the count runs out, so a change can
    // show before it is tried again.
    gearWait = std::max(gearWait - 1, 0);
    const bool shifts = !isInGear && gearWait == 0 && std::abs(rig.Speed()) < standstill;
    Hold(gear, shifts);
    if (shifts)
        gearWait = gearChangeFrames;

    const float now = rig.Speed() * direction;
    Hold(throttle, isInGear && speed > 0 && now < speed);
    // Between the wanted speed and 0.25 above it neither pedal is held. In the wrong gear it
    // brakes, since shifting needs a standstill.
    Hold(brake, !isInGear || speed <= 0 || now > speed + brakingExcess);
}

void Hands::Stop() {
    Hold(gear, false);
    Hold(throttle, false);
    Hold(brake, true);
}

} // namespace autopilot
