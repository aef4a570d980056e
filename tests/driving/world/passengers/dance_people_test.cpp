/*
 * Sets people walking over a fixed piece of ground and checks where they stand, which animation
 * state they are in and whether they end up inactive. The fixture lays the ground, MakeWalker puts
 * a person on it, and PathThrough makes the points that WalkToTarget takes; Pass then lets the
 * walk play out. The last two tests leave walking aside and check how the height of the ground is
 * found, first by a direct query and then through a component that places its own object.
 */
#include "driving/world/passengers/dance_people.h"
#include "driving/world/passengers/set_ground_position.h"
#include "engine/animation/animator.h"
#include "engine/audio/sounds.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Level ground, with a platform 0.6 m high from z = 4 to z = 8.
struct Walkers : EngineTest {
    // The first box is 1 m thick around y = -0.5, so its top lies at 0. The second is 0.6 m thick
    // around y = 0.3, so its top lies at 0.6.
    Walkers() {
        Make(R"(
            layer: Ground
            components:
              BoxCollider: [{center: [0, -0.5, 0], size: [40, 1, 40]}, {center: [0, 0.3, 6], size: [8, 0.6, 4]}])");
    }

    DancePeople& MakeWalker(Vec3 position) { return *Instantiate<DancePeople>("Persons/Ben", {.position = position}); }

    // A path holds pointers to poses, not coordinates, so each point needs a scene object of its
    // own that stays in the scene during the walk.
    static DancePeople::Path PathThrough(std::initializer_list<Vec3> points) {
        DancePeople::Path path;
        for (const Vec3 point : points) {
            path.push_back(&SceneObject::Create("Point").Pose());
            path.back()->SetPosition(point);
        }
        return path;
    }

    static std::string StateOf(const DancePeople& walker) { return walker.Get<Animator>()->CurrentState(); }
};

TEST_F(Walkers, ABoarderWalksClimbsAndVanishesAtAnyFrameRate) {
    for (const double rate : {30, 144}) {
        framesPerSecond = rate;
        DancePeople& walker = MakeWalker({-3, 0.5f, 0});
        walker.WalkToTarget(PathThrough({{0, 0, 0}, {0, 0, 3}, {0, 0.6f, 6}}));
        EXPECT_LT(glm::length(walker.Pose().Position()), 0.01f) << "put down at the first point";

        // The checks fall 1, 3 and 5 seconds after the start: on the level, on the climb, and
        // after the end of the path.
        Pass(1);
        EXPECT_EQ(StateOf(walker), "IdleWalk");
        Pass(2);
        EXPECT_EQ(StateOf(walker), "UphillWalk");
        EXPECT_GT(walker.Pose().Position().y, 0.1f) << "climbs before it reaches the step";
        Pass(2);
        EXPECT_FALSE(walker.Object().IsActive());
        EXPECT_NEAR(walker.Pose().Position().y, 0.6f, 0.04f);
    }
}

TEST_F(Walkers, FromTheRightOfTheLastPointTheyHeadForTheOneBeforeIt) {
    // The walker at x = 2 is to the right of the last point at x = 0. Three points give index 1,
    // while a single point or an empty path leaves index 0. The first point lies at x = 9, so an
    // unchanged x of 2 shows that nobody was put down there.
    const DancePeople::Path three = PathThrough({{9, 0, -9}, {0, 0, -2}, {0, 0, 0}});
    for (const auto& [path, firstPoint] : {std::pair{three, 1}, {{three.back()}, 0}, {{}, 0}}) {
        DancePeople& walker = MakeWalker({2, 0, 0});
        walker.WalkToTarget(path);
        EXPECT_EQ(walker.nowPoint, firstPoint);
        EXPECT_EQ(walker.Pose().Position().x, 2);
        Pass(6);
        EXPECT_FALSE(walker.Object().IsActive());
    }
}

TEST_F(Walkers, WithNothingBelowTheFirstPointTheyKeepTheirHeight) {
    // The ground ends at x = 20, so there is nothing under x = 100. The walker still moves to the
    // first point but keeps its own height of 2.
    DancePeople& walker = MakeWalker({-1, 2, 0});
    walker.WalkToTarget(PathThrough({{100, 0, 0}, {100, 0, 5}}));
    EXPECT_EQ(walker.Pose().Position(), Vec3(100, 2, 0));
}

