/*
 * Tests the follow camera in the game's own scene: changes of view, damping, fades, shakes, the
 * rear view and walls. The fixture binds the rig to a bus without physics, so speed is only what
 * the rig sees the bus move from frame to frame. A test picks a view, moves the bus, lets frames
 * pass and measures the camera in the frame of the bus. The rig's current view data is shared by
 * view changes, overrides and wall detection.
 */
#include "driving/cameras/override_kavo_camera.h"
#include "driving/cameras/rear_view.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// The game's own rig, behind a bus that the test moves by hand.
struct FollowCamera : EngineTest {
    // The scene must exist before its objects can be found, and the target is set before the first
    // view so that the view has a bus to stand behind.
    FollowCamera() {
        EnterScene("yard", "[{name: Bus, position: [300, 0, -200]}, {include: ingame/camera}]");
        bus = &FindObject("Bus")->Pose();
        rig = FindFirst<SmoothFollow>();
        rig->target = bus;
        rig->ChangeCameraByName("Camera1", false);
    }

    // Shows a view made from text without adding it to the rig's named ones. The false asks for an
    // instant change, so the camera is in place when this returns.
    void Show(std::string_view preset) {
        rig->GetCameraValue(Node::Parse(preset, "preset").As<SmoothFollowData>().Copy(), false);
    }

    // Moves the bus before each frame by that frame's share of the speed, so the distance holds at
    // any frame rate. A negative speed reverses.
    void Drive(float metresASecond, float seconds) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            bus->MoveBy(bus->Forward() * static_cast<float>(metresASecond / framesPerSecond));
            Frames();
        }
    }

    std::string Showing() const { return rig->nowFollowData->name; }
    Vec3 EyeFromBus() const { return bus->ToLocal(Camera::Main()->Pose().Position()); }
    // Gives a signed turn from zero, so that an angle stored as 315 reads as -45.
    float Turn(int axis) const { return TurnBetween(0, rig->Pose().Angles()[axis]); }

    Ref<Transform> bus;
    Ref<SmoothFollow> rig;
};

MATCHER_P(IsAt, wanted, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, wanted) < 0.01f;
}

} // namespace

TEST_F(FollowCamera, AnInstantChangePlacesTheCameraInsideTheCall) {
    bus->SetAngles({0, 70, 0});
    Show("{distance: 6, positionOffset: [0, 2, 0], angleOffset: [0, 90, 0]}");
    // The view is turned 90 degrees from the bus and looks along its right side, so 6 units back
    // means x = -6 for the bus, whatever its own 70 degrees. A frame later the camera must not
    // have drifted.
    EXPECT_THAT(EyeFromBus(), IsAt(Vec3(-6, 2, 0)));
    Frames();
    EXPECT_THAT(EyeFromBus(), IsAt(Vec3(-6, 2, 0)));
}

TEST_F(FollowCamera, TurnsTheShortWayInBothModes) {
    for (const char* preset : {"{motionType: Axle3LerpMode}", "{motionType: AxleSingleLerpMode}"}) {
        bus->SetAngles({0, 350, 0});
        Show(preset);
        bus->SetAngles({0, 10, 0});
        Pass(1);
        // From 350 to 10 is 20 degrees through zero. After one second 20 / e, about 7.4, is still
        // missing, so the turn is near 2.6; the long way round would give a value far off.
        EXPECT_NEAR(Turn(1), 10 - 20 / std::exp(1.0f), 0.2f) << preset;
    }
}

TEST_F(FollowCamera, AnAxisWithoutDampingIgnoresTheBus) {
    Show("{rotationVec3Damping: [0, 1, 1], angleOffset: [15, 0, 0]}");
    // The damping for pitch is 0, so the bus's 20 degrees never arrive and only the offset of 15
    // remains.
    bus->SetAngles({20, 0, 0});
    Pass(2);
    EXPECT_NEAR(Turn(0), 15, 0.01f);
}

