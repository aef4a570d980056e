#pragma once

#include "driving/vehicle/controls/axis_control.h"

/// Steering by tilting the device.
class AccelerometerAxis : public AxisControl {
public:
    AccelerometerAxis() : AxisControl("Horizontal") {}

    float gyroTiltMultiplier = 2;
    /// A picture that leans with the device, to show how far it is tilted; optional.
    engine::Ref<engine::Transform> picture;

    float valueAxis() const { return Value(); }

private:
    void OnFrame() override;

    DESCRIBE(AccelerometerAxis, AxisControl, gyroTiltMultiplier, picture, valueAxis)
};
