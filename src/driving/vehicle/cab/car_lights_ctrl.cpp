/*
 * Polls the second input layer each frame and lets the lamps mirror its axes, while the beeper is
 * a repeating invocation that starts and stops only when the reversing state changes.
 */
#include "driving/vehicle/cab/car_lights_ctrl.h"

#include "engine/audio/sounds.h"
#include "engine/input/virtual_axis.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace {

constexpr float beepingSpeed = 2;                 // metres a second, backwards
constexpr float firstBeep = 0.1f, beepPeriod = 1; // seconds

} // namespace

void CarLightsCtrl::OnFrame() {
    const float steering = VirtualAxis::Read(AxisLayer::Second, "Horizontal");
    const float throttle = VirtualAxis::Read(AxisLayer::Second, "Vertical");
    // Steering alone lights nothing; the throttle must be off zero too.
    SetLightsOn(rightLight, steering > 0 && throttle != 0);
    SetLightsOn(leftLight, steering < 0 && throttle != 0);
    SetLightsOn(breakLight, VirtualAxis::Read(AxisLayer::Second, "Jump") != 0);
    // Reverse throttle at -2.5 m/s beeps, but at -1.5 m/s, or rolling back without throttle, it
    // stays silent.
    SetBeeping(throttle < 0 && Ref(Object().FindAbove<RigidBody>())->LocalVelocity().z < -beepingSpeed);
}

void CarLightsCtrl::SetBeeping(bool beeping) {
    // Stores the new state and compares the old one; without this, every frame in reverse would
    // schedule the beep again.
    if (std::exchange(isBackPlaying, beeping) == beeping)
        return;
    if (beeping)
        InvokeEvery(firstBeep, beepPeriod, &CarLightsCtrl::PlayBackSound);
    else
        CancelInvocation(&CarLightsCtrl::PlayBackSound);
}

void CarLightsCtrl::SetLightsOn(const Lamps& lamps, bool on) {
    for (Ref<SceneObject> lamp : lamps)
        lamp->SetActive(on);
}

void CarLightsCtrl::PlayBackSound() {
    Sounds::PlayAt("CarBackSound", Pose());
}
