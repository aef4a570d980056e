/*
 * Moves a camera rig after its target by the rules of a current view. One of three update hooks,
 * picked by updateType, eases the angles, the jump pitch and the anchor's offset, then poses the
 * rig. The wall test comes last and changes the view's distance, which the next update's anchor
 * step reads. Named and faded changes of view go through GetCameraValue, which also takes over a
 * queued target and tells the listener. The target's speed is sampled every frame, whichever hook
 * moves the rig.
 */
#include "driving/cameras/smooth_follow.h"

#include "engine/physics/rays.h"
#include "engine/render/camera.h"
#include "engine/tween/pose_tweens.h"
#include "foundation/sceneflow/fade_effect.h"

using namespace engine;

namespace {

constexpr float freeAxisDamping = 3; // of an axis that ignores the target
constexpr float jumpPitchDamping = 5;
/// One to find the anchor, one to find a wall, and one to move in front of it.
constexpr int updatesToSettle = 3;

auto Named(std::string_view name) {
    // The predicate holds only a view of the name, so the caller's text must outlive it.
    return [name](const CameraPreset& preset) { return preset && preset->name == name; };
}

} // namespace

CameraPreset SmoothFollow::ReturnCamera(std::string_view name) const {
    const auto found = std::ranges::find_if(cameraList, Named(name));
    return found == cameraList.end() ? nullptr : *found;
}

void SmoothFollow::GetCameraValue(const CameraPreset& preset, bool smooth) {
    if (!preset) {
        LogInfo("没有这个名字的摄像头.");
        return;
    }

    nowFollowData = preset->Copy();
    // DetectWall overwrites the copy's distance, so the full one is kept here to return to.
    oldDistance = nowFollowData->distance;
    if (!smooth) {
        for (int update = 0; update < updatesToSettle; ++update)
            UpdateCamera(true);
        // The updates above do nothing without a target, so the anchor may still be unknown here.
        // Seeding the wanted angle and position from the settled pose makes later easing start
        // there, not at the former view.
        FindAnchor();
        wantAngle = Pose().Angles();
        if (AnchorPoint)
            wantPosition = AnchorPoint->LocalPosition();
    }

    // The exchange empties the queue, so a queued target is applied once.
    if (nextTarget)
        target = std::exchange(nextTarget, nullptr);
    LogInfo("changeto{}", nowFollowData->name);
    if (OnChangeCamera)
        OnChangeCamera(target, nowFollowData);
}

void SmoothFollow::ChangeCameraByName(std::string_view name, bool smooth) {
    GetCameraValue(ReturnCamera(name), smooth);
}

void SmoothFollow::ChangeCameraByNameWithFade(std::string_view name, float fadeTime, float holdTime) {
    // An unknown name stores null; the fade still runs, and FadeChange2 then leaves the view as it
    // is.
    sfdsave = ReturnCamera(name);
    FadeEffect::DoFade(fadeTime, &Object(), "FadeChange", holdTime);
    InvokeAfter(fadeTime, &SmoothFollow::FadeChange2);
}

void SmoothFollow::CancelFadedChange() {
    CancelInvocation(&SmoothFollow::FadeChange2);
}

void SmoothFollow::FadeChange2() {
    GetCameraValue(sfdsave, false);
}

void SmoothFollow::OverrideCamera(const CameraPreset& preset) {
    const auto listed = preset ? std::ranges::find_if(cameraList, Named(preset->name)) : cameraList.end();
    if (listed == cameraList.end())
        return;

    *listed = preset->Copy();
    if (IsShowing(preset->name))
        nowFollowData = *listed;
    LogInfo("Override:{}", preset->name);
}

void SmoothFollow::FreashCameraData(std::string_view name, const CameraPreset& preset) {
    std::ranges::replace_if(cameraList, Named(name), preset);
}

void SmoothFollow::ChangeTargetAtNext(Ref<Transform> next) {
    nextTarget = next;
}

void SmoothFollow::ChangeTargetNow(Ref<Transform> next) {
    target = next;
    if (OnChangeTarget)
        OnChangeTarget(target, nowFollowData);
}

void SmoothFollow::NoteTargetPlaced() {
    // With no sampled target, the next sample counts as a new one and gives zero speed.
    sampledTarget = nullptr;
}

void SmoothFollow::ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping) {
    Transform* camera = CameraPose();
    // A second shake is refused while one runs, until ShakeOver puts the camera back on the
    // anchor's origin.
    if (isShaking || !nowFollowData || !nowFollowData->useShake || !camera)
        return;

    TweenShake(*camera, {strength, vibrato, randomness, snapping}, duration).Then(this, &SmoothFollow::ShakeOver);
    isShaking = true;
    LogInfo("Shake");
}

void SmoothFollow::ShakeOver() {
    if (Transform* camera = CameraPose())
        camera->SetLocalPosition(Vec3(0));
    isShaking = false;
}

