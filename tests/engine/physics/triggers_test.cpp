/*
 * Moves colliders in and out of trigger boxes and checks who is told of it, and how often. A zone
 * is present in every test, and the Witness components on it and on some guests supply the events.
 * Only objects with a Witness write anything down, so the lists show one side or both depending on
 * how the guest was built.
 */
#include "engine/physics/physics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Triggers : PhysicsTest {
    // It reaches 2 metres from the origin to each side, which the positions in the tests below are
    // measured against.
    SceneObject& zone = Make("{name: Zone, components: {BoxCollider: {size: 4, isTrigger: true}, Witness: {}}}");
};

TEST_F(Triggers, MeetEveryKindOfColliderOnceOnBothSides) {
    for (const char* components :
         {"BoxCollider: {}", "BoxCollider: {isTrigger: true}", "SphereCollider: {}",
          "BoxCollider: {}, RigidBody: {isKinematic: true}", "BoxCollider: {}, RigidBody: {}"}) {
        SCOPED_TRACE(components);
        SceneObject& guest =
            Make(fmt::format("{{name: Guest, position: [9, 0, 0], components: {{Witness: {{}}, {}}}}}", components));
        // A body that is awake would fall away from the zone. Sleeping ones have to be met as
        // well.
        if (auto* body = guest.Get<RigidBody>())
            body->Sleep();
        EXPECT_THAT(EventsWithin(), IsEmpty());

        // A guest reaches half a metre to each side: at 2.4 its near face is at 1.9, inside the
        // zone, and at 2.6 it is at 2.1, outside.
        guest.Pose().SetPosition({2.4f, 0, 0});
        EXPECT_THAT(EventsWithin(), UnorderedElementsAre("Zone meets Guest", "Guest meets Zone"));
        guest.Pose().SetPosition({0, 0, 0});
        EXPECT_THAT(EventsWithin(), IsEmpty());
        guest.Pose().SetPosition({2.6f, 0, 0});
        EXPECT_THAT(EventsWithin(), UnorderedElementsAre("Zone leaves Guest", "Guest leaves Zone"));
        guest.DestroyNow();
    }
}

TEST_F(Triggers, FollowTurnsAndScalesRatherThanBounds) {
    zone.Pose().SetAngles({0, 45, 0});
    // The near corner of the post, (1.9, 1.9), lies 2.69 from the centre along the diagonal, and
    // the turned zone's face lies at 2. The upright bounds of the zone reach 2.83 in x and z and
    // would overlap the post, so testing bounds alone would report a false meeting.
    Make("{name: Post, position: [2.4, 0, 2.4], components: {BoxCollider: {}}}");
    EXPECT_THAT(EventsWithin(), IsEmpty());

    // The zone's own z axis now runs along that diagonal, and the doubled depth reaches 4, well
    // past 2.69.
    zone.Pose().SetLocalScale({1, 1, 2});
    EXPECT_THAT(EventsWithin(), ElementsAre("Zone meets Post"));
}

TEST_F(Triggers, SendNoLeaveOnDeactivationAndEnterAgainOnActivation) {
    SceneObject& post = Make("{name: Post, components: {BoxCollider: {}}}");
    EXPECT_THAT(EventsWithin(), ElementsAre("Zone meets Post"));

    // Whichever side is switched off, no leave is sent, but the pair is forgotten, so switching it
    // on reports a new meeting.
    for (SceneObject* side : {&post, &zone}) {
        side->SetActive(false);
        EXPECT_THAT(EventsWithin(), IsEmpty());
        side->SetActive(true);
        EXPECT_THAT(EventsWithin(), ElementsAre("Zone meets Post"));
    }
    post.Destroy();
    EXPECT_THAT(EventsWithin(), IsEmpty());
}

TEST_F(Triggers, OnABodyNameTheirOwnObjectAndDoNotMeetThatBody) {
    Make(R"({name: Cart, position: [0, 9, 0], components: {RigidBody: {}, BoxCollider: {}, Witness: {}},
             children: [{name: Feeler, components: {BoxCollider: {size: [1, 4, 1], isTrigger: true}}}]})");
    // The feeler's lower end falls 5 metres to the zone's top in about 1.01 seconds, the cart's
    // box 6.5 metres in about 1.15, hence the order and the 1.25. The feeler is inside the cart's
    // own box the whole time, yet they report no meeting.
    EXPECT_THAT(EventsWithin(1.25), ElementsAre("Zone meets Feeler", "Cart meets Zone", "Zone meets Cart"));
}

TEST_F(Triggers, MeetOnlyTheLayersThatTheProjectPairs) {
    Make("{name: Bay, layer: Zone, position: [50, 0, 0], components: {BoxCollider: {isTrigger: true}, Witness: {}}}");
    for (const char* layer : {"Sensor", "TrafficZone", "NpcCar", "Ground"})
        Make(fmt::format("{{name: {0}, layer: {0}, position: [50, 0, 0], components: {{BoxCollider: {{}}}}}}", layer));
    EXPECT_THAT(EventsWithin(), ElementsAre("Bay meets Sensor"));
}

TEST_F(Triggers, MayDestroyWhatEntersThem) {
    zone.Get<Witness>()->destroysVisitors = true;
    // Both colliders start inside the zone. The first meeting destroys the visitor, so the second
    // collider must not report one of its own.
    const Ref<SceneObject> visitor =
        &Make("{name: Visitor, components: {RigidBody: {}, BoxCollider: [{}, {center: [1, 0, 0]}]}}");
    EXPECT_THAT(EventsWithin(), ElementsAre("Zone meets Visitor"));
    EXPECT_FALSE(visitor);
}

} // namespace
