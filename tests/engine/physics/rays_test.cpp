/*
 * Checks what rays hit, in which order and at what distance, and how a character moves over steps
 * and along walls. Met turns the hits of one ray along +z into a line of names and distances, so
 * that a whole result can be compared at once. The scenes are built from boxes, a sphere and a
 * mesh whose faces lie at easily computed places.
 */
#include "engine/physics/character_mover.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/rays.h"

using namespace engine;

namespace {

using Rays = PhysicsTest;

std::string Met(Vec3 origin, float length = endless, LayerMask layers = LayerMask::All()) {
    std::vector<std::string> hits;
    // The direction is three units long on purpose: distances must still come out in metres and
    // not in multiples of it.
    for (const RayHit& hit : CastRayThrough(origin, forwardAxis * 3.0f, length, layers))
        hits.push_back(fmt::format("{} {:.1f}", hit.collider->Object().name, hit.distance));
    return Join(hits, ", ");
}

TEST_F(Rays, ReportWhatLiesOnTheirWayNearestFirst) {
    Make("{name: Ball, layer: Prop, position: [0, 0, 900], components: {SphereCollider: {radius: 2}}}");
    Make("{name: Zone, position: [0, 0, 5], components: {BoxCollider: {size: 2, isTrigger: true}}}");
    SceneObject& wall =
        Make("{name: Wall, layer: Wall, position: [0, 0, 10], scale: 4, components: {BoxCollider: {}}}");

    // Near faces count, not centres: 5 - 1 = 4 for the zone, 10 - 2 = 8 for the wall of scale 4,
    // and 900 - 2 = 898 for the ball. They were made in another order, so the ray has to sort
    // them.
    EXPECT_EQ(Met({0, 0, 0}), "Zone 4.0, Wall 8.0, Ball 898.0");
    EXPECT_EQ(Met({0, 0, 0}, 7.9f), "Zone 4.0");
    EXPECT_EQ(Met({0, 0, 0}, endless, LayerMask::Of({"Wall"})), "Wall 8.0");
    EXPECT_EQ(Met({0, 0, 5}, 10), "Wall 3.0") << "it starts inside the zone";
    EXPECT_EQ(Met({0, 0, 899}), "");
    // Coming back from z = 20, the line meets the wall's far side, whose normal points along +z.
    EXPECT_EQ(CastLine({0, 0, 20}, {0, 0, 0})->normal, forwardAxis);
    // A line from a point to itself has no direction and must give no hit.
    EXPECT_FALSE(CastLine({0, 0, 20}, {0, 0, 20}));

    wall.Pose().SetPosition({0, 0, 30});
    // The near face is now at 30 - 2 = 28, which is 23 from the start at z = 5.
    EXPECT_EQ(Met({0, 0, 5}, 50), "Wall 23.0") << "no step is needed";
    wall.SetActive(false);
    EXPECT_EQ(Met({0, 0, 5}, 50), "");
}

TEST_F(Rays, MeetTheFrontOfAMeshAndBodiesRestOnIt) {
    // It starts inactive so that the collider has its mesh before it is switched on.
    SceneObject& ramp = Make("{position: [100, 2, 0], scale: 10, active: false, components: {MeshCollider: {}}}");
    ramp.Get<MeshCollider>()->mesh = Mesh::From({{{{-1, 0, -1}}, {{0, 0.2f, 1}}, {{1, 0, -1}}}, {0, 1, 2}});
    ramp.SetActive(true);

    const auto hit = CastRay({100, 50, 0}, -upAxis);
    ASSERT_TRUE(hit);
    // The triangle rises 0.2 over a depth of 2, so its middle is at 0.1. Scaled by 10 and raised
    // by 2 that makes y = 3, and the slope of 0.1 gives the angle expected below.
    EXPECT_NEAR(hit->point.y, 3, 1e-4);
    EXPECT_NEAR(AngleBetween(hit->normal, upAxis), glm::degrees(std::atan(0.1f)), 0.01);
    // From below the ray meets the back of the triangle, which does not count.
    EXPECT_FALSE(CastRay({100, -50, 0}, upAxis));

    SceneObject& crate = Make("{position: [100, 5, 0], components: {RigidBody: {}, BoxCollider: {}}}");
    Pass(3);
    EXPECT_NEAR(crate.Pose().Position().y, 3.5, 0.1);
}

TEST_F(Rays, LetACharacterClimbStepsAndSlideAlongWalls) {
    MakeFloor();
    Make("{position: [0, 0, 3], components: {BoxCollider: {size: [40, 0.4, 4]}}}");
    Make("{position: [0, 0, 4.5], components: {BoxCollider: {size: [40, 9, 1]}}}");
    auto& walker = Make<CharacterMover>("{position: [0, 0.5, 0], components: {CharacterMover: {}}}");

    walker.Move({0, -0.1f, 0});
    EXPECT_FALSE(walker.IsOnGround());
    for (int stride = 0; stride < 60; ++stride)
        walker.Move({0.1f, -0.1f, 0.1f});
    EXPECT_TRUE(walker.IsOnGround());
    // Sixty strides of 0.1 cover 6 metres in x. The step's top is at 0.2, and the wall's face at z
    // = 4 stops the walker one radius before it while it slides on sideways.
    EXPECT_LT(glm::distance(walker.Pose().Position(), {6, 0.2f, 4 - walker.radius}), 0.01f);
}

} // namespace
