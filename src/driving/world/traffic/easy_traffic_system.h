#pragma once

#include "engine/scene/scene.h"
#include "engine/spline/spline.h"

class CreatCarTrigger;
class NpcCar;

/// Fills the roads around the bus with cars, and remembers the last place on a road that the bus has passed.
class EasyTrafficSystem : public engine::Component {
public:
    std::vector<engine::Ref<engine::Spline>> roads;
    std::vector<engine::Asset<engine::Template>> cars;
    float creatPointDistance = 10; // metres between spawn points
    std::vector<engine::Ref<NpcCar>> npcList;
    int maxNpc = 10;
    bool canUse = false;
    /// Where the bus is put back on the road.
    engine::Vec3 oldCarPosition{-535.71f, -14.11899f, 778.52f};
    engine::Vec3 oldCarAngle{0, 85.42484f, 0};

    /// May put a car on the spawn point.
    void CreatCar(const CreatCarTrigger& point);
    void SetCanUse() { canUse = true; }
    void SetAllRoadNoActive();

    /// False until the safe point has first been set in play.
    bool HasSafePoint() const { return hasSafePoint; }
    void FreashPoint(engine::Vec3 position, engine::Vec3 angles);
    void IntOldPosition();

    /// For watching the traffic: the cars made so far, and the longest that a live one has stood still, in seconds.
    int CarsMade() const { return carsMade; }
    float LongestStandstill() const;

    /// For the author: lays spawn points along every spline below the system.
    void CreatPoints();
    void ClearPoints();

private:
    void OnFirstFrame() override;
    void CreatPoint(engine::Spline& road, float parameter);

    bool hasSafePoint = false;
    int carsMade = 0;

    DESCRIBE(EasyTrafficSystem, Component, roads, cars, creatPointDistance, npcList, maxNpc, canUse, oldCarPosition,
             oldCarAngle, CreatPoints, ClearPoints, SetCanUse, SetAllRoadNoActive, IntOldPosition, CreatCar, CarsMade,
             LongestStandstill)
};

/// A spawn point. It offers a car when the bus's traffic zone reaches it, and becomes the safe point when the bus
/// passes.
class CreatCarTrigger : public engine::Component {
public:
    engine::Ref<EasyTrafficSystem> rootSystem;
    /// Where a car from here drives first.
    engine::SplinePoint target;
    std::vector<engine::Ref<engine::SceneObject>> occupyCars;

    /// Takes the first control point at or beyond the parameter.
    void GetTarget(engine::Spline& road, float parameter);
    void ClearEmpty() { engine::DropDead(occupyCars); }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

    DESCRIBE(CreatCarTrigger, Component, rootSystem, target, occupyCars, ClearEmpty)
};
