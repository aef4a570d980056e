#pragma once

#include "engine/core/random.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/hands.h"
#include "playtest/autopilot/planning/goal.h"
#include "playtest/autopilot/planning/route.h"

namespace autopilot {

/// Takes the bus to the level's current target, or without one about the streets. It keeps a route, follows it, and
/// makes a new one whenever the old one stops serving.
class Driver {
public:
    explicit Driver(SideTrips sideTrips) : sideTrips(sideTrips) {}

    /// One frame's looking and steering.
    void Drive(VehicleController& vehicle);
    /// While there is no bus to control.
    void Rest();

private:
    /// Whether the side targets are the ones to head for now.
    bool HeadsForSide() const;
    engine::Transform* CurrentTarget(const Rig& rig) const;
    void NoteTarget(const Rig& rig);
    Goal ChooseGoal(const Rig& rig);
    void Plan(const Rig& rig);
    void Replan(std::string_view reason);
    void Follow(const Rig& rig);
    float SafeSpeed(const Rig& rig, const Leg& leg);
    void EndLeg(const Rig& rig);
    void WatchForSnag(const Rig& rig, bool wantsToMove);

    SideTrips sideTrips;
    RoadMap roads;
    Hands hands;
    /// Its own, so that driving leaves the game's chance alone.
    engine::Random chance;

    engine::Ref<engine::Transform> target;
    /// Where it is heading while it has no target, or must first leave the one that it has.
    std::optional<Goal> sight;
    std::optional<Obstacles> obstacles;
    /// What has stopped the bus although the map does not show it.
    std::vector<Footprint> snags;
    Route route;

    // In scaled seconds.
    double planTime = 0;
    double lookTime = 0;
    float heldUpFor = 0;
    float snaggedFor = 0;
};

} // namespace autopilot
