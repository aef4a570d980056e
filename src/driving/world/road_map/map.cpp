/*
 * Turns a road tile to fit the road that enters it, and merges its meshes shortly after creation.
 * The list of renderers serves both merging and hiding, so it is gathered again after a merge.
 */
#include "driving/world/road_map/map.h"

#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

constexpr float batchDelay = 0.1f; // seconds
constexpr float sameDirection = 1e-5f;

} // namespace

void Map::OnCreate() {
    GatherRenderers();
    // The delay gives whoever lays the tile time to turn or hide it first.
    InvokeAfter(batchDelay, &Map::BatchObj);
}

void Map::GatherRenderers() {
    list.clear();
    for (MeshRenderer* renderer : Object().FindAllBelow<MeshRenderer>())
        if (renderer->IsEnabled())
            list.push_back(renderer);
}

void Map::BatchObj() {
    // A hidden tile keeps its separate meshes, so that it can be shown again.
    if (!std::ranges::all_of(list, [](Ref<MeshRenderer> renderer) { return renderer && renderer->IsRunning(); }))
        return;
    MergeMeshes(Object());
    GatherRenderers();
}

void Map::SetDrawn(bool drawn) {
    DropDead(list);
    for (const Ref<MeshRenderer> renderer : list)
        renderer->SetEnabled(drawn);
}

void Map::ChooseRotateRandom(float entryX, float entryY) {
    const SceneObject* pattern = Specimen(Resources::Load<Template>(is90 ? "RoadMapData/90Road" : "RoadMapData/0Road"));
    if (const Map* table = pattern ? pattern->Get<Map>() : nullptr)
        mapDatas = table->mapDatas;

    // The directions are floats, so they are compared with a small tolerance.
    const auto ways = std::ranges::find_if(
        mapDatas, [&](const MapData& each) { return glm::distance(each.inMap, Vec2(entryX, entryY)) < sameDirection; });
    // outRotate and outMap are read with the same index, so each exit needs its rotation.
    if (ways == mapDatas.end() || ways->outMap.empty() || ways->outRotate.size() < ways->outMap.size())
        return;

    const int way = Chance().Int(0, static_cast<int>(ways->outMap.size()));
    Pose().SetAngles({0, ways->outRotate[way], 0});
    outMapVec = ways->outMap[way];
}
