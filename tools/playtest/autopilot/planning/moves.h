#pragma once

#include "playtest/autopilot/planning/goal.h"
#include "playtest/autopilot/planning/route.h"

// The short manoeuvres from which a route is put together.
namespace autopilot {

using Manoeuvre = std::vector<Waypoint>;

/// Moves end on one of so many headings, so that a route can run dead straight along the streets.
constexpr int headingCount = 48;
constexpr float headingStep = glm::two_pi<float>() / headingCount;

/// A straight or an arc of a few metres.
struct Move {
    int direction;
    int headingSteps; // positive with the wheels to the right
    float radius;     // in planning radii

    static std::span<const Move> All();
    /// False when the steering cannot do it from there.
    bool Trace(const Rig& rig, const Stance& from, Manoeuvre& waypoints) const;
};

/// Steers onto the bay's middle line and along it to its middle. False unless that leaves the bus square in the bay.
bool TraceParking(const Rig& rig, const Stance& from, const Goal& bay, int direction, Manoeuvre& waypoints);

} // namespace autopilot
