#pragma once

#include "driving/vehicle/controls/axis_control.h"

/// Steering by two arrow buttons.
class MobileButtonDirHandle : public AxisControl {
public:
    MobileButtonDirHandle() : AxisControl("Horizontal") {}

    /// Right and left.
    engine::Ref<engine::SceneObject> addButton, subButton;
    float responseSpeed = 3; // of the axis, each second
    float axisValue = 1;
    float returnToCentreSpeed = 3;
    bool isDown = false;

    float nowValue = 0;
    bool isAdd = false, isSub = false;
    /// The button pressed last, which wins while both are held.
    float lastDir = 0;

    float m_Axis() const { return Value(); }

    void OnAddDown(engine::SceneObject* button);
    void OnAddUp(engine::SceneObject* button);
    void OnSubDown(engine::SceneObject* button);
    void OnSubUp(engine::SceneObject* button);

private:
    void OnCreate() override;
    void OnFrame() override;

    DESCRIBE(MobileButtonDirHandle, AxisControl, addButton, subButton, responseSpeed, axisValue, returnToCentreSpeed,
             isDown, nowValue, isAdd, isSub, lastDir, OnAddDown, OnAddUp, OnSubDown, OnSubUp, m_Axis)
};