void SmoothFollow::UpdateCamera(bool instant) {
    if (!target || !nowFollowData)
        return;

    SmoothFollowData& view = *nowFollowData;
    SmoothAngles(view);
    SmoothJumpPitch(view);
    MoveAnchor(view, instant);

    if (instant) {
        Pose().Place(target->Position(), FromAngles(target->Angles() + view.angleOffset));
    } else {
        // The drift is added to the view's own offsets, so it builds up from frame to frame.
        if (view.useLineRotate)
            view.angleOffset += view.rotateSpeed * Clock::FrameTime();
        if (view.useLineMove)
            view.positionOffset += view.lineMoveSpeed * Clock::FrameTime();
        // The jump pitch is added only to the output; stored in wantAngle, it would feed into the
        // next easing.
        Pose().SetAngles(wantAngle + Vec3(jumpangleOffset, 0, 0));
        FixPosition(target->Position());
    }

    if (view.isDetectWall && AnchorPoint)
        DetectWall(view);
}

void SmoothFollow::FixPosition(Vec3 targetPosition) {
    if (!target || !nowFollowData || !nowFollowData->usePositionDamping) {
        Pose().SetPosition(targetPosition);
        return;
    }

    // The lag is measured in the target's axes, so each can trail by its own amount. A damped
    // share of 0.25 cuts a lag of 2 to 1.5, and zero damping removes it at once.
    Vec3 lag = target->ToLocal(Pose().Position());
    for (int axis = 0; axis < 3; ++axis) {
        const float damping = nowFollowData->positionDamping[axis];
        lag[axis] *= damping == 0 ? 0 : 1 - DampedShare(damping);
    }
    Pose().SetPosition(target->ToWorld(lag));
}

void SmoothFollow::OnFirstFrame() {
    if (nowFollowData)
        GetCameraValue(nowFollowData, false);
}

void SmoothFollow::OnFrame() {
    if (updateType == eachFrame)
        UpdateCamera(false);
    SampleTargetSpeed();
}

void SmoothFollow::OnAfterFrame() {
    if (updateType == afterEachFrame)
        UpdateCamera(false);
}

void SmoothFollow::OnPhysicsStep() {
    if (updateType == eachPhysicsStep)
        UpdateCamera(false);
}

void SmoothFollow::SmoothAngles(const SmoothFollowData& view) {
    // This mode blends the whole rotation at one rate, while the code below eases each axis by
    // itself.
    if (view.motionType == CameraMotionType::AxleSingleLerpMode) {
        const Quat wanted = target->Rotation() * FromAngles(view.angleOffset);
        wantAngle = ToAngles(Blend(FromAngles(wantAngle), wanted, DampedShare(view.singleRotationDamping)));
        return;
    }

    const Vec3 targetAngles = target->Angles();
    for (int axis = 0; axis < 3; ++axis) {
        const float damping = view.rotationVec3Damping[axis];
        const bool follows = damping != 0;
        // Zero damping means the axis ignores the target: with an offset of 10 and a target at 90,
        // it heads for 10 instead of 100.
        const float wanted = view.angleOffset[axis] + (follows ? targetAngles[axis] : 0);
        wantAngle[axis] += TurnBetween(wantAngle[axis], wanted) * DampedShare(follows ? damping : freeAxisDamping);
    }
}

void SmoothFollow::SmoothJumpPitch(const SmoothFollowData& view) {
    const float pitch = glm::clamp(view.jumpRotateValue * targetSpeed.y, view.jumpMinAngle, view.jumpMaxAngle);
    // With the effect off, the pitch eases back to 0 and does not snap.
    jumpangleOffset = Blend(jumpangleOffset, view.useJumpRoateEffect ? pitch : 0, DampedShare(jumpPitchDamping));
}

void SmoothFollow::MoveAnchor(const SmoothFollowData& view, bool instant) {
    const Vec3 offset = view.positionOffset - forwardAxis * view.distance;
    wantPosition = Blend(wantPosition, offset, DampedShare(view.distanceDamping));
    // An anchor found in this update is first moved in the next one, hence the several settling
    // updates.
    if (AnchorPoint)
        AnchorPoint->SetLocalPosition(instant ? offset : wantPosition);
    else
        FindAnchor();
}

void SmoothFollow::DetectWall(SmoothFollowData& view) const {
    const std::optional<RayHit> wall = CastLine(Pose().Position(), AnchorPoint->Position(), view.cullLayer);
    // Without a hit the full distance returns; MoveAnchor eases towards either value unless the
    // update is instant.
    view.distance = wall ? wall->distance : oldDistance;
}

void SmoothFollow::SampleTargetSpeed() {
    if (!target)
        return;

    // A new target starts at zero speed, as oldSpeed belongs to the former one. A frame time of
    // zero keeps the last speed and avoids a division by zero; otherwise 0.5 m in 0.02 s gives 25.
    if (std::exchange(sampledTarget, target) != target)
        targetSpeed = Vec3(0);
    else if (Clock::FrameTime() != 0)
        targetSpeed = (target->Position() - oldSpeed) / Clock::FrameTime();
    oldSpeed = target->Position();
}

void SmoothFollow::FindAnchor() {
    if (const SceneObject* child = AnchorPoint ? nullptr : Object().FindChild("AnchorPoint"))
        AnchorPoint = &child->Pose();
}

Transform* SmoothFollow::CameraPose() const {
    // Null without an anchor or a camera below it, so callers must test the result.
    const Camera* camera = AnchorPoint ? AnchorPoint->Object().FindBelow<Camera>() : nullptr;
    return camera ? &camera->Pose() : nullptr;
}
