#pragma once

#include "engine/scene/scene.h"

/// Whether the camera's three angles are smoothed each on its own, or its rotation as a whole.
enum class CameraMotionType { Axle3LerpMode = 0, AxleSingleLerpMode = 1 };
BOOST_DESCRIBE_ENUM(CameraMotionType, Axle3LerpMode, AxleSingleLerpMode)

/// One view of the follow camera. A damping is the share of the remaining way that is covered in a second.
struct SmoothFollowData {
    std::string name = "Camera";
    CameraMotionType motionType = CameraMotionType::Axle3LerpMode;
    float distance = 10; // metres behind the rig
    float distanceDamping = 5;
    engine::Vec3 rotationVec3Damping{1}; // 0 ignores the target's angle on that axis
    float singleRotationDamping = 1;
    bool usePositionDamping = false;
    engine::Vec3 positionDamping{0}; // along the target's axes; 0 does not lag
    bool useJumpRoateEffect = false;
    bool useShake = false;
    bool useLineRotate = false;
    bool useLineMove = false;
    engine::Vec3 rotateSpeed{0};   // degrees a second
    engine::Vec3 lineMoveSpeed{0}; // metres a second
    float jumpRotateValue = 1;     // degrees of pitch for each metre a second that the target rises
    float jumpMaxAngle = 20;
    float jumpMinAngle = -20;
    float distanceScale = 1;
    engine::Vec3 angleOffset{0};
    engine::Vec3 positionOffset{0};
    bool isDetectWall = false;
    engine::LayerMask cullLayer;

    std::shared_ptr<SmoothFollowData> Copy() const { return std::make_shared<SmoothFollowData>(*this); }

    DESCRIBE_RECORD(SmoothFollowData, name, motionType, distance, distanceDamping, rotationVec3Damping,
                    singleRotationDamping, usePositionDamping, positionDamping, useJumpRoateEffect, useShake,
                    useLineRotate, useLineMove, rotateSpeed, lineMoveSpeed, jumpRotateValue, jumpMaxAngle, jumpMinAngle,
                    distanceScale, angleOffset, positionOffset, isDetectWall, cullLayer)
};

using CameraPreset = std::shared_ptr<SmoothFollowData>;

/// The share of the remaining way that a damping covers in this frame.
inline float DampedShare(float damping) {
    return engine::Saturate(damping * engine::Clock::FrameTime());
}
