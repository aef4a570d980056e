#pragma once

#include "engine/scene/scene.h"

/// The garage's camera, which circles the bus slowly by itself and follows the player's drags.
class CameraTouchCtrl : public engine::Component {
public:
    float speed = 0.5f;
    engine::Vec3 angle{0};    // where it is heading
    engine::Vec3 nowAngle{0}; // where it is
    engine::Vec3 oldAngle{0}; // where it began
    float scale = 0;

    void ResetCamera();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(CameraTouchCtrl, Component, speed, angle, nowAngle, oldAngle, scale, ResetCamera)
};
