/*
 * A press writes 1 or -1 to the named axis, by the gear toggle as it stands at that moment, and a
 * release writes 0.
 */
#include "driving/vehicle/controls/throttle_ctrl1.h"

#include "engine/input/virtual_axis.h"

using namespace engine;

void ThrottleCtrl1::OnThrottleDown() {
    VirtualAxis::Write(AxisLayer::Second, Name, gears->IsOn() ? 1 : -1);
}

void ThrottleCtrl1::OnThrottleUp() {
    VirtualAxis::Write(AxisLayer::Second, Name, 0);
}
