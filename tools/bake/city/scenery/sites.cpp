#include "bake/city/scenery/buildings/building.h"
#include "bake/city/scenery/furniture/props.h"

namespace city {

void BuildSites(Works& works) {
    for (const PlannedBuilding& building : works.plan.buildings)
        Building(works, building).Build(Range::far);
    for (const PlannedProp& prop : works.plan.props)
        PlaceProp(works, *prop.kind, prop.pose, prop.lift);
    for (const PlannedFence& fence : works.plan.fences)
        BuildFence(works, *fence.kind, fence.path);
    for (const PlannedSign& sign : works.plan.signs)
        PutUpSign(works, sign);
}

} // namespace city
