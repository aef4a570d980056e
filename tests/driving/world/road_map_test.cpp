/*
 * Builds chains of road tiles and checks that they join, that a recorded map can be built again,
 * and that incomplete input is handled. The fixture derives an easy and a hard tile from existing
 * templates, and MakeCreator sets up a creator that draws from them. CrearWorld lays a new chain
 * and leaves a record of it, and CreatLevel builds from that record. Two tests overwrite a tile's
 * template to control the table from which a single Map picks its rotation.
 */
#include "driving/world/road_map/map.h"
#include "driving/world/road_map/road_map_creator.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RoadMap : public EngineTest {
public:
    RoadMap() {
        WriteContent("templates/Test/Easy.yaml", "{from: RoadMapData/0Road, set: {Map.easy: true}}");
        WriteContent("templates/Test/Hard.yaml", "{from: RoadMapData/90Road, set: {Map.hard: true}}");
    }

    RoadMapCreator& MakeCreator() {
        return Make<RoadMapCreator>(R"(
components:
  RoadMapCreator: {autoCreat: false, maps: [Test/Easy, Test/Hard], easyCount: 3, hardCount: 5,
                   startMap: RoadMapData/0Road, endMap: RoadMapData/0Road})");
    }

    // Both ends are tried, because a tile may be laid so that the chain runs through it from its
    // exit to its entry.
    static bool HasAnEndAt(const SceneObject& tile, Vec3 place) {
        return std::ranges::any_of(std::array{"Entry", "Exit"}, [&](const char* end) {
            return glm::distance(tile.FindChild(end)->Pose().Position(), place) < 0.1f;
        });
    }
};

} // namespace

TEST_F(RoadMap, EveryTileMeetsTheNext) {
    RoadMapCreator& creator = MakeCreator();
    for (int seed = 0; seed < 40; ++seed) {
        // A fixed seed for each round makes a failing layout easy to repeat.
        Chance() = Random(seed);
        creator.CrearWorld();
        // Three easy and five hard tiles with a start and an end make 10. The count stays the same
        // in later rounds, so a new world replaces the one before. The start and the end add
        // nothing to the time.
        ASSERT_EQ(creator.Object().ChildCount(), 10);
        EXPECT_EQ(creator.BestTime, 8 * 13);

        for (size_t index = 1; index < creator.loadmap.size(); ++index) {
            const SceneObject &before = *creator.loadmap[index - 1], &after = *creator.loadmap[index];
            // The point halfway between two neighbouring centres is their common border, and both
            // tiles need an end of their road there.
            const Vec3 border = (before.Pose().Position() + after.Pose().Position()) / 2.0f;
            EXPECT_TRUE(HasAnEndAt(before, border) && HasAnEndAt(after, border))
                << "seed " << seed << ", tile " << index;
        }
    }
}

TEST_F(RoadMap, TheRecordBuildsTheSameMapAgain) {
    RoadMapCreator& creator = MakeCreator();
    creator.CrearWorld();
    const Mat4 lastTile = creator.loadmap[8]->Pose().Matrix();
    // The first chain is removed, so whatever is counted below comes from the record.
    for (const Ref<SceneObject> tile : creator.loadmap)
        tile->DestroyNow();

    creator.CreatLevel();
    Pass(0.2);
    ASSERT_EQ(creator.Object().ChildCount(), 10);
    // In the new chain the start comes first, so index 8 is the eighth laid tile. In the rebuilt
    // one that tile is child 7, as the recorded tiles come before the start and the end.
    SceneObject& rebuilt = *creator.Object().Child(7);
    // Moving the point (1, 1, 1) by both matrices shows a wrong rotation as well as a wrong
    // position.
    EXPECT_LT(glm::distance(rebuilt.Pose().Matrix() * Vec4(1), lastTile * Vec4(1)), 0.01f);

    rebuilt.Get<Map>()->SetDisVisibal();
    EXPECT_FALSE(rebuilt.FindBelow<MeshRenderer>()->IsEnabled());
}

