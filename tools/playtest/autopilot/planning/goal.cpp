/*
 * Turns a target into the area where a route ends. A box collider is an area to touch; a target
 * with another collider, or one for which no bay is found, is a mere point. Otherwise the goal is
 * a bay, measured from the boxes at its sides.
 */
#include "playtest/autopilot/planning/goal.h"

#include "driving/missions/parking/park_area.h"
#include "engine/physics/collider.h"

namespace autopilot {
namespace {

using namespace engine;

/// The step's own bay, or else the shown one nearest to it.
const ParkArea* BayOf(SceneObject& step) {
    if (const ParkArea* own = step.FindBelow<ParkArea>())
        return own;
    const std::vector<ParkArea*> shown = FindAll<ParkArea>();
    const auto distance = [&](ParkArea* bay) { return glm::distance(bay->Pose().Position(), step.Pose().Position()); };
    // The minimum of an empty range is undefined, so that case is settled first.
    return shown.empty() ? nullptr : std::ranges::min(shown, {}, distance);
}

} // namespace

Goal Goal::At(const Transform& target) {
    if (const auto* trigger = target.Get<BoxCollider>())
        return {Footprint::Of(*trigger)};

    const ParkArea* bay = target.Get<Collider>() ? nullptr : BayOf(target.Object());
    if (!bay)
        return {{FromAbove(target.Position())}};

    Vec2 middle(0);
    for (Ref<ParkTriger> side : bay->Sides)
        middle += Footprint::Of(*Ref(side->Get<BoxCollider>())).middle / static_cast<float>(bay->Sides.size());
    const Vec2 forward = Pose::Of(bay->Pose()).Forward();
    // The gap runs from the middle to the near face of each side, and the widest is kept: 2, 2, 7
    // and 7 give 7.
    float halfLength = 0;
    for (Ref<ParkTriger> side : bay->Sides)
        halfLength = std::max(halfLength, Footprint::Of(*side->Get<BoxCollider>()).GapTo({middle, forward}));

    const Vec2 centerSize = Footprint::Of(*Ref(bay->center->Get<BoxCollider>())).halfSize;
    return {{middle, forward, centerSize}, true, !bay->needDir, halfLength};
}

} // namespace autopilot
