/*
 * Builds what the plan lists one by one: buildings, props, fences, signs and car parks, in that
 * order. The first four go straight to their builders; a car park becomes a row of poses for cars
 * and the painted lines between them.
 */
#include "bake/city/scenery/buildings/building.h"
#include "bake/city/scenery/furniture/props.h"
#include "bake/city/scenery/ground/road_paint.h"

namespace city {
namespace {

const Vec2 spaceSize{2.9f, 5.6f}; // metres
constexpr float shareOfSpacesTaken = 0.65f;

void LayCarPark(Works& works, const CarPark& row) {
    std::vector<Pose> spaces;
    for (int index = 0; index < row.spaces; ++index)
        spaces.push_back(row.pose.Moved(index * spaceSize.x, 0));
    ParkCars(works, row.cars, spaces, shareOfSpacesTaken);

    // One line more than there are spaces, half a space off their middles: spaces at 0, 2.9 and
    // 5.8 m get lines at -1.45, 1.45, 4.35 and 7.25 m.
    for (int index = 0; index <= row.spaces; ++index)
        RoadPaint(works, "whitePaint")
            .Lay(row.pose.Moved((index - 0.5f) * spaceSize.x, 0).Rectangle({lineWidth, spaceSize.y}));
}

} // namespace

void BuildSites(Works& works) {
    for (const PlannedBuilding& building : works.plan.buildings)
        Building(works, building).Build(Range::far);
    for (const PlannedProp& prop : works.plan.props)
        PlaceProp(works, *prop.kind, prop.pose, prop.lift);
    for (const PlannedFence& fence : works.plan.fences)
        BuildFence(works, *fence.kind, fence.path);
    for (const PlannedSign& sign : works.plan.signs)
        PutUpSign(works, sign);
    for (const CarPark& row : works.plan.carParks)
        LayCarPark(works, row);
}

} // namespace city
