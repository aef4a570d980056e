/*
 * Swings towards the second registry's "Horizontal" axis: a value of 0.5 asks for 5 degrees,
 * reached from 0 in a tenth of a second.
 */
#include "driving/vehicle/trailer/tlj_hear.h"

#include "engine/input/virtual_axis.h"

using namespace engine;

void TLJHear::OnFrame() {
    constexpr float fullSwing = 10, degreesPerSecond = 50;

    const float wanted = VirtualAxis::Read(AxisLayer::Second, "Horizontal") * fullSwing;
    nowangel = Approach(nowangel, wanted, degreesPerSecond * Clock::FrameTime());
    Pose().SetLocalAngles({-90, nowangel, 0});
}
