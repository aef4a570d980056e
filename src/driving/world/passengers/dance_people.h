#pragma once

#include "engine/scene/scene.h"

/// A passenger, who waits, waves, and walks a path into the bus or out of it while following the ground.
/// The object's animator has the states "IdleStand", "IdleWalk", "UphillWalk" and "HandUp".
class DancePeople : public engine::Component {
public:
    using Path = std::vector<engine::Ref<engine::Transform>>;

    Path walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;
    /// "Persons/" and this is the passenger's template.
    std::string name;
    float walkUpSpeed = 0.5f; // half the metres a second at which it rises or sinks
    /// The ground whose height is followed, and the ground ahead.
    engine::Vec3 newTargetPosition{0};
    engine::Vec3 forwardTargetPoisiton{0};
    float detectAdvanceTime = 0.5f; // seconds that it looks ahead
    /// From the point walked to, without height.
    engine::Vec3 currentDistanceVector{0};
    engine::LayerMask groundLayer;
    int groundDetectOffset = 1; // metres searched above and below
    /// Boarding, or else alighting.
    bool isGetOn = true;
    /// It has alighted and reached its place.
    bool isOver = false;
    float walkTime = 0;
    float walkForwardSpeed = 1; // metres a second, for looking ahead only
    float tranlateSpeed = 1;    // metres a second
    /// Sound names. The last of several is never drawn.
    std::vector<std::string> helloAudio;
    std::vector<std::string> byeAudio;

    /// A boarding walker's object is switched off once it is inside the bus.
    static bool AnyIsOutside(const std::vector<engine::Ref<DancePeople>>& walkers);

    void WalkToTarget(Path points);
    void HandUp();
    void PlayByeAudio();
    void PlayStand();
    void PlayStand(float fadeTime);
    void PlayWalk();
    void SetSpeed();
    void FreshName();
    engine::Vec3 GetGroundPosition(engine::Vec3 position) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void StepTowards(engine::Vec3 point);
    void FindHeight(engine::Vec3 point);
    void FollowHeight();
    void ReachPoint();
    void EndWalk();
    void JumpToStart();
    void FadeTo(std::string_view state, float seconds);

    DESCRIBE(DancePeople, Component, walkPoints, nowPoint, walkToTarget, name, walkUpSpeed, newTargetPosition,
             forwardTargetPoisiton, detectAdvanceTime, currentDistanceVector, groundLayer, groundDetectOffset, isGetOn,
             isOver, walkTime, walkForwardSpeed, tranlateSpeed, helloAudio, byeAudio, HandUp, PlayByeAudio, PlayStand,
             PlayWalk, SetSpeed, FreshName)
};
