/*
 * Tests the debugging aids on small objects made from YAML. The camera tests send pointer and
 * wheel events and run frames, then compare the rotation or scale with worked-out values; the snow
 * and wireframe tests call the component directly and read which children are switched on or
 * enabled. Input takes effect only when a frame runs, so events and frames alternate.
 */
#include "devtools/debug/debug_controls.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using DebugControls = EngineTest;

// Drags the first pointer by so many pixels in one move.
void DragBy(DebugControls& test, Vec2 from, Vec2 delta) {
    // Frames run after each event, so that press, move and release are not seen all at once.
    Input::PressPointer(1, from);
    test.Frames();
    Input::MovePointer(1, from + delta);
    test.Frames();
    Input::ReleasePointer(1, from + delta);
    test.Frames();
}

} // namespace

TEST_F(DebugControls, CameraRotationWrapsTheYawAndHoldsThePitch) {
    struct Case {
        float x, y;
        Vec2 drag;
        float wantedX, wantedY;
    };
    // A pixel turns the camera by 0.2 degrees. From 350, 100 pixels give 370, which wraps to 10.
    // The pitch stays between -10 and 60: 60 + 10 is held at 60, and -20 at -10. In the last row
    // 360 is added just once: -400 + 360 = -40.
    for (const Case& row : std::initializer_list<Case>{
             {0, 0, {100, 0}, 20, 0},
             {350, 0, {100, 0}, 10, 0},
             {10, 0, {-100, 0}, 350, 0},
             {0, 60, {0, 50}, 0, 60},
             {0, 0, {0, -100}, 0, -10},
             // A leftward drag of more than 1800 pixels in one event leaves the yaw below 0.
             {0, 0, {-2000, 0}, -40, 0},
         }) {
        CameraRotation& turner =
            Make<CameraRotation>(fmt::format("components: {{CameraRotation: {{X: {}, Y: {}}}}}", row.x, row.y));
        Frames();
        DragBy(*this, {400, 300}, row.drag);
        EXPECT_NEAR(turner.X, row.wantedX, 1e-3) << row.drag.x;
        EXPECT_NEAR(turner.Y, row.wantedY, 1e-3) << row.drag.y;
        // `X` is the yaw and `Y` the pitch, so they swap places in the angles. A quaternion and
        // its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(turner.Pose().LocalRotation(), FromAngles({row.wantedY, row.wantedX, 0}))), 1,
                    1e-5);
        // Otherwise the turners of earlier rows would answer the next drag as well.
        turner.Object().DestroyNow();
    }
}

TEST_F(DebugControls, CameraRotationHoldsItsAnglesWithoutAnyInput) {
    CameraRotation& turner = Make<CameraRotation>("components: {CameraRotation: {X: 30, Y: 20}}");
    Frames();
    // A rotation set from outside lasts only until the next frame, which writes the component's
    // own angles again.
    turner.Pose().SetLocalRotation(FromAngles({0, 90, 0}));
    Frames();
    EXPECT_NEAR(std::abs(glm::dot(turner.Pose().LocalRotation(), FromAngles({20, 30, 0}))), 1, 1e-5);
}

TEST_F(DebugControls, CameraRotationScalesWithTheWheel) {
    CameraRotation& turner = Make<CameraRotation>("components: {CameraRotation: {}}");
    Frames();
    Input::TurnWheel({400, 300}, 2);
    Frames();
    // Each step of the wheel multiplies the scale by 1 / 0.99, so two steps give about 1.02 and
    // two steps back return to 1.
    EXPECT_NEAR(turner.Pose().LocalScale().x, std::pow(0.99f, -2.0f), 1e-5);
    Input::TurnWheel({400, 300}, -2);
    Frames();
    EXPECT_NEAR(turner.Pose().LocalScale().y, 1, 1e-5);
}

TEST_F(DebugControls, SnowBringsBackAnEffectWithTheChildrenThatItHid) {
    Snow& snow = Make<Snow>(R"(
components: {Snow: {Blizzard: A, FastSnow: B, FluffySnow: C}}
children:
  - {name: A, children: [{name: Fall}]}
  - {name: B, children: [{name: Fall}]}
  - {name: C, children: [{name: Fall}]})");
    Frames();
    SceneObject& a = *snow.Object().FindChild("A");
    SceneObject& c = *snow.Object().FindChild("C");
    // The first frames have already switched the children off, so `ShowOnly` has to switch on the
    // children as well as the effect.
    EXPECT_FALSE(a.FindChild("Fall")->IsSwitchedOn());

    snow.ShowOnly(&a);
    EXPECT_TRUE(a.FindChild("Fall")->IsActive());
    snow.ShowOnly(&c);
    EXPECT_FALSE(a.IsSwitchedOn());
    // The child's own switch is off, not just its parent's, so showing only the parent again would
    // leave the effect empty.
    EXPECT_FALSE(a.FindChild("Fall")->IsSwitchedOn());
    EXPECT_TRUE(c.FindChild("Fall")->IsActive());
}

TEST_F(DebugControls, WireframeWithoutAnOwnRendererShowsOffAndStillSetsItsChildren) {
    Wireframe& wire = Make<Wireframe>(R"(
components: {Wireframe: {}}
children:
  - {name: Shown, components: {MeshRenderer: {}}}
  - {name: Hidden, active: false, components: {MeshRenderer: {}}})");
    // With no renderer of its own to ask, the component reports off.
    EXPECT_FALSE(wire.IsShown());

    wire.SetShown(false);
    EXPECT_FALSE(wire.Object().FindChild("Shown")->Get<MeshRenderer>()->IsEnabled());
    // The renderer on the inactive child is passed over and stays enabled.
    EXPECT_TRUE(wire.Object().FindChild("Hidden")->Get<MeshRenderer>()->IsEnabled());
}
