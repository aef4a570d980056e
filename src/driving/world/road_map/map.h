#pragma once

#include "engine/scene/scene.h"

namespace engine {
class MeshRenderer;
}

// A grid direction is (0, 1) for the world's +z and (1, 0) for its +x.

/// The ways in which a tile can be laid for one direction of entry: each rotation with the exit that it gives.
struct MapData {
    engine::Vec2 inMap{0};
    std::vector<float> outRotate; // degrees of yaw
    std::vector<engine::Vec2> outMap;

    DESCRIBE_RECORD(MapData, inMap, outRotate, outMap)
};

/// A square tile of road, straight or curved.
class Map : public engine::Component {
public:
    /// The budgets that it is paid from; it may be in none or in several.
    bool easy = false, medium = false, hard = false;
    std::vector<engine::Ref<engine::MeshRenderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    /// The direction in which the road leaves.
    engine::Vec2 outMapVec{0};

    /// Turns the tile so that it takes a road that comes in that direction. If it cannot, it stays as it is.
    void ChooseRotateRandom(float entryX, float entryY);
    void BatchObj();
    void SetVisibal() { SetDrawn(true); }
    void SetDisVisibal() { SetDrawn(false); }

private:
    void OnCreate() override;
    void GatherRenderers();
    void SetDrawn(bool drawn);

    DESCRIBE(Map, Component, easy, medium, hard, list, mapDatas, is90, outMapVec, SetVisibal, SetDisVisibal, BatchObj)
};