TEST_F(FollowCamera, LagsOnlyAlongDampedAxesAndPitchesWithAJump) {
    Show("{usePositionDamping: true, positionDamping: [0, 0, 6], useJumpRoateEffect: true}");
    Frames();
    bus->MoveBy({1, 1, 1});
    Frames();
    // Only z is damped: of 1 unit, 6 / 60 = 0.1 is made up in a frame and 0.9 stays behind. On x
    // and y the rig follows at once.
    EXPECT_THAT(bus->ToLocal(rig->Pose().Position()), IsAt(Vec3(0, 0, -0.9f)));
    Frames();
    EXPECT_NEAR(Turn(0), 20 * 5 / 60.0f, 0.01f);
}

TEST_F(FollowCamera, ChangesToTheRunningViewLastOnlyUntilTheNextChange) {
    // The entry known as Camera2 receives data named Orbit, and the change below finds it by that
    // new name.
    rig->FreashCameraData("Camera2", Node::Parse("{name: Orbit, useLineRotate: true, rotateSpeed: [0, 30, 0], "
                                                 "useLineMove: true, lineMoveSpeed: [0, 1, 0]}",
                                                 "preset")
                                         .As<SmoothFollowData>()
                                         .Copy());
    rig->ChangeCameraByName("Orbit", true);
    Pass(2);
    EXPECT_NEAR(rig->nowFollowData->angleOffset.y, 60, 0.6f);
    EXPECT_NEAR(rig->nowFollowData->positionOffset.y, 2, 0.02f);

    // Two seconds had turned the running view by 60 degrees. Choosing it again starts from 0, so
    // the movement was not written back to the stored view.
    rig->ChangeCameraByName("Orbit", true);
    EXPECT_EQ(rig->nowFollowData->angleOffset.y, 0);
}

TEST_F(FollowCamera, AnUnknownViewOrOverrideChangesNothing) {
    rig->ChangeCameraByName("Nowhere", true);
    // The data's own name decides what is overridden. It is Other, which no view has, so naming
    // Camera1 in cameraName does not help.
    Make<OverrideKavoCamera>("components: {OverrideKavoCamera: {cameraName: Camera1, cameraData: {name: Other}}}")
        .OverrideTargetData(rig.Get());

    EXPECT_EQ(Showing(), "Camera1");
    EXPECT_EQ(Logged("没有这个名字的摄像头."), 1);
    EXPECT_EQ(Logged("Override:"), 0);
}

TEST_F(FollowCamera, ABusOverridesAViewEvenWhileItShows) {
    Make<OverrideKavoCamera>("components: {OverrideKavoCamera: {cameraData: {name: Camera1, distance: 33}}}")
        .OverrideTargetData(rig.Get());
    // The stored view and the running one must both be the new data, with no change of view in
    // between.
    EXPECT_EQ(rig->nowFollowData, rig->ReturnCamera("Camera1"));
    EXPECT_EQ(rig->nowFollowData->distance, 33);
}

TEST_F(FollowCamera, AFadedChangeComesAtBlackUnlessItIsCancelled) {
    rig->ChangeCameraByNameWithFade("GetOnBus", 0.5f, 0);
    // The change waits until the half second of darkening is over: at 0.4 the old view still
    // shows, at 0.6 the new one does.
    Pass(0.4);
    EXPECT_EQ(Showing(), "Camera1");
    Pass(0.2);
    EXPECT_EQ(Showing(), "GetOnBus");

    rig->ChangeCameraByNameWithFade("Camera2", 0.5f, 0);
    rig->CancelFadedChange();
    Pass(1);
    EXPECT_EQ(Showing(), "GetOnBus");
}

TEST_F(FollowCamera, ShakesOnceAtATimeAndOnlyInViewsThatAllowIt) {
    rig->ShakeCamera(0.5f, 1, 50, 90, false);
    Pass(0.2);
    // This call falls within the first shake and is ignored. Had it restarted the shake, the
    // camera would still be moving at 0.6 seconds, as it would then last until 0.7.
    rig->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_NE(Camera::Main()->Pose().LocalPosition(), Vec3(0));
    Pass(0.4);
    EXPECT_EQ(Camera::Main()->Pose().LocalPosition(), Vec3(0));

    rig->ChangeCameraByName("FristCamera", true);
    rig->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_EQ(Logged("Shake"), 1);
}

