#pragma once

#include "engine/scene/scene.h"

class Map;

/// Lays a random chain of road tiles from a start tile to an end tile, records it, and builds it again from the record.
/// The chain may run over itself.
class RoadMapCreator : public engine::Component {
public:
    /// Builds the recorded map at the first frame.
    bool autoCreat = true;
    std::vector<engine::Asset<engine::Template>> maps;
    /// How many tiles of each class the chain gets, and how many are left while it is laid.
    int easyCount = 0, mediumCount = 0, hardCount = 0;
    int easyCountSave = 0, mediumCountSave = 0, hardCountSave = 0;
    engine::Asset<engine::Template> startMap, endMap;

    // While a chain is laid.
    std::vector<engine::Vec2> mapIndex;
    std::vector<engine::Ref<engine::SceneObject>> loadmap;
    int nowIndex = 0;
    engine::Vec2 nowVec{0}; // the grid cell
    int roadNumber = 10;

    // The record.
    std::vector<std::string> mapsName;
    std::vector<engine::Vec3> mapsPosition, mapsAnlge;
    engine::Vec3 startMapPosition{0}, endMapPosition{0};
    engine::Vec3 startMapAngle{0}, endMapAngle{0};
    float BestTime = 0; // seconds
    int weather = 0;    // 0 normal, 1 light snow, 2 heavy snow

    void CrearWorld();
    void Clear();
    /// One attempt to lay a tile, which fails when its class has run out.
    void CreatOne();
    void CreatLevel();
    void LoadLevel() { CreatLevel(); }
    void SaveLevel() {}

private:
    void OnFirstFrame() override;

    bool PayFor(const Map& tile);
    engine::Vec2 LastExit() const;
    void CreatStart();
    void CreatEnd();
    /// None for a template that is not set.
    engine::SceneObject* Lay(const engine::Asset<engine::Template>& tile, engine::Vec3 position, engine::Vec3 angles);

    DESCRIBE(RoadMapCreator, Component, autoCreat, maps, easyCount, mediumCount, hardCount, easyCountSave,
             mediumCountSave, hardCountSave, startMap, endMap, mapIndex, loadmap, nowIndex, nowVec, roadNumber,
             mapsName, mapsPosition, mapsAnlge, startMapPosition, endMapPosition, startMapAngle, endMapAngle, BestTime,
             weather, CrearWorld, Clear, CreatLevel, LoadLevel, SaveLevel, CreatOne)
};
