/*
 * Checks the lights, materials, sounds and scene helpers that bring a place to life, along with a
 * walking player. Tests about materials hang the component under test on a sign from SignWith, let
 * time pass and read back the colour or offset. The tests of structure let components rearrange a
 * scene and then look at names, parents and positions. The sign's material is one shared asset, so
 * a component that changes it must work on a material of its own.
 */
#include "driving/world/scenery/lamps.h"
#include "driving/world/scenery/level_creator.h"
#include "driving/world/scenery/living_surfaces.h"
#include "driving/world/scenery/player.h"
#include "driving/world/scenery/scene_structure.h"
#include "engine/audio/sounds.h"
#include "engine/input/virtual_axis.h"
#include "engine/render/built_in_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Scenery : EngineTest {
    Scenery() { WriteContent("materials/Sign.yaml", "shader: unlit"); }

    /// A sign ten metres ahead of the origin.
    MeshRenderer& SignWith(std::string_view components) {
        // The doubled braces come out as single ones in the text, and the caller's components are
        // put in next to the renderer.
        auto& sign = Make<MeshRenderer>(
            fmt::format("{{position: [0, 0, 10], components: {{MeshRenderer: {{material: Sign}}, {}}}}}", components));
        sign.mesh = built_in_meshes::Square();
        return sign;
    }
};

// All four channels count together as one distance, so a wrong alpha fails just as a wrong colour
// does.
MATCHER_P(IsNear, wanted, "") {
    *result_listener << ToText(arg);
    return glm::distance(arg.ToVec4(), wanted.ToVec4()) < 0.1f;
}

} // namespace

TEST_F(Scenery, ALampLightsOnlyWhileItIsSeen) {
    const auto& camera = Make<Camera>("{angles: [0, 180, 0], components: {Camera: {}}}");
    const Light* light = SignWith("Light: {}, LampCull: {light: .}").Get<Light>();
    // The lamp is at z = 10, so it is in view at a yaw of 0 and behind the camera at 180 and 120.
    // Going back out of view shows that it is switched off again.
    for (auto [yaw, isLit] : {std::pair{180, false}, {0, true}, {120, false}}) {
        camera.Pose().SetAngles({0, yaw, 0});
        Frames();
        EXPECT_EQ(light->IsEnabled(), isLit) << yaw;
    }
}

TEST_F(Scenery, APartyLightGoesThroughItsColoursAndBack) {
    const auto& light = Make<Light>("components: {Light: {}, LightChange: {}}");
    // One colour is due every half second, so the whole round ends in white after 3 seconds.
    for (const Color color : {colors::red, colors::green, colors::blue, colors::green, colors::red, colors::white}) {
        Pass(0.5);
        EXPECT_THAT(light.color, IsNear(color));
    }
}

TEST_F(Scenery, DoorsAndSignsChangeOnlyTheirOwnMaterial) {
    const MeshRenderer& door = SignWith("ColorDoor: {}");
    const MeshRenderer& sign = SignWith("Pai: {}");

    // Door and sign are read in turn at 0.6, 0.8, 1.5 and 1.6 seconds, as they change at different
    // rates. Both were made from the same asset, which is checked last and must still be white.
    Pass(0.6);
    EXPECT_THAT(door.material->GetColor("_Color"), IsNear(Color{0, 0.5f, 0, 0.5f}));
    Pass(0.2);
    EXPECT_THAT(sign.material->GetColor("_Color"), IsNear(Color{0.5f, 0.5f, 0.5f, 0.5f}));
    Pass(0.7);
    EXPECT_THAT(door.material->GetColor("_Color"), IsNear(Color{0, 0.5f, 0, 0.5f}));
    Pass(0.1);
    EXPECT_THAT(sign.material->GetColor("_Color"), IsNear(colors::white));
    EXPECT_EQ(Resources::Load<Material>("Sign")->GetColor("_Color"), colors::white);
}