TEST_F(FollowCamera, ReversingBringsTheRearViewUntilTheBusDrivesOff) {
    // The rows depend on their order, as each starts in the view the last one left. Reversing
    // faster than 2 brings the rear view, and only driving forward faster than 5 ends it; the gap
    // keeps the view from flickering at low speed.
    for (auto [speed, view] : {std::pair{-1.9f, "Camera1"}, {-2.1f, "CarBack"}, {4.9f, "CarBack"}, {5.1f, "Camera1"}}) {
        Drive(speed, 0.3f);
        EXPECT_EQ(Showing(), view) << speed;
    }

    // Reversing does not displace GetOnBus. The rear view chosen by name from there lasts no
    // longer than the next frame.
    rig->ChangeCameraByName("GetOnBus", true);
    Drive(-5, 0.3f);
    EXPECT_EQ(Showing(), "GetOnBus");
    rig->ChangeCameraByName("CarBack", true);
    Frames();
    EXPECT_EQ(Showing(), "GetOnBus");
}

TEST_F(FollowCamera, ANewOrPlacedBusIsNotTakenToBeReversing) {
    Frames(2);
    // Fifty units back between two frames would look like very fast reversing. NoteTargetPlaced
    // tells the rig it was a placement; a new target or none at all must not count as movement
    // either.
    bus->MoveBy({0, 0, -50});
    rig->NoteTargetPlaced();
    Frames(2);
    rig->ChangeTargetNow(&Make("position: [0, 0, -900]").Pose());
    Frames(2);
    rig->ChangeTargetNow(nullptr);
    Frames(2);

    EXPECT_EQ(Logged("changetoCarBack"), 0);
}

TEST_F(FollowCamera, TheRearViewSwingsAsideInAParkingZone) {
    rig->Get<CarBackCameraDeal>()->useAngel = true;
    Pass(1);
    // The parking switch has no effect on an ordinary view; it takes the rear view to swing aside,
    // and switching it off swings that back.
    EXPECT_NEAR(Turn(1), 0, 0.1f);
    rig->ChangeCameraByName("CarBack", true);
    Pass(3);
    EXPECT_NEAR(Turn(1), -45, 0.1f);
    rig->Get<CarBackCameraDeal>()->useAngel = false;
    Pass(3);
    EXPECT_NEAR(Turn(1), 0, 0.1f);
}

TEST_F(FollowCamera, HoldsStillAgainstTheBusWhenFramesAreUneven) {
    const Vec3 atRest = EyeFromBus();
    // The rates jump so that any mismatch between the bus's step and the camera's would show as a
    // shift against the bus.
    for (const double rate : {30, 144, 60, 20, 240}) {
        framesPerSecond = rate;
        Drive(15, 0.1f);
        EXPECT_THAT(EyeFromBus(), IsAt(atRest)) << rate;
    }
}

TEST_F(FollowCamera, NeverEntersAWallAndComesBackOutAfterwards) {
    const Vec3 atRest = EyeFromBus();
    SceneObject& wall =
        Make("{layer: Wall, position: [300, 0, -213], components: {BoxCollider: {size: [50, 50, 10]}}}");
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        // The wall's near face is at -213 + 5 = -208, which is 8 behind the bus, so the eye keeps
        // at least 0.3 clear. Every frame is checked, since the camera might dip in only while it
        // is moving.
        ASSERT_GT(EyeFromBus().z, -7.7f);
    }

    wall.Destroy();
    Pass(5);
    EXPECT_THAT(EyeFromBus(), IsAt(atRest));
}

TEST_F(FollowCamera, AViewThatDetectsWallsShortensItsDistance) {
    Make("{layer: Prop, position: [300, 0, -207], components: {BoxCollider: {size: 2}}}");
    Show("{isDetectWall: true, cullLayer: [Prop]}");
    Frames();
    rig->wantPosition = {0, 0, -10};
    rig->UpdateCamera(false);
    // The box reaches from -208 to -206 and the bus stands at -200, so the free distance behind it
    // is 6. It is written into the running view's data.
    EXPECT_NEAR(rig->nowFollowData->distance, 6, 0.01f);
}
