#pragma once

#include "driving/cameras/smooth_follow_data.h"

class SmoothFollow;

/// A bus's own version of one of the follow camera's views, such as the view from its driver's seat.
class OverrideKavoCamera : public engine::Component {
public:
    std::string cameraName;
    CameraPreset cameraData; // its name says which view it replaces

    void OverrideTargetData(SmoothFollow* rig);
    /// For authoring: takes the view that the scene's follow camera shows now.
    void ReadNowCameraData();

    DESCRIBE(OverrideKavoCamera, Component, cameraName, cameraData, ReadNowCameraData, OverrideTargetData)
};
