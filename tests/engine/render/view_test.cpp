/*
 * Places boards and lights before a camera and checks what a View collects for drawing: which
 * items, in what order, with which mesh and how lit. Look() builds a fresh view from the current
 * state, so most tests change something and look again without running a frame. Only the hooks
 * about visibility need frames.
 */
#include "engine/render/built_in_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/viewing/view.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Onlooker : public Component {
public:
    std::vector<bool> changes;

private:
    void OnBecameVisible() override { changes.push_back(true); }
    void OnBecameInvisible() override { changes.push_back(false); }

    DESCRIBE(Onlooker, Component)
};

struct Views : EngineTest {
    /// Two metres wide, and facing the camera.
    MeshRenderer& Board(Vec3 position, std::string_view material = "{shader: lit}") {
        auto& board = SceneObject::Create("Board").Add<MeshRenderer>();
        // The square lies flat by itself, so it is turned upright to face the camera.
        board.Pose().Place(position, FromAngles({-90, 0, 0}));
        board.mesh = built_in_meshes::Square();
        board.material = Material::From(Node::Parse(material, "board"));
        return board;
    }

    View Look() { return View::Of(camera, {1000, 1000}, {}); }

    // With 90 degrees and a square picture, sight reaches as far to each side as the distance: 10
    // metres at z = 10.
    Camera& camera = Make<Camera>("components: {Camera: {fieldOfView: 90, farClip: 100}}");
};

} // namespace

TEST_F(Views, HoldWhatReachesIntoTheCamerasSight) {
    MeshRenderer& board = Board({});
    // The board reaches one metre from its centre. At 10.9 its edge is at 9.9, still in sight, and
    // at 11.1 it is at 10.1, just outside. The last place lies beyond the far clip of 100.
    for (auto [position, isSeen] : std::initializer_list<std::pair<Vec3, bool>>{{{0, 0, 10}, true},
                                                                                {{10.9f, 0, 10}, true},
                                                                                {{11.1f, 0, 10}, false},
                                                                                {{0, -11.1f, 10}, false},
                                                                                {{0, 0, -10}, false},
                                                                                {{0, 0, 101}, false}}) {
        board.Pose().SetPosition(position);
        EXPECT_EQ(Look().items.size(), isSeen) << position.x << " " << position.y << " " << position.z;
    }

    board.Pose().SetPosition({0, 0, 10});
    board.Pose().SetLocalScale(Vec3(0));
    EXPECT_TRUE(Look().items.empty());
}

TEST_F(Views, ObeyTheMaskAndTheDistancesOfLayers) {
    Board({0, 0, 50}).Object().SetLayer(1);

    // Entries are indexed by layer, so the board in layer 1 obeys the second: 60 lets it show at
    // 50 metres, and 40 below does not.
    camera.layerCullDistances = {10, 60};
    EXPECT_EQ(Look().items.size(), 1u);
    camera.layerCullDistances = {60, 40};
    EXPECT_TRUE(Look().items.empty());

    camera.layerCullDistances = {};
    // The mask is made of bits, so a 1 admits layer 0 but not layer 1. The distances were cleared
    // first so that only the mask can hide the board.
    camera.cullingMask = {1};
    EXPECT_TRUE(Look().items.empty());
}

TEST_F(Views, ShowTheCoarserMeshInTheDistanceAndNoneBeyondItsRange) {
    MeshRenderer& board = Board({0, 0, 20});
    // Even an empty mesh will do, as only the choice between the two meshes is compared.
    board.farMesh = Mesh::From({});
    board.farFrom = 30;
    board.visibleTo = 60;
    EXPECT_EQ(*Look().items.at(0).mesh, board.mesh);

    board.Pose().SetPosition({0, 0, 40});
    EXPECT_EQ(*Look().items.at(0).mesh, board.farMesh);
    board.Pose().SetPosition({0, 0, 70});
    EXPECT_TRUE(Look().items.empty());
}

TEST_F(Views, DrawSolidsFromTheFrontAndThenGlassFromTheBack) {
    Board({0, 0, 5}, "{shader: glass, blend: alpha}");
    Board({0, 0, 80});
    Board({0, 0, 6}, "{shader: glass, blend: alpha}");
    Board({0, 0, 10});

    std::vector<int> distances;
    for (const DrawItem& item : Look().items)
        distances.push_back(RoundToInt(item.distance));
    // Solids come nearest first, which spares drawing what they hide. Blended ones come after them
    // and farthest first, because each mixes with what is already behind it.
    EXPECT_THAT(distances, ElementsAre(10, 80, 6, 5));
}

TEST_F(Views, TellAWatcherOfEachChangeThoughNothingIsDrawn) {
    MeshRenderer& board = Board({0, 0, 10});
    const auto& onlooker = board.Object().Add<Onlooker>();
    // Only frames run from here on and no view is asked for, so the hooks must not depend on
    // drawing.
    board.WatchVisibility();
    Frames(3);
    camera.Pose().SetAngles({0, 180, 0});
    Frames(3);
    camera.Pose().SetAngles({0, 0, 0});
    Frames(3);
    // Switching the renderer off while it is in sight has to count as becoming invisible, which
    // gives the last false.
    board.SetEnabled(false);
    Frames();

    EXPECT_THAT(onlooker.changes, ElementsAre(true, false, true, false));
}

TEST_F(Views, MergedMeshesKeepTheirPlacesAndMaterials) {
    MeshRenderer& first = Board({-5, 0, 20});
    MeshRenderer& second = Board({5, 0, 20});
    // Meshes can be joined only if they share a material. The third board has another, so two
    // items remain of three.
    second.material = first.material;
    for (MeshRenderer* other : {&second, &Board({0, 0, 30}, "{shader: unlit}")})
        other->Object().SetParent(&first.Object());

    MergeMeshes(first.Object());

    EXPECT_EQ(Look().items.size(), 2u);
    // The merged mesh is in the space of the first board, so its bounds are taken back to the
    // world. Boards at -5 and 5, each reaching one metre, span -6 to 6.
    const Bounds merged = first.mesh->LocalBounds().Transformed(first.Pose().Matrix());
    EXPECT_LT(glm::distance(merged.center, {0, 0, 20}) + glm::distance(merged.halfSize, {6, 1, 0}), 1e-3f);
}

TEST_F(Views, HandAThingOnlyTheLightsThatCanReachIt) {
    auto& lamp = Make<Light>("components: {Light: {kind: Spot, range: 10, spotAngle: 60}}");
    lamp.Pose().Place({0, 0, 20}, FromAngles({0, 90, 0})); // shining along +x
    MeshRenderer& board = Board({});
    // The cone opens 30 degrees to each side. At (5, 22) the board is about 22 degrees off the
    // axis and is lit; at (3, 26) it is near enough but about 63 degrees off. At x = 10 its edge
    // at 9 is within the range, while at 13 even the nearer edge is not.
    for (auto [position, lights] : std::initializer_list<std::pair<Vec3, int>>{
             {{5, 0, 20}, 1}, {{5, 0, 22}, 1}, {{10, 0, 20}, 1}, {{13, 0, 20}, 0}, {{-5, 0, 20}, 0}, {{3, 0, 26}, 0}}) {
        board.Pose().SetPosition(position);
        EXPECT_EQ(Look().items.at(0).lights, lights) << position.x << " " << position.z;
    }

    // A point light has no direction, so the board behind the lamp, 5 metres away, is now reached.
    lamp.kind = Light::Kind::Point;
    board.Pose().SetPosition({-5, 0, 20});
    EXPECT_EQ(Look().items.at(0).lights, 1);
}
