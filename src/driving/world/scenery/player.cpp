/*
 * Turns and moves a figure each frame from two virtual axes, and tells its animator when walking
 * starts or stops.
 */
#include "driving/world/scenery/player.h"

#include "engine/animation/animator.h"
#include "engine/input/virtual_axis.h"
#include "engine/physics/character_mover.h"

using namespace engine;

void Player::OnFrame() {
    constexpr float turnSpeed = 100; // degrees a second

    const float seconds = Clock::FrameTime();
    const float forward = VirtualAxis::Read(AxisLayer::Second, "Vertical");
    Pose().TurnBy({0, VirtualAxis::Read(AxisLayer::Second, "Horizontal") * turnSpeed * seconds, 0});
    ShowWalking(forward != 0);

    const Ref mover = Get<CharacterMover>();
    // Ground contact clears the fall speed but still adds one frame of gravity, so the mover keeps
    // being pressed down.
    fallSpeed = (mover->IsOnGround() ? 0 : fallSpeed) + gravity * seconds;
    mover->Move((Pose().Forward() * (forward * speed) - upAxis * fallSpeed) * seconds);
}

void Player::ShowWalking(bool walks) {
    Animator* animator = Get<Animator>();
    // The exchange stores the new state at once, so a held axis fires its trigger a single time.
    if (std::exchange(isWalking, walks) != walks && animator)
        animator->Trigger(walks ? "Walk" : "Stand");
}
