/*
 * Plays a small written animation set on an arm of three joints and reads the joints' poses back.
 * The fixture writes the set before it makes the Animator that names it. Tests then start states,
 * let time pass and compare the pose with values worked out from the keys.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Animation : EngineTest {
    Animation() {
        // The arm hangs straight down from (0, 2, 0) in two pieces of length 1, so the hand rests
        // at the origin and reaches 2 from the shoulder.
        WriteContent("animations/Figure.yaml", R"(
            start: Still
            triggers: {Cheer: Jump}
            limbs: {RightHand: [Arm, Forearm, Hand]}
            states:
              Still: {}
              Raised: {joints: {Arm: {roll: 90}}}
              Swing: {length: 2, loop: true, joints: {Arm: {roll: [[0, 10], [1, 50]]}}}
              Jump: {length: 1, next: Raised, joints: {Arm: {y: [[0, 0], [1, 2]], scale: 3}}})");
        animator = &Make<Animator>(R"(
            components: {Animator: {animations: Figure}}
            children:
              - name: Arm
                position: [0, 2, 0]
                children: [{name: Forearm, position: [0, -1, 0], children: [{name: Hand, position: [0, -1, 0]}]}])");
    }

    Transform& Joint(std::string_view name) { return FindObject(name)->Pose(); }
    float Roll() { return Joint("Arm").LocalAngles().z; }

    Ref<Animator> animator;
};

TEST_F(Animation, LoopsComeRoundAtTheAnimatorsSpeedAndRestInAPause) {
    animator->Play("Swing");
    animator->speed = 2;
    // At speed 2, each 0.25 seconds is 0.5 in the state: 10 + 0.5 × 40 = 30, then 50 at the last
    // key. The second half of the length leads back to the first key, through 30 to 10.
    for (const float roll : {30, 50, 30, 10, 30}) {
        Pass(0.25);
        EXPECT_NEAR(Roll(), roll, 0.5f);
    }

    Clock::SetTimeScale(0);
    Pass(0.25);
    EXPECT_NEAR(Roll(), 30, 0.5f);
    // With unscaled time the swing goes on from where the pause held it, from 30 to 50.
    animator->unscaledTime = true;
    Pass(0.25);
    EXPECT_NEAR(Roll(), 50, 0.5f);
}

TEST_F(Animation, ACrossFadeThatIsInterruptedGoesOnWithoutAJump) {
    animator->CrossFade("Raised", 1);
    // The new state counts as current from the start of the fade.
    EXPECT_TRUE(animator->IsIn("Raised"));
    Pass(0.5);
    EXPECT_NEAR(Roll(), 45, 1);

    animator->CrossFade("Still", 1);
    Frames();
    // The second fade starts from the 45 degrees on show, not from Raised's full 90.
    EXPECT_NEAR(Roll(), 45, 2);
    Pass(1);
    EXPECT_NEAR(Roll(), 0, 0.01f);
}

TEST_F(Animation, ATriggeredStateMovesFromTheAuthoredPoseAndHandsOver) {
    animator->Trigger("Cheer");
    Pass(0.5);
    // Keys are offsets from the authored position: halfway through the jump, 2 + 1 = 3.
    EXPECT_NEAR(Joint("Arm").LocalPosition().y, 3, 0.05f);
    EXPECT_EQ(Joint("Arm").LocalScale(), Vec3(3));

    Pass(0.6);
    EXPECT_EQ(animator->CurrentState(), "Raised");
    // After 1.1 seconds the jump of length 1 is over. Raised has no key for y, so the authored 2
    // returns.
    EXPECT_EQ(Joint("Arm").LocalPosition().y, 2);
    EXPECT_EQ(animator->Pose().Position(), Vec3(0));
}

TEST_F(Animation, ALimbReachesItsGoalAsFarAsItCanAndOnlyWhileAskedTo) {
    struct Case {
        Vec3 goal;
        float weight;
        Vec3 hand;
    };
    // In order: a goal within reach, one that needs a bent elbow, one 9 away where the arm stops
    // at its full length of 2, and half weight, which ends midway between the resting hand and the
    // goal.
    for (const auto [goal, weight, hand] : {Case{{0.5f, 2, 1}, 1, {0.5f, 2, 1}},
                                            {{0, 1, 0}, 1, {0, 1, 0}},
                                            {{0, 2, 9}, 1, {0, 2, 2}},
                                            {{0, 2, 1}, 0.5f, {0, 1, 0.5f}}}) {
        animator->Goal(Limb::RightHand) = {.position = goal, .positionWeight = weight};
        Frames();
        EXPECT_LT(glm::distance(Joint("Hand").Position(), hand), 0.01f);
    }
    // A goal holds only for the frame it was set for, so without a new one the hand hangs at the
    // origin again.
    Frames();
    EXPECT_LT(glm::length(Joint("Hand").Position()), 0.001f);
}

TEST_F(Animation, MistakesAreReported) {
    animator->Play("Dance");
    EXPECT_TRUE(TakeError("no state \"Dance\""));
    // A failed Play leaves the current state running.
    EXPECT_TRUE(animator->IsIn("Still"));

    // This object has no children, so the set's joints can't be found.
    Make("components: {Animator: {animations: Figure}}");
    Frames();
    EXPECT_TRUE(TakeError("no joint"));

    WriteContent("animations/Bad.yaml", "start: Still\nstates: {Still: {next: Stil}}");
    EXPECT_FALSE(Resources::Load<AnimationSet>("Bad"));
    EXPECT_TRUE(TakeError("Bad.yaml:2"));
}

} // namespace