TEST_F(Walkers, AnAlighterWalksFromItsFirstFrameRestsInAPauseAndSettlesOnItsPlace) {
    const DancePeople::Path path = PathThrough({{0, 0.6f, 5}, {3, 0, 1}});
    // The last point has a heading as well, because the walker has to take over its angle on
    // arrival, not just its position.
    path.back()->SetAngles({0, 30, 0});
    DancePeople& walker = MakeWalker({0, 0.7f, 5});
    walker.isGetOn = false;
    walker.WalkToTarget(path);
    Pass(1);
    EXPECT_EQ(StateOf(walker), "IdleWalk");

    Clock::SetTimeScale(0);
    const Vec3 paused = walker.Pose().Position();
    Pass(1);
    EXPECT_EQ(walker.Pose().Position(), paused);

    Clock::SetTimeScale(1);
    Pass(5);
    EXPECT_TRUE(walker.isOver);
    EXPECT_EQ(StateOf(walker), "IdleStand");
    EXPECT_LT(glm::distance(walker.Pose().Position(), Vec3(3, 0, 1)), 0.01f);
    EXPECT_NEAR(walker.Pose().Angles().y, 30, 0.1f);
}

TEST_F(Walkers, TheLastOfSeveralGreetingsIsNeverHeard) {
    DancePeople& walker = MakeWalker(Vec3(0));
    walker.helloAudio = {"Hello_Girl", "Hello_Boy", "Hello_Man"};
    walker.byeAudio = {};
    // Thirty waves make a missed greeting very unlikely: if the two that can be heard are equally
    // likely, one stays silent in about two of a billion runs.
    for (int wave = 0; wave < 30; ++wave)
        walker.HandUp();
    walker.PlayByeAudio();

    EXPECT_EQ(StateOf(walker), "HandUp");
    EXPECT_TRUE(Sounds::IsPlaying("Hello_Girl") && Sounds::IsPlaying("Hello_Boy"));
    EXPECT_FALSE(Sounds::IsPlaying("Hello_Man"));
}

TEST_F(Walkers, TheGroundIsTheHighestSolidOrTriggerNamedSoOnTheWantedLayers) {
    const LayerMask ground = MakeWalker(Vec3(0)).groundLayer;
    // The slab is a trigger whose top is at 0.5. A different name or a layer outside the mask
    // makes it count for nothing, which leaves the ground at 0.
    for (const auto& [slab, height] : {std::pair{"name: Kerb, layer: Ground", 0.0f},
                                       {"name: StepGround, layer: BusFloor", 0.5f},
                                       {"name: StepGround, layer: Zone", 0.0f}}) {
        SceneObject& trigger = Make(fmt::format("{{{}, components: {{BoxCollider: {{isTrigger: true}}}}}}", slab));
        EXPECT_NEAR(SetGroundPosition::GetGroundPosition(Vec3(0), 1, ground).y, height, 0.001f) << slab;
        trigger.DestroyNow();
    }
    // From a height of 5 nothing is within reach, and the answer is the point lowered by the
    // distance passed in: 5 - 1 = 4.
    EXPECT_EQ(SetGroundPosition::GetGroundPosition({0, 5, 0}, 1, ground), Vec3(0, 4, 0));
}

TEST_F(Walkers, AnObjectIsPutOnTheGroundAndNotOnItself) {
    for (const char* when : {"setTOGroundInAwake", "setTOGroundStart"}) {
        // The crate is itself on the Ground layer, so the search could find its own collider. It
        // has to come to rest at 0.65, just over the platform's 0.6.
        SceneObject& crate = Make(fmt::format(R"(
            position: [0, 1, 6]
            layer: Ground
            components: {{BoxCollider: {{}}, SetGroundPosition: {{groundLayer: [Ground], {}: true}}}})",
                                              when));
        Frames();
        EXPECT_TRUE(crate.IsActive());
        EXPECT_NEAR(crate.Pose().Position().y, 0.65f, 0.001f) << when;
        // A crate left standing here would be ground for the next one.
        crate.DestroyNow();
    }
}

} // namespace
