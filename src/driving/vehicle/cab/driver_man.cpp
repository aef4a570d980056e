/*
 * Picks one of three driving animations from the sign of the steering axis and cross-fades to it.
 */
#include "driving/vehicle/cab/driver_man.h"

#include "engine/input/virtual_axis.h"

using namespace engine;

void DriverMan::OnFrame() {
    constexpr float fadeTime = 0.1f; // seconds

    oldAxis = VirtualAxis::Read(AxisLayer::Second, "Horizontal");
    const std::string_view state = oldAxis > 0 ? "DriveTurnRight" : oldAxis < 0 ? "DriveTurnLeft" : "IdleDrive";
    // Without this test the fade would be requested again every frame.
    if (!animator->IsIn(state))
        animator->CrossFade(state, fadeTime);
}