TEST_F(Scenery, ABayMarkingScrollsAndJumpsBack) {
    const MeshRenderer& bay = SignWith("ParkTextrues: {color: green}");
    Pass(0.75);
    EXPECT_NEAR(bay.material->GetTextureOffset("_MainTex").x, 0.75f, 0.02f);
    // After 1.25 s in total the offset is 0.25 again: it grows by one a second and starts over at
    // 1.
    Pass(0.5);
    EXPECT_NEAR(bay.material->GetTextureOffset("_MainTex").x, 0.25f, 0.04f);
    EXPECT_EQ(bay.material->GetColor("_TintColor"), ParseColor("green"));
}

TEST_F(Scenery, ThePlacesSoundDoesNotComeBackOnceDisabled) {
    Instantiate("Audio/Main");
    SceneObject& sea = Make("components: {SceneSoundPlay: {}}");
    Frames(2);
    EXPECT_TRUE(Sounds::IsPlaying("Water_OceanLoop"));

    // Switching the object off and on again must not start the loop a second time.
    sea.SetActive(false);
    sea.SetActive(true);
    Frames(2);
    EXPECT_FALSE(Sounds::IsPlaying("Water_OceanLoop"));
}

TEST_F(Scenery, StructureIsRearrangedWithoutMovingAnything) {
    WriteContent("templates/Tree.yaml", "name: Tree");
    EnterScene("park", R"(
        - name: Park
          position: [10, 0, 0]
          children:
            - {name: StandIn, position: [1, 0, 0], components: {Replace: {replaceObj: Tree}}}
            - {name: Bed, children: [{name: Bench, position: [2, 0, 0], components: {SetParent: {}, Dontde: {}}}]})");
    Frames();
    EXPECT_FALSE(FindObject("StandIn"));
    EXPECT_EQ(FindObject("Tree")->Path(), "Park/Tree");
    EXPECT_EQ(FindObject("Tree")->Pose().Position().x, 11);
    // A local position equal to the world position, 10 + 2 = 12, shows that the bench no longer
    // hangs below anything that is moved.
    EXPECT_EQ(FindObject("Bench")->Pose().LocalPosition().x, 12);

    // The bench outlives the change of scene while the park does not. There are two trees, so
    // removing just one would still leave a tree to be found.
    EnterScene("wood", "[{from: Tree}, {from: Tree}]");
    EXPECT_FALSE(FindObject("Park"));
    Ref(FindFirst<Dontde>())->sas();
    EXPECT_FALSE(FindObject("Tree"));
}

TEST_F(Scenery, ALevelByChanceStartsAtAStopThatItDidNotKeep) {
    auto& creator = Make<LevelCreator>(R"(
        components: {LevelCreator: {missionlist: [A, B, C], finallist: [D, E], startpoint: Start, number: 2}}
        children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0]}, {name: C, position: [4, 0, 0]},
                   {name: D}, {name: E}, {name: Start}])");
    creator.CreartLevel();
    Frames();

    // Two stops, one of the two finals and the start remain of the six children.
    EXPECT_EQ(creator.Object().ChildCount(), 4);
    Vec3 sum = creator.startpoint->Position();
    for (const Ref<SceneObject> stop : creator.missionlist)
        sum += stop->Pose().Position();
    // The start takes the place of the stop that was dropped, so the three x values add up to 1 +
    // 2 + 4 = 7 whichever it is. With B dropped, that is 2 + 1 + 4. The start is also raised by
    // 2.5.
    EXPECT_EQ(sum, Vec3(7, 2.5f, 0));
}

TEST_F(Scenery, AWalkerFallsToTheGroundAndGoesWhereItIsSteered) {
    Make("{layer: Ground, position: [0, -1, 0], components: {BoxCollider: {size: [100, 2, 100]}}}");
    // The top of the ground is at -1 + 1 = 0, a metre below the walker, so an end height near 0
    // shows the fall.
    const auto& walker = Make<Player>("{position: [0, 1, 0], components: {CharacterMover: {}, Player: {}}}");
    VirtualAxis::Write(AxisLayer::Second, "Horizontal", 1);
    Pass(0.9);
    // The first axis is let go before the second is pushed, so that the two act one after the
    // other.
    VirtualAxis::Write(AxisLayer::Second, "Horizontal", 0);
    VirtualAxis::Write(AxisLayer::Second, "Vertical", 1);
    Pass(1);
    EXPECT_LT(glm::distance(walker.Pose().Position(), {6, 0, 0}), 0.25f);
}