TEST_F(RoadMap, WithoutTilesItLaysNothing) {
    RoadMapCreator& creator = Make<RoadMapCreator>("components: {RoadMapCreator: {easyCount: 2}}");
    creator.CrearWorld();
    Frames();

    EXPECT_EQ(creator.Object().ChildCount(), 0);
}

TEST_F(RoadMap, TheChainStartsNorthOfTheStartAndTakesThirteenSecondsATile) {
    WriteContent("templates/Test/Medium.yaml", "{from: RoadMapData/90Road, set: {Map.medium: true}}");
    RoadMapCreator& creator = MakeCreator();
    creator.maps.push_back(Resources::Load<Template>("Test/Medium"));
    // Two easy tiles and a medium one take 39 seconds. With no tiles the time is 0, and the end
    // stands directly after the start.
    for (const auto& [easy, medium, tiles] : {std::tuple{2, 1, 3}, {0, 0, 0}}) {
        creator.easyCount = easy;
        creator.mediumCount = medium;
        creator.hardCount = 0;
        creator.CrearWorld();

        EXPECT_EQ(creator.BestTime, 13 * tiles);
        ASSERT_EQ(std::ssize(creator.loadmap), tiles + 2);
        EXPECT_EQ(creator.loadmap[1]->Pose().Position(), Vec3(0, 0, 130)) << "the first tile, or else the end";
    }
    EXPECT_NEAR(creator.endMapAngle.y, 180, 0.01f);
}

TEST_F(RoadMap, ATileWithNoWayForItsEntryStaysAsItIs) {
    WriteContent("templates/RoadMapData/0Road.yaml", R"(
        from: Models/road_tiles/straight
        components:
          Map:
            outMapVec: [0, 1]
            mapDatas: [{inMap: [0, 1], outRotate: [], outMap: []}, {inMap: [1, 0], outRotate: [90], outMap: [[1, 0], [0, -1]]}])");
    Map& tile = *Instantiate<Map>("RoadMapData/0Road");
    // The three entries fail in different ways: (0, 1) has no rotation to choose, (1, 0) has one
    // rotation but two ways out, and (0, -1) is not in the table. The tile must not turn in any of
    // these cases.
    for (const Vec2 entry : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1)}) {
        tile.ChooseRotateRandom(entry.x, entry.y);
        EXPECT_EQ(tile.Pose().Angles(), Vec3(0));
        EXPECT_EQ(tile.outMapVec, Vec2(0, 1));
    }
}

TEST_F(RoadMap, AnUnevenRecordBuildsOnlyItsWholeEntries) {
    RoadMapCreator& creator = MakeCreator();
    const std::string tile = Specimen(creator.maps[0])->name;
    creator.mapsName = {tile, tile};
    // There is one position for two names and two angles, so a single entry is whole. That tile
    // with the start and the end makes 3 children.
    creator.mapsPosition = {{0, 0, 130}};
    creator.mapsAnlge = {Vec3(0), Vec3(0)};
    creator.CreatLevel();

    EXPECT_TRUE(TakeError("record"));
    EXPECT_EQ(creator.Object().ChildCount(), 3);
}

TEST_F(RoadMap, WithoutATableToLoadATileKeepsItsOwn) {
    // The template is replaced by one without a Map, so there is no table to take from it and the
    // tile has to use the one given below.
    WriteContent("templates/RoadMapData/90Road.yaml", "name: Curve");
    Map& tile =
        Make<Map>("components: {Map: {is90: true, mapDatas: [{inMap: [0, 1], outRotate: [90], outMap: [[-1, 0]]}]}}");
    tile.ChooseRotateRandom(0, 1);

    EXPECT_NEAR(tile.Pose().Angles().y, 90, 0.01f);
    EXPECT_EQ(tile.outMapVec, Vec2(-1, 0));
}
