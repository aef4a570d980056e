#pragma once

#include "engine/input/virtual_axis.h"
#include "engine/scene/scene.h"

/// An on-screen control that owns an axis of the main registry for as long as it is shown.
class AxisControl : public engine::Component {
public:
    std::string axisName;

    float Value() const { return axis.Value(); }

protected:
    explicit AxisControl(std::string defaultName) : axisName(std::move(defaultName)) {}

    void OnEnable() override { axis.Register(engine::AxisLayer::Main, axisName); }
    void OnDisable() override { axis.Unregister(); }

    engine::VirtualAxis axis;

    DESCRIBE(AxisControl, Component, axisName, Value)
};
