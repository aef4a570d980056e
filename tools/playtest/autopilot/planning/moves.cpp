/*
 * Lays out short pieces of driving as waypoints, stride by stride through Extend. Move::Trace
 * follows a fixed arc, while TraceParking corrects its steering at each stride. Both replace what
 * the caller's vector held, and it is of use only when they return true. The planner traces the
 * chosen pieces a second time to build its route, so the same arguments must give the same
 * waypoints.
 */
#include "playtest/autopilot/planning/moves.h"

#include "playtest/autopilot/planning/course_keeping.h"

namespace autopilot {
namespace {

// Metres.
constexpr float longStride = 1;
constexpr float straightLength = 2;
constexpr float shortStride = 0.6f;
constexpr float shortestParking = 1.5f, longestParking = 26;
constexpr float parkingReach = 2;
/// By which either end of the bus may miss the middle line of a bay.
constexpr float parkingTolerance = 0.14f;

/// A trailer is pushed along circles that are so much wider.
constexpr float trailerRadius = 1.5f;

void Extend(const Rig& rig, const Stance& from, float distance, float leaderCurvature, Manoeuvre& waypoints) {
    const int direction = distance < 0 ? -1 : 1;
    const float lock = 1 / rig.PlanningRadius();
    // The curvature asked for is that of the end that leads; the bus gets the one that brings it
    // about, held within what the wheels can do.
    const float curvature = glm::clamp(rig.BusCurvature(from, direction, leaderCurvature), -lock, lock);
    const Stance to = rig.Advance(from, distance, curvature);

    const Pose before = rig.Leader(from, direction), after = rig.Leader(to, direction);
    const float driven = (after.heading - before.heading) * direction / glm::distance(before.position, after.position);
    // This comes last because the stance passed in may be the last waypoint itself, which growing
    // the vector can move.
    waypoints.push_back({to, distance, curvature, driven});
}

} // namespace

std::span<const Move> Move::All() {
    // The entries are static because the planner keeps pointers to them.
    static constexpr Move moves[] = {
        {1, 0, 0}, {1, 1, 7},  {1, -1, 7}, {1, 1, 2.3f}, {1, -1, 2.3f}, {1, 2, 1.4f},  {1, -2, 1.4f},
        {1, 2, 1}, {1, -2, 1}, {-1, 0, 0}, {-1, 2, 1},   {-1, -2, 1},   {-1, 1, 2.3f}, {-1, -1, 2.3f},
    };
    return moves;
}

bool Move::Trace(const Rig& rig, const Stance& from, Manoeuvre& waypoints) const {
    const bool pushesTrailer = direction < 0 && rig.HasTrailer();
    const float arc = std::abs(headingSteps) * headingStep * radius * rig.PlanningRadius();
    const float length = headingSteps == 0 ? straightLength : arc * (pushesTrailer ? trailerRadius : 1);

    const float heading = rig.Leader(from, direction).heading;
    // Rounding first brings a stray heading back onto the grid: from 10 degrees, one step of 7.5
    // to the right ends on 15, not on 17.5. In reverse the same wheels turn the bus the other way.
    const float endHeading = (std::round(heading / headingStep) + headingSteps * direction) * headingStep;
    const float curvature = (endHeading - heading) * direction / length;
    // The rounding may ask for up to half a step more than the arc allows for. Two steps at the
    // planning radius, begun at 1.6 steps, have to end on 4, which takes 1.2 times the full lock.
    if (std::abs(curvature) * rig.PlanningRadius() > 1.01f)
        return false;

    const int strides = std::ceil(length / (pushesTrailer || std::abs(headingSteps) > 1 ? shortStride : longStride));
    waypoints.clear();
    for (int stride = 0; stride < strides; ++stride)
        Extend(rig, stride ? waypoints.back().stance : from, length * direction / strides, curvature, waypoints);
    return true;
}

bool TraceParking(const Rig& rig, const Stance& from, const Goal& bay, int direction, Manoeuvre& waypoints) {
    const bool facesAlong = glm::dot(from.bus.Forward(), bay.area.forward) > 0;
    if (!facesAlong && !bay.eitherWayRound)
        return false;

    const Vec2 forward = facesAlong ? bay.area.forward : -bay.area.forward;
    const Pose end = Pose::Along(bay.area.middle, forward).After(-rig.HullOffset());
    const auto left = [&](const Stance& stance) {
        return glm::dot(end.position - stance.bus.position, forward) * direction;
    };
    const float way = left(from);
    // Sideways the bus may be off by half of the way left: 5 metres for 10.
    if (way < shortestParking || way > longestParking || std::abs(OffsetFrom(end, from.bus.position)) > way / 2)
        return false;

    waypoints.clear();
    Stance stance = from;
    while (left(stance) > parkingTolerance / 2) {
        // A bus that turns away from the line might never get there, so the trace ends at twice
        // the way: for 10 metres, after 34 strides.
        if (waypoints.size() * shortStride > 2 * way)
            return false;
        const float curvature = CurvatureTowards(end, rig.Leader(stance, direction), direction, parkingReach);
        Extend(rig, stance, std::min(shortStride, left(stance)) * direction, curvature, waypoints);
        stance = waypoints.back().stance;
    }

    // Testing both ends of the hull catches a bus that stands askew as well as one that stands to
    // the side.
    const Footprint hull = rig.Hull(stance.bus);
    return std::abs(OffsetFrom(end, hull.At({0, 1}))) < parkingTolerance &&
           std::abs(OffsetFrom(end, hull.At({0, -1}))) < parkingTolerance;
}

} // namespace autopilot
