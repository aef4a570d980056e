#pragma once

#include "driving/cameras/smooth_follow_data.h"

/// The camera rig that trails the bus. The rig stands at its target; its child "AnchorPoint" carries the camera.
class SmoothFollow : public engine::Component {
public:
    using Listener = std::function<void(engine::Ref<engine::Transform> target, const CameraPreset& preset)>;
    enum UpdateType { eachFrame = 0, afterEachFrame = 1, eachPhysicsStep = 2 };

    int updateType = eachFrame;
    engine::Ref<engine::Transform> target;
    /// A working copy: what is changed in it lasts until the next change of view.
    CameraPreset nowFollowData;
    engine::Vec3 crossWallOffset{0};
    std::vector<CameraPreset> cameraList;

    engine::Vec3 wantAngle{0};
    engine::Vec3 wantPosition{0};
    float jumpangleOffset = 0;
    engine::Ref<engine::Transform> AnchorPoint;
    CameraPreset sfdsave; // waits for the fade to reach black
    bool fixPosition = true;
    engine::Vec3 oldSpeed{0};    // where the target was a frame ago
    engine::Vec3 targetSpeed{0}; // metres a second, in the world
    engine::Ref<engine::Transform> nextTarget;
    float oldDistance = 0; // the view's distance when no wall is in the way
    float rayKeepTime = 0;
    Listener OnChangeTarget;
    Listener OnChangeCamera;
    bool isShaking = false;

    /// None for an unknown name.
    CameraPreset ReturnCamera(std::string_view name) const;
    bool IsShowing(std::string_view name) const { return nowFollowData && nowFollowData->name == name; }

    /// Changes to that view, gliding or at once.
    void GetCameraValue(const CameraPreset& preset, bool smooth);
    void ChangeCameraByName(std::string_view name, bool smooth);
    void ChangeCameraByNameWithFade(std::string_view name, float fadeTime, float holdTime);
    /// Drops a change that still waits for its fade, so that it cannot undo a later choice.
    void CancelFadedChange();
    void FadeChange() {}
    void FadeChange2();

    void OverrideCamera(const CameraPreset& preset);
    void FreashCameraData(std::string_view name, const CameraPreset& preset);

    void ChangeTargetAtNext(engine::Ref<engine::Transform> next);
    void ChangeTargetNow(engine::Ref<engine::Transform> next);
    /// Call this when the target has been put somewhere else, so that the leap is not taken for speed.
    void NoteTargetPlaced();

    void ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping);
    void ShakeOver();

    void UpdateCamera(bool instant);
    void FixPosition(engine::Vec3 targetPosition);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;

    void SmoothAngles(const SmoothFollowData& view);
    void SmoothJumpPitch(const SmoothFollowData& view);
    void MoveAnchor(const SmoothFollowData& view, bool instant);
    void DetectWall(SmoothFollowData& view) const;
    void SampleTargetSpeed();
    void FindAnchor();
    engine::Transform* CameraPose() const;

    engine::Ref<engine::Transform> sampledTarget; // whose position oldSpeed holds

    DESCRIBE(SmoothFollow, Component, updateType, target, nowFollowData, crossWallOffset, cameraList, wantAngle,
             wantPosition, jumpangleOffset, AnchorPoint, sfdsave, fixPosition, oldSpeed, targetSpeed, nextTarget,
             oldDistance, rayKeepTime, isShaking, FadeChange, FadeChange2, ShakeOver, ChangeTargetAtNext,
             ChangeTargetNow, UpdateCamera, FixPosition)
};
