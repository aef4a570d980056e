/*
 * Makes traffic on demand around the bus. CreatPoints lays spawn points along the splines
 * beforehand. In play, a point that the bus's traffic zone enters asks CreatCar for a car if no
 * other stands on it, and the new car drives off to that point's target. The same points report
 * the bus's passing through FreashPoint, which keeps a single safe pose.
 */
#include "driving/world/traffic/easy_traffic_system.h"

#include "driving/level/bus_parts.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/vehicle/vehicle_controller.h"
#include "driving/world/traffic/npc_car.h"

using namespace engine;

namespace {

constexpr float hideRoadsDelay = 0.1f; // seconds
constexpr float startDelay = 1;        // seconds
constexpr int percentLeftEmpty = 31;

} // namespace

void EasyTrafficSystem::OnFirstFrame() {
    InvokeAfter(hideRoadsDelay, &EasyTrafficSystem::SetAllRoadNoActive);
    InvokeAfter(startDelay, &EasyTrafficSystem::SetCanUse);
    InvokeAfter(startDelay, &EasyTrafficSystem::IntOldPosition);
}

void EasyTrafficSystem::SetAllRoadNoActive() {
    for (const Ref<Spline> road : roads)
        road->Object().SetActive(false);
}

void EasyTrafficSystem::CreatCar(const CreatCarTrigger& point) {
    // Int leaves out its upper bound, so the draw is 0 to 99, and the 31 values from 0 to 30 leave
    // the point empty.
    if (!canUse || Chance().Int(0, 100) < percentLeftEmpty)
        return;
    // Cars destroyed since the last call must go before the count, or they would use up maxNpc.
    DropDead(npcList);
    if (std::ssize(npcList) >= maxNpc || cars.empty())
        return;

    const Placement onPoint{.position = point.Pose().Position(), .rotation = Facing(point.Pose().Forward())};
    if (auto* car = Instantiate<NpcCar>(Chance().Pick(cars), onPoint)) {
        car->target = point.target;
        npcList.push_back(car);
        ++carsMade;
    }
}

float EasyTrafficSystem::LongestStandstill() const {
    float longest = 0;
    // The list is cleared of dead cars in CreatCar, so it may hold some here.
    for (const Ref<NpcCar> car : npcList)
        if (car)
            longest = std::max(longest, car->StandingTime());
    return longest;
}

void EasyTrafficSystem::FreashPoint(Vec3 position, Vec3 angles) {
    oldCarPosition = position;
    oldCarAngle = angles;
    hasSafePoint = true;
}

void EasyTrafficSystem::IntOldPosition() {
    if (!CarParkGameRule::single || !CarParkGameRule::single->userCar)
        return;
    const Transform& bus = CarParkGameRule::single->userCar->Pose();
    FreashPoint(bus.Position(), bus.Angles());
}

void EasyTrafficSystem::CreatPoints() {
    // A step of zero or less would keep the loop below from reaching the end of a road.
    if (creatPointDistance <= 0)
        return LogError("EasyTrafficSystem: creatPointDistance must be above 0");

    // Old points go first, so laying them again does not double them.
    ClearPoints();
    roads.clear();
    for (Spline* road : Object().FindAllBelow<Spline>(Among::All)) {
        roads.push_back(road);
        road->Refresh();
        // The end itself gets no point: at a spacing of 10 metres, a road of 25 metres has them at
        // 0, 10 and 20.
        for (float distance = 0; road->ParameterAt(distance) < 1; distance += creatPointDistance)
            CreatPoint(*road, road->ParameterAt(distance));
    }
}

void EasyTrafficSystem::CreatPoint(Spline& road, float parameter) {
    const Placement onRoad{&Object(), road.Position(parameter), Facing(road.Tangent(parameter))};
    const Ref<CreatCarTrigger> point = Instantiate<CreatCarTrigger>("CarTriggerPoint", onRoad);
    point->rootSystem = this;
    point->GetTarget(road, parameter);
}

void EasyTrafficSystem::ClearPoints() {
    for (CreatCarTrigger* point : Object().FindAllBelow<CreatCarTrigger>(Among::All))
        point->Object().DestroyNow();
}

void CreatCarTrigger::GetTarget(Spline& road, float parameter) {
    for (int index = 0; index < road.PointCount(); ++index) {
        // With control points at 0, 0.5 and 1, a parameter of 0.3 takes the one at 0.5.
        if (road.ParameterOfPoint(index) >= parameter) {
            target = road.Point(index);
            return;
        }
    }
}

void CreatCarTrigger::OnTriggerEnter(Collider& other) {
    const Ref<SceneObject> visitor = &other.Object();
    if (IsTrafficCar(other) && std::ranges::count(occupyCars, visitor) == 0)
        occupyCars.push_back(visitor);

    if (IsTrafficZone(other)) {
        // A car destroyed while standing here would otherwise still count as an occupant and block
        // the point.
        ClearEmpty();
        if (occupyCars.empty())
            rootSystem->CreatCar(*this);
    }

    // The pitch comes from the point and the heading from the bus, so the safe pose faces the way
    // the bus was going, without roll.
    if (IsDetectionBox(other))
        rootSystem->FreashPoint(Pose().Position(), {Pose().Angles().x, visitor->Root().Pose().Angles().y, 0});
}

void CreatCarTrigger::OnTriggerLeave(Collider& other) {
    std::erase(occupyCars, Ref(&other.Object()));
}
