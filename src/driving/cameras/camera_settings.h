#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

/// A list of view names for a designer's own use.
class CameraSpcData : public engine::Component {
public:
    std::vector<std::string> list;

    DESCRIBE(CameraSpcData, Component, list)
};

/// On a showroom bus: glides the main camera to where that bus looks best.
class ShowCarCameraInfo : public engine::Component {
public:
    engine::Vec3 targetPosition{0}; // local to the camera's parent

    /// For authoring: takes where the main camera is now.
    void ReadTargetCamera();

private:
    void OnEnable() override;

    DESCRIBE(ShowCarCameraInfo, Component, targetPosition, ReadTargetCamera)
};

/// Tells the camera on its object how far to draw each layer.
class CameraCullByDistanceWithLayer : public engine::Component {
public:
    std::vector<std::string> layerName = std::vector<std::string>(engine::Layers::capacity);
    std::vector<float> cullDistance = std::vector<float>(engine::Layers::capacity);

    void ApplyConfugration();
    /// For authoring: the first sets every distance to the camera's far clip, the second those that are not set.
    void DefaultData();
    void FreashData();

private:
    void OnFirstFrame() override { ApplyConfugration(); }

    DESCRIBE(CameraCullByDistanceWithLayer, Component, layerName, cullDistance, ApplyConfugration, DefaultData,
             FreashData)
};

/// Makes a camera look flat on at a sheet of the given size, whose lower left corner is the world's origin.
class OrthoCameraSetter : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;       // none is the one on its own object
    engine::Ref<engine::Transform> transform; // none is its own
    int targetWidth = 1024;
    int targetHeight = 768;

    static engine::Vec2 screenSize() { return *sheetSize; }

private:
    void OnFirstFrame() override;

    static inline engine::PerRun<engine::Vec2> sheetSize;

    DESCRIBE(OrthoCameraSetter, Component, camera, transform, targetWidth, targetHeight, screenSize)
};
