#pragma once

#include "driving/cameras/smooth_follow.h"

/// Changes to the rear view while the bus reverses, and back once it drives off.
class SmoothFollowCarBack : public engine::Component {
public:
    engine::Ref<SmoothFollow> smoothFollowCamera;
    std::string cameraName = "CarBack";
    std::vector<std::string> useCameraList; // the views from which the rear view may be entered
    engine::Ref<engine::Transform> target;
    std::string lastname; // the last view that was not the rear view

    void Init();
    void OnCameraChange(engine::Ref<engine::Transform> newTarget, const CameraPreset& preset);
    bool IsCanUse() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void FollowDirectionOfTravel();

    DESCRIBE(SmoothFollowCarBack, Component, smoothFollowCamera, cameraName, useCameraList, target, lastname, Init,
             IsCanUse)
};

/// Swings the rear view to the side while the bus is in a parking zone.
class CarBackCameraDeal : public engine::Component {
public:
    bool useAngel = false;
    engine::Ref<SmoothFollow> followcamera;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(CarBackCameraDeal, Component, useAngel, followcamera)
};
