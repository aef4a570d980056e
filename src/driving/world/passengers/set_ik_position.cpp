/*
 * Takes part in the animator's goal pass while enabled, and there pulls one limb towards the
 * target with growing weight.
 */
#include "driving/world/passengers/set_ik_position.h"

#include "engine/core/clock.h"

using namespace engine;

namespace {

constexpr float weightPerSecond = 2;

} // namespace

void SetIKPosition::OnEnable() {
    // Each enabling eases the limb in from nothing again.
    weight = 0;
    if (!animator)
        animator = Get<Animator>();
    animator->onGoalPass.Add(this, &SetIKPosition::SetGoal);
}

void SetIKPosition::OnDisable() {
    if (animator)
        animator->onGoalPass.Remove(this);
}

void SetIKPosition::SetGoal() {
    if (!target)
        return;
    pos = target->ToWorld(offset);
    // At 60 passes a second this adds 1/30 each time.
    weight = Approach(weight, 1, weightPerSecond * Clock::FrameTime());

    LimbGoal& goal = animator->Goal(type);
    goal.positionWeight = weight;
    goal.position = pos;
    goal.rotation = target->Rotation();
}
