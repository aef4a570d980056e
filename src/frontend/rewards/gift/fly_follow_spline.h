#pragma once

#include "engine/scene/scene.h"
#include "engine/spline/spline.h"

/// Carries its object along a spline, without turning it, and tells when the end is near.
class FlyFollowSpline : public engine::Component {
public:
    enum class Pass { Frame, AfterFrame, PhysicsStep };
    BOOST_DESCRIBE_NESTED_ENUM(Pass, Frame, AfterFrame, PhysicsStep)

    struct Place {
        engine::Vec3 position, tangent, up;
    };

    /// When false, the spline's own coordinates are taken for the world's.
    bool needTransformPointFlag = true;
    engine::Ref<engine::Spline> Spline;
    engine::SplineEnd Clamping = engine::SplineEnd::Clamp;
    /// The parameter at which it starts.
    float InitialF = 0;
    float Speed = 0; // the spline's units a second
    bool Forward = true;
    Pass UpdateIn = Pass::Frame;
    engine::Event<> overEvents;

    bool isMoving = false;
    engine::Vec3 targetPos{0}, targetTan{0}, targetUp{0};

    float TF() const { return mTF; }
    void SetTF(float parameter) { mTF = parameter; }
    int Dir() const { return Forward ? 1 : -1; }
    void SetDir(int direction) { Forward = direction >= 0; }

    engine::Task StartMove();
    void ReStart() { StartTask(StartMove()); }
    void MoveOver();
    Place getInterpolatedSourcePosition(const engine::Spline& path, float tf) const;
    void InitPosAndRot() { MoveTo(InitialF); }

private:
    void OnFirstFrame() override { ReStart(); }
    void OnFrame() override { Advance(Pass::Frame, engine::Clock::FrameTime()); }
    void OnAfterFrame() override { Advance(Pass::AfterFrame, engine::Clock::FrameTime()); }
    void OnPhysicsStep() override { Advance(Pass::PhysicsStep, engine::Clock::physicsStep); }

    void Advance(Pass pass, float seconds);
    void MoveTo(float parameter);

    float mTF = 0;
    engine::Ref<engine::Transform> mTransform;

    DESCRIBE(FlyFollowSpline, Component, needTransformPointFlag, Spline, Clamping, InitialF, Speed, Forward, UpdateIn,
             overEvents, isMoving, targetPos, targetTan, targetUp, mTF, mTransform, TF, Dir, ReStart, MoveOver)
};
