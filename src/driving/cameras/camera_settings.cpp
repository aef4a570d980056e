/*
 * Sets cameras up for particular uses: a glide to a stored local position on enabling, draw
 * distances for each layer, and a flat view fitted to a sheet.
 */
#include "driving/cameras/camera_settings.h"

#include "engine/tween/pose_tweens.h"

using namespace engine;

void ShowCarCameraInfo::ReadTargetCamera() {
    if (const Camera* camera = Camera::Main())
        targetPosition = camera->Pose().LocalPosition();
}

void ShowCarCameraInfo::OnEnable() {
    constexpr float glideTime = 0.5f; // seconds

    if (const Camera* camera = Camera::Main())
        TweenLocalPosition(camera->Pose(), targetPosition, glideTime);
}

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    Ref(Get<Camera>())->layerCullDistances = cullDistance;
}

void CameraCullByDistanceWithLayer::DefaultData() {
    cullDistance.clear();
    FreashData();
}

// Resizing adds zeros, which the loop then fills. DefaultData clears the list first, so every
// entry is replaced.
void CameraCullByDistanceWithLayer::FreashData() {
    cullDistance.resize(Layers::capacity);
    for (float& distance : cullDistance)
        if (distance <= 0)
            distance = Ref(Get<Camera>())->farClip;
}

void OrthoCameraSetter::OnFirstFrame() {
    constexpr float depth = 10000;
    constexpr float standBack = 1500;

    if (!camera)
        camera = Get<Camera>();
    if (!transform)
        transform = &Pose();

    *sheetSize = Vec2(targetWidth, targetHeight);
    camera->orthographic = true;
    camera->farClip = depth;
    // The size is half the visible height: a 1024 by 768 sheet gives 384, with the camera centred
    // at (512, 384).
    camera->orthographicSize = sheetSize->y / 2;
    transform->SetPosition(Vec3(*sheetSize / 2.0f, -standBack));
}
