/*
 * Drops, places, joins and puts to sleep rigid bodies, and checks where they end up and which
 * contacts they report. Most tests build crates with MakeCrate, let time pass, then compare the
 * poses or the events that the Witness components wrote down. The expected numbers follow from
 * crates one metre wide, a floor whose top is at 0 and gravity of 9.81.
 */
#include "engine/physics/ball_joint.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/rays.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Bodies : PhysicsTest {
    RigidBody& MakeCrate(std::string_view name, Vec3 position) {
        auto& crate = Make<RigidBody>(
            fmt::format("{{name: {}, components: {{BoxCollider: {{}}, RigidBody: {{}}, Witness: {{}}}}}}", name));
        crate.Pose().SetPosition(position);
        return crate;
    }
};

TEST_F(Bodies, ReportAContactOnceWithTheSpeedFromBeforeIt) {
    MakeFloor();
    // The collider sits on a child, yet the contact has to reach the Witness beside the body. The
    // crate's underside starts at 5.5 - 0.5 = 5, so it lands with sqrt(2 * 9.81 * 5), about 9.9
    // metres a second.
    auto& crate = Make<RigidBody>(R"({name: Crate, position: [0, 5.5, 0], components: {RigidBody: {}, Witness: {}},
                                      children: [{name: Hull, components: {BoxCollider: {}}}]})");
    EXPECT_THAT(EventsWithin(4), ElementsAre("Crate hits Floor"));
    EXPECT_NEAR(crate.Get<Witness>()->impact.y, std::sqrt(2 * 9.81 * 5), 0.3);
    EXPECT_GT(crate.Get<Witness>()->points, 0);
    EXPECT_NEAR(crate.Pose().Position().y, 0.5, 0.02);
}

TEST_F(Bodies, AreShownMovingEvenlyBetweenSteps) {
    framesPerSecond = 144;
    RigidBody& crate = MakeCrate("Crate", {0, 0, 0});
    // 14.4 metres a second at 144 frames a second makes 0.1 metres for each frame, whether or not
    // a physics step falls into it.
    crate.SetVelocity({14.4f, 0, 0});
    Frames(10);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = crate.Pose().Position().x;
        Frames();
        EXPECT_NEAR(crate.Pose().Position().x - before, 0.1f, 1e-3);
    }
}

TEST_F(Bodies, ArePlacedAtOnceWithoutGainingSpeed) {
    RigidBody& crate = MakeCrate("Crate", {0, 0, 0});
    Pass(0.1);
    crate.Pose().SetPosition({50, 0, 0});
    // No time has passed since the placement, so the ray finds the crate only if queries see a
    // moved transform at once.
    EXPECT_TRUE(CastRay({50, 5, 0}, -upAxis));
    Pass(0.1);
    // The jump of 50 metres must not be taken for motion, hence the exact comparison of place and
    // speed.
    EXPECT_EQ(crate.Pose().Position().x, 50);
    EXPECT_EQ(crate.Velocity().x, 0);
}

TEST_F(Bodies, StandStillWhileKinematicAndFallAfterwards) {
    RigidBody& shelf = MakeCrate("Shelf", {0, 0, 0});
    shelf.isKinematic = true;
    MakeCrate("Crate", {0, 2, 0});
    EXPECT_THAT(EventsWithin(2), UnorderedElementsAre("Shelf hits body Crate", "Crate hits body Shelf"));
    EXPECT_EQ(shelf.Pose().Position(), Vec3(0));

    shelf.isKinematic = false;
    Pass(1);
    // One second of free fall covers about 4.9 metres, so -4 leaves some margin.
    EXPECT_LT(shelf.Pose().Position().y, -4);
}

TEST_F(Bodies, CollideWhileAsleepAndMovedByTheirTransforms) {
    MakeFloor();
    RigidBody& driving = MakeCrate("Driving", {0, 0.45f, 0});
    RigidBody& waiting = MakeCrate("Waiting", {0, 0.45f, 3});
    waiting.Sleep();
    while (Witness::seen->empty() && driving.Pose().Position().z < 3) {
        // Sleeping again before each move keeps the simulation from driving the crate, so that its
        // transform alone brings it into contact.
        driving.Sleep();
        driving.Pose().MoveBy({0, 0, 0.09f});
        Frames();
    }
    EXPECT_THAT(*Witness::seen, UnorderedElementsAre("Driving hits body Waiting", "Waiting hits body Driving"));
    // Crates a metre wide touch when their centres are a metre apart, here at z = 2. Moves of 0.09
    // first pass that at 23 * 0.09 = 2.07.
    EXPECT_NEAR(driving.Pose().Position().z, 2.05, 0.1);
    EXPECT_FALSE(waiting.IsAsleep());
}

TEST_F(Bodies, TumbleTheSameWayInEveryRun) {
    const auto tumble = [&] {
        // Both runs must begin from the same empty state, or leftovers of the first would change
        // the second.
        Restart();
        MakeFloor();
        std::vector<RigidBody*> crates;
        for (int index = 0; index < 12; ++index)
            crates.push_back(&MakeCrate("Crate", {index * 0.13f, 1 + index * 1.2f, index % 3 * 0.3f}));
        Pass(4);
        std::vector<Mat4> poses;
        for (RigidBody* crate : crates)
            poses.push_back(crate->Pose().Matrix());
        return poses;
    };
    // The matrices are compared without tolerance, so a difference in the last bit of any pose
    // fails the test.
    EXPECT_EQ(tumble(), tumble());
}

TEST_F(Bodies, HangOnAJointFollowWhenItsOtherEndIsPlacedAndDropWhenReleased) {
    RigidBody& hook = MakeCrate("Hook", {0, 10, 0});
    hook.isKinematic = true;
    auto& joint = Make<BallJoint>(R"({position: [0, 9.8, 0],
                                      components: {BallJoint: {}, RigidBody: {}, BoxCollider: {center: [0, -0.6, 0]}}})");
    joint.Connect(&hook);
    // The hook's box reaches down to 9.5 and the hanging box up to 9.8 - 0.6 + 0.5 = 9.7. They
    // overlap, so the empty list also shows that a joint keeps its two bodies from colliding.
    EXPECT_THAT(EventsWithin(1), IsEmpty());
    EXPECT_NEAR(joint.Pose().Position().y, 9.8, 0.01);

    // The joint lies straight below the hook, so the turn about y leaves it at (80, 9.8, 0). The
    // hanging body must arrive there without being flung by the jump.
    hook.Pose().Place({80, 10, 0}, FromAngles({0, 170, 0}));
    Pass(0.1);
    EXPECT_LT(glm::distance(joint.Pose().Position(), {80, 9.8f, 0}), 0.01f);
    EXPECT_LT(glm::length(joint.Get<RigidBody>()->Velocity()), 0.1f);

    joint.Connect(nullptr);
    Pass(1);
    EXPECT_LT(joint.Pose().Position().y, 6);
}

} // namespace
