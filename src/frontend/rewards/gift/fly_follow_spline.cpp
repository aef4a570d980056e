/*
 * Moves an object along a spline by a parameter that grows with speed and time, and raises an
 * event once it reaches 0.99. StartMove rewinds the parameter, waits until the spline is ready and
 * only then sets isMoving, without which Advance does nothing. The frame, after-frame and physics
 * callbacks all call Advance, but just the pass chosen in UpdateIn gets through.
 */
#include "frontend/rewards/gift/fly_follow_spline.h"

using namespace engine;

namespace {

constexpr float endParameter = 0.99f;

} // namespace

Task FlyFollowSpline::StartMove() {
    mTF = InitialF;
    Speed = std::abs(Speed);
    mTransform = &Pose();

    if (Spline) {
        co_await Until([this] { return Spline->IsReady(); });
        InitPosAndRot();
    }
    isMoving = true;
}

void FlyFollowSpline::MoveOver() {
    overEvents.Raise();
    isMoving = false;
}

FlyFollowSpline::Place FlyFollowSpline::getInterpolatedSourcePosition(const engine::Spline& path, float tf) const {
    if (needTransformPointFlag)
        return {path.Position(tf), path.Tangent(tf), path.Pose().DirectionToWorld(path.LocalUp(tf))};
    return {path.LocalPosition(tf), path.LocalTangent(tf), path.LocalUp(tf)};
}

void FlyFollowSpline::Advance(Pass pass, float seconds) {
    if (pass != UpdateIn || !isMoving || !Spline || !Spline->IsReady())
        return;

    // The direction is stored again after Travel, so that a change made there lasts into the next
    // step.
    int direction = Dir();
    Spline->Travel(mTF, direction, Speed * seconds, Clamping);
    SetDir(direction);
    MoveTo(mTF);

    if (mTF >= endParameter)
        MoveOver();
}

void FlyFollowSpline::MoveTo(float parameter) {
    const Place place = getInterpolatedSourcePosition(*Spline, parameter);
    targetPos = place.position;
    targetTan = place.tangent;
    targetUp = place.up;
    Pose().SetPosition(targetPos);
}
