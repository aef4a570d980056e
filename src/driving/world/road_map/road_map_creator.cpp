/*
 * Builds a road from square tiles on a grid, in two separate ways. CrearWorld draws tiles at
 * random within three budgets, lets each turn to meet the exit of the one before, and records its
 * name, position and angles. CreatLevel draws nothing: it lays the tiles again from that record,
 * together with the stored poses of the start and the end. The first frame can do the latter, and
 * also sets the weather.
 */
#include "driving/world/road_map/road_map_creator.h"

#include "driving/world/road_map/map.h"
#include "driving/world/weather/scene_changer.h"

using namespace engine;

namespace {

constexpr float tileSize = 130; // metres
constexpr int attempts = 1000;
constexpr float secondsPerTile = 13;

Vec3 OnGround(Vec2 grid) {
    return {grid.x, 0, grid.y};
}

} // namespace

void RoadMapCreator::OnFirstFrame() {
    if (autoCreat)
        CreatLevel();

    constexpr void (SceneChanger::*skies[])() = {&SceneChanger::SetNormal, &SceneChanger::SetSmallSnow,
                                                 &SceneChanger::SetBigSnow};
    // The weather is an index into the table: 0 is normal, 2 is big snow, and a value outside it
    // leaves the sky alone.
    if (SceneChanger* changer = FindFirst<SceneChanger>(); changer && weather >= 0 && weather < std::ssize(skies))
        (changer->*skies[weather])();
}

void RoadMapCreator::CrearWorld() {
    Clear();
    // The budgets are spent from these copies, so the configured counts survive for the next run.
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;

    // PayFor refuses only at exactly zero, so a negative budget would never run out; one such
    // count means that no random tiles are laid.
    if (std::min({easyCount, mediumCount, hardCount}) >= 0)
        for (int attempt = 0; attempt < attempts; ++attempt)
            CreatOne();
    // The start goes to the front of loadmap and the end follows the last entry, so both come
    // after the random tiles.
    CreatStart();
    CreatEnd();
    // Only the recorded tiles count, not the start and the end: ten of them give 130 seconds.
    BestTime = static_cast<float>(mapsName.size()) * secondsPerTile;
}

void RoadMapCreator::Clear() {
    for (const Ref<SceneObject> tile : std::exchange(loadmap, {}))
        if (tile)
            tile->DestroyNow();
    mapIndex.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
    nowIndex = 0;
    nowVec = Vec2(0);
}

void RoadMapCreator::CreatOne() {
    if (maps.empty())
        return;
    const Asset<Template>& source = Chance().Pick(maps);
    const SceneObject* specimen = Specimen(source);
    // A tile that cannot be paid for uses up the attempt and leaves the road as it was.
    if (!specimen || !specimen->Get<Map>() || !PayFor(*specimen->Get<Map>()))
        return;

    const Vec2 entry = nowIndex == 0 ? Vec2(0, 1) : LastExit();
    // The start tile holds cell (0, 0), so the first random tile lies at (0, 1), 130 metres along
    // z. If that one leaves by (1, 0), the next lies at (1, 1).
    nowVec += entry;
    SceneObject& tile = *Lay(source, OnGround(nowVec) * tileSize, Vec3(0));
    // The tile must be turned before its angles are recorded below, and before LastExit reads its
    // exit for the next one.
    tile.Get<Map>()->ChooseRotateRandom(entry.x, entry.y);

    loadmap.push_back(&tile);
    mapIndex.push_back(nowVec);
    mapsName.push_back(tile.name);
    mapsPosition.push_back(tile.Pose().Position());
    mapsAnlge.push_back(tile.Pose().Angles());
    ++nowIndex;
}

/// What was paid before a budget turned out empty stays spent.
bool RoadMapCreator::PayFor(const Map& tile) {
    const auto pay = [](bool isOfClass, int& budget) {
        if (isOfClass && budget == 0)
            return false;
        // The bool counts as 1 or 0, so a tile outside the class passes without payment even when
        // that budget is empty.
        budget -= isOfClass;
        return true;
    };
    return pay(tile.easy, easyCountSave) && pay(tile.medium, mediumCountSave) && pay(tile.hard, hardCountSave);
}

Vec2 RoadMapCreator::LastExit() const {
    // With no tile, or one without a Map, the road goes on towards +z.
    const Map* last = loadmap.empty() ? nullptr : loadmap.back()->Get<Map>();
    return last ? last->outMapVec : Vec2(0, 1);
}

void RoadMapCreator::CreatStart() {
    startMapPosition = startMapAngle = Vec3(0);
    if (SceneObject* start = Lay(startMap, startMapPosition, startMapAngle))
        loadmap.insert(loadmap.begin(), start);
}

/// The end tile opens on its +z, so it faces back along the road.
void RoadMapCreator::CreatEnd() {
    const Vec2 exit = LastExit();
    nowVec += exit;
    endMapPosition = OnGround(nowVec) * tileSize;
    // For an exit of (1, 0) the end tile faces -x.
    endMapAngle = {0, WrapAngle(HeadingOf(OnGround(Vec2(0) - exit))), 0};
    if (SceneObject* end = Lay(endMap, endMapPosition, endMapAngle))
        loadmap.push_back(end);
}

void RoadMapCreator::CreatLevel() {
    // The three lists belong together by index, so the shortest one sets how many tiles can be
    // read.
    const size_t whole = std::min({mapsName.size(), mapsPosition.size(), mapsAnlge.size()});
    if (whole != mapsName.size() || whole != mapsPosition.size() || whole != mapsAnlge.size())
        LogError("RoadMapCreator: the record has {} names, {} positions and {} angles; only {} tiles are built",
                 mapsName.size(), mapsPosition.size(), mapsAnlge.size(), whole);

    for (size_t index = 0; index < whole; ++index)
        for (const Asset<Template>& source : maps)
            if (const SceneObject* specimen = Specimen(source); specimen && specimen->name == mapsName[index])
                Lay(source, mapsPosition[index], mapsAnlge[index]);
    Lay(startMap, startMapPosition, startMapAngle);
    Lay(endMap, endMapPosition, endMapAngle);
}

SceneObject* RoadMapCreator::Lay(const Asset<Template>& tile, Vec3 position, Vec3 angles) {
    // An unset template gives null, which is why the start and the end are optional.
    return tile ? Instantiate(tile, {&Object(), position, FromAngles(angles)}) : nullptr;
}
