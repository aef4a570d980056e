/*
 * Walks a passenger along a list of points and picks the animations and sounds that go with it.
 * WalkToTarget chooses where on the path to begin, and OnFrame then turns, moves and lifts the
 * walker until ReachPoint has counted off the last point. EndWalk closes both kinds of walk:
 * boarding switches the object off, alighting leaves it standing with isOver set.
 */
#include "driving/world/passengers/dance_people.h"

#include "driving/world/passengers/draws.h"
#include "driving/world/passengers/set_ground_position.h"
#include "engine/animation/animator.h"
#include "engine/audio/sounds.h"
#include "engine/physics/rays.h"
#include "engine/tween/pose_tweens.h"

using namespace engine;

namespace {

constexpr float turnSpeed = 300;         // degrees a second
constexpr float arrivalDistance = 0.5f;  // metres
constexpr float heightTolerance = 0.05f; // metres for each unit of walkUpSpeed
constexpr float quickFade = 0.1f;        // seconds
constexpr float climbFade = 0.5f;        // seconds
constexpr float settleTime = 0.3f;       // seconds

void Say(const std::vector<std::string>& sounds) {
    // There is no index to draw from an empty list, so it stays silent.
    if (!sounds.empty())
        Sounds::Play(sounds[DrawBeforeLast(sounds)]);
}

} // namespace

bool DancePeople::AnyIsOutside(const std::vector<Ref<DancePeople>>& walkers) {
    // A reference to a walker that is gone counts as not outside, so it holds nobody up; an empty
    // list gives false.
    return std::ranges::any_of(walkers, [](Ref<DancePeople> walker) { return walker && walker->Object().IsActive(); });
}

void DancePeople::WalkToTarget(Path points) {
    walkPoints = std::move(points);
    walkToTarget = true;
    PlayWalk();

    // An empty path ends the walk at once, so the branches below can rely on a first and a last
    // point.
    if (walkPoints.empty())
        EndWalk();
    else if (walkPoints.back()->ToLocal(Pose().Position()).x > 0)
        nowPoint = std::max<int>(0, std::ssize(walkPoints) - 2);
    else
        JumpToStart();
}

void DancePeople::HandUp() {
    FadeTo("HandUp", quickFade);
    Say(helloAudio);
}

void DancePeople::PlayByeAudio() {
    Say(byeAudio);
}

void DancePeople::PlayStand() {
    PlayStand(0);
}

void DancePeople::PlayStand(float fadeTime) {
    FadeTo("IdleStand", fadeTime);
}

void DancePeople::PlayWalk() {
    FadeTo("IdleWalk", quickFade);
}

void DancePeople::SetSpeed() {
    Ref(Get<Animator>())->speed = 1;
}

void DancePeople::FreshName() {
    name = Object().name;
}

Vec3 DancePeople::GetGroundPosition(Vec3 position) const {
    return SetGroundPosition::GetGroundPosition(position, groundDetectOffset, groundLayer);
}

void DancePeople::OnFirstFrame() {
    // A walk may have been ordered before the first frame, and standing would then cut off its
    // animation.
    if (!walkToTarget)
        PlayStand();
}

void DancePeople::OnFrame() {
    if (!walkToTarget)
        return;
    if (nowPoint >= std::ssize(walkPoints))
        return EndWalk();

    const Vec3 point = walkPoints[nowPoint]->Position();
    // The order matters: StepTowards sets the distance that FindHeight reads, and FindHeight sets
    // the height that FollowHeight moves to.
    StepTowards(point);
    FindHeight(point);
    FollowHeight();
    if (glm::length(currentDistanceVector) < arrivalDistance)
        ReachPoint();
}

void DancePeople::StepTowards(Vec3 point) {
    const Quat wanted = AboutAxis(upAxis, HeadingOf(point - Pose().Position()));
    Pose().SetRotation(Approach(Pose().Rotation(), wanted, turnSpeed * Clock::FrameTime()));
    // It moves where it faces, not straight at the point, so it walks a curve while it is still
    // turning. In a frame of 1/60 second it turns by up to 5 degrees.
    Pose().MoveBy(Pose().Forward() * tranlateSpeed * Clock::FrameTime());
    currentDistanceVector = Level(Pose().Position() - point);
}

void DancePeople::FindHeight(Vec3 point) {
    const float lookAhead = walkForwardSpeed * detectAdvanceTime;
    // With the default values this is 0.5 metres, no less than arrivalDistance, so on arrival
    // newTargetPosition is the ground at the point itself. ReachPoint relies on that when it
    // settles an alighting walker.
    if (glm::length(currentDistanceVector) <= lookAhead) {
        newTargetPosition = GetGroundPosition(point);
        return;
    }

    // Climbing begins before the step, so that the feet are up when they get there.
    newTargetPosition = GetGroundPosition(Pose().Position());
    forwardTargetPoisiton = GetGroundPosition(Pose().Position() + Pose().Forward() * lookAhead);
    newTargetPosition.y = std::max(newTargetPosition.y, forwardTargetPoisiton.y);
}

void DancePeople::FollowHeight() {
    const float rise = newTargetPosition.y - Pose().Position().y;
    // The step has a fixed size, so without this margin the walker would bob around the ground's
    // height. At a walkUpSpeed of 0.5 the margin is 0.025 metres and the speed 1 metre a second.
    if (std::abs(rise) > heightTolerance * walkUpSpeed)
        Pose().MoveBy(Pose().Up() * glm::sign(rise) * (2 * walkUpSpeed * Clock::FrameTime()));
}

void DancePeople::ReachPoint() {
    const auto pointsLeft = std::ssize(walkPoints) - ++nowPoint;
    // The last leg is the climb: on a path of three points it begins when the second is reached.
    if (isGetOn && pointsLeft == 1)
        FadeTo("UphillWalk", climbFade);
    if (pointsLeft > 0)
        return;

    // EndWalk stops the steps of OnFrame, so these tweens then move the walker without competition
    // from them.
    if (!isGetOn) {
        TweenPosition(Pose(), newTargetPosition, settleTime).Unscaled();
        TweenAngles(Pose(), walkPoints.back()->Angles(), settleTime).Unscaled();
    }
    EndWalk();
}

void DancePeople::EndWalk() {
    walkToTarget = false;
    if (isGetOn) {
        Object().SetActive(false);
    } else {
        PlayStand(quickFade);
        isOver = true;
    }
}

void DancePeople::JumpToStart() {
    // The first point gives only the place; the height is the walker's own, and the ray down from
    // there finds the floor. If it hits nothing, that height stays.
    const Vec3 start = Level(walkPoints.front()->Position()) + upAxis * Pose().Position().y;
    const std::optional<RayHit> below = CastRay(start, -Pose().Up());
    Pose().SetPosition(below ? below->point : start);
}

void DancePeople::FadeTo(std::string_view state, float seconds) {
    Ref(Get<Animator>())->CrossFade(state, seconds);
}
