/*
 * Covers the small camera helpers: the garage orbit, two followers, the showroom glide, cull
 * distances by layer and the flat camera. Each test makes its components from YAML, lets frames or
 * seconds pass and then reads the resulting pose, angles or camera values. Input reaches the orbit
 * either as written touch axes or as a drag across a pad.
 */
#include "driving/cameras/camera_settings.h"
#include "driving/cameras/camera_touch_ctrl.h"
#include "driving/cameras/followers.h"
#include "engine/input/input.h"
#include "engine/input/virtual_axis.h"
#include "foundation/notifications/notification_center.h"
#include "support/player_input.h"

using namespace engine;

using SmallCameras = EngineTest;

TEST_F(SmallCameras, TheGarageOrbitTurnsByItselfStopsAtTheTopAndResets) {
    Input::SetScreenSize({2560, 1080});
    auto& orbit = Make<CameraTouchCtrl>("components: {CameraTouchCtrl: {speed: 2, angle: [10, 100, 0]}}");
    Pass(2);
    // Left alone, the orbit goes from 100 to 94 degrees in two seconds, 3 degrees a second.
    EXPECT_NEAR(orbit.angle.y, 94, 0.1f);

    VirtualAxis::Write(AxisLayer::Touch, "TX", 23);
    // The strong pull on TY would carry the pitch far beyond the vertical; it stops at 89 degrees,
    // just short of looking straight down.
    VirtualAxis::Write(AxisLayer::Touch, "TY", -500);
    Pass(2);
    EXPECT_NEAR(orbit.angle.y, 134, 0.5f);
    EXPECT_NEAR(orbit.Pose().Angles().x, 89, 0.1f);

    // No frame runs before the check, so the reset has to take effect inside the notification.
    NotificationCenter::DefaultCenter().PostNotification(&orbit, "ResetCamera");
    EXPECT_EQ(orbit.nowAngle, Vec3(10, 100, 0));
}

TEST_F(SmallCameras, FollowersCopyTheirTargetAndWaitWithoutOne) {
    auto& fixed = Make<FixToTarget>("components: {FixToTarget: {}}");
    auto& pitched = Make<RotateFollow>("components: {RotateFollow: {}}");
    // One frame without targets, which both followers must get through.
    Frames();

    fixed.target = pitched.target = &Make("{position: [1, 2, 3], angles: [20, 90, 30]}").Pose();
    Frames();
    EXPECT_EQ(fixed.Pose().Position(), Vec3(1, 2, 3));
    EXPECT_LT(AngleBetween(fixed.Pose().Forward(), fixed.target->Forward()), 0.1f);
    // Of the angles (20, 90, 30) only the pitch is taken over, while the other follower copies the
    // full rotation.
    EXPECT_LT(glm::distance(pitched.Pose().Angles(), {20, 0, 0}), 0.01f);
}

TEST_F(SmallCameras, AShowroomBusGlidesTheMainCameraToItsPlace) {
    const auto& camera = Make<Camera>("components: {Camera: {}}");
    Make("components: {ShowCarCameraInfo: {targetPosition: [0, 1, -12]}}");
    Pass(0.6);
    EXPECT_EQ(camera.Pose().LocalPosition(), Vec3(0, 1, -12));
}

TEST_F(SmallCameras, CullDistancesReachTheCameraAndGapsAreFilledWithItsFarClip) {
    auto& culler = Make<CameraCullByDistanceWithLayer>(
        "components: {Camera: {farClip: 300}, CameraCullByDistanceWithLayer: {cullDistance: [0, 50]}}");
    culler.FreashData();
    Frames();

    // Layer 1 keeps its 50. The 0 for layer 0 and all layers beyond the short list take the far
    // clip of 300, and the list is as long as the number of layers.
    std::vector<float> wanted(Layers::capacity, 300);
    wanted[1] = 50;
    EXPECT_EQ(culler.Get<Camera>()->layerCullDistances, wanted);
}

TEST_F(SmallCameras, TheFlatCameraSeesExactlyItsSheet) {
    const auto& camera = Make<Camera>("components: {Camera: {}, OrthoCameraSetter: {}}");
    Frames();

    // The sheet's upper corner must land on (1, 1) after the division by w, which is the edge of
    // the visible range.
    const Vec4 corner = camera.WorldToClip({400, 300}) * Vec4(OrthoCameraSetter::screenSize(), 0, 1);
    EXPECT_LT(glm::distance(Vec2(corner) / corner.w, Vec2(1)), 1e-4f);
}

TEST_F(SmallCameras, DraggingUpLiftsTheGarageViewAndDraggingRightTurnsIt) {
    auto& orbit = Make<CameraTouchCtrl>("components: {CameraTouchCtrl: {angle: [40, 0, 0]}}");
    // The pad is stretched over the canvas so that both drags begin on it.
    Make("{from: UI/Canvas, children: [{rect: {anchor: stretch}, components: {UiImage: {}, DragPad: {}}}]}");
    Frames();

    Drag(*this, {400, 200}, {400, 500});
    EXPECT_GT(orbit.angle.x, 45);
    Drag(*this, {300, 300}, {700, 300});
    EXPECT_GT(orbit.angle.y, 10);
}
