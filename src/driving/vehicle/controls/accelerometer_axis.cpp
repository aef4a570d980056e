/*
 * Feeds the device's sideways tilt to the steering axis and leans the optional picture against it.
 */
#include "driving/vehicle/controls/accelerometer_axis.h"

#include "engine/input/input.h"

using namespace engine;

void AccelerometerAxis::OnFrame() {
    const float tilt = Input::Tilt().x;
    axis.Set(tilt * gyroTiltMultiplier);
    if (picture)
        picture->SetLocalAngles({0, 0, -glm::degrees(tilt)});
}
