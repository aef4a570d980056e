/*
 * Cuts a chain of waypoints into legs of one gear and gives the points of a leg their speed
 * limits. MakeRoute does the cutting, and a leg's constructor measures the leader's way, then
 * lowers the speeds from the end backwards. In driving, Track moves the progress on;
 * CurvatureBetween, SpeedLimit, Left and Ahead answer for the place that the last Track found.
 */
#include "playtest/autopilot/planning/route.h"

namespace autopilot {
namespace {

// Metres a second.
constexpr float reversingSpeed = 2.8f, pushingTrailerSpeed = 1.6f;
constexpr float scrapingSpeed = 2;
constexpr float speedPerGap = 14; // for each metre to the nearest obstacle
constexpr float unpavedSpeed = 4;
/// The last metres before a stop are braked for more gently, so that the stop is exact.
constexpr float finalBraking = 1.3f, finalMetres = 4;

float SpeedAllowed(const Waypoint& waypoint, const Terrain& terrain) {
    const Rig& rig = terrain.rig;
    const float gap = terrain.GapAt(waypoint.stance);
    float speed = rig.SpeedFor(waypoint.curvature);
    if (gap < Obstacles::sight)
        speed = std::min(speed, scrapingSpeed + speedPerGap * gap * std::abs(gap));
    if (!terrain.roads.IsPaved(waypoint.stance.bus.position))
        speed = std::min(speed, unpavedSpeed);
    if (waypoint.distance < 0)
        speed = std::min(speed, rig.HasTrailer() ? pushingTrailerSpeed : reversingSpeed);
    return speed;
}

} // namespace

Leg::Leg(std::span<const Waypoint> waypoints, const Terrain& terrain, float endSpeed)
    : direction(waypoints.back().distance < 0 ? -1 : 1) {
    for (const Waypoint& waypoint : waypoints) {
        // The leader depends on the gear, so a waypoint shared by two legs may have a different
        // leader in each. Lengths are measured between leaders, because a pushed trailer's axle
        // covers another distance than the bus.
        const Pose leader = terrain.rig.Leader(waypoint.stance, direction);
        const float along =
            points.empty() ? 0 : points.back().along + glm::distance(points.back().leader.position, leader.position);
        points.push_back({waypoint.stance, leader, along, waypoint.leaderCurvature, SpeedAllowed(waypoint, terrain)});
    }

    // Runs backwards, so that a slow place also limits the points before it. The last point has
    // nothing left and is capped at the end speed. Two metres before a full stop, the gentler
    // braking allows about 2.3 metres a second instead of 3.1.
    for (size_t index = points.size(); index-- > 1;) {
        Point& point = points[index];
        if (const float left = points.back().along - point.along; left < finalMetres)
            point.speed = std::min(point.speed, SpeedBefore(endSpeed, left, finalBraking));
        Point& before = points[index - 1];
        before.speed = std::min(before.speed, SpeedBefore(point.speed, point.along - before.along));
    }
    // Drops the start's own limits and keeps just the braking for the second point, so a leg needs
    // at least two waypoints.
    points.front().speed = SpeedBefore(points[1].speed, points[1].along);
}

Pose Leg::Track(const Pose& leader) {
    const auto beyond = [&](const Point& point) {
        return glm::dot(leader.position - point.leader.position, point.leader.Forward()) * direction;
    };
    // Stops one segment short of the end, so that passed + 1 stays a valid index; beyond the last
    // point the progress simply runs on.
    while (passed + 2 < points.size() && beyond(points[passed + 1]) > 0)
        ++passed;

    const float past = beyond(points[passed]);
    progress = points[passed].along + past;
    return points[passed].leader.After(past * direction, points[passed + 1].curvature);
}

float Leg::CurvatureBetween(float from, float to) const {
    const auto headingAt = [&](float along) {
        const auto next = std::ranges::lower_bound(points.begin() + 1, points.end() - 1, along, {}, &Point::along);
        return next->leader.heading + (along - next->along) * direction * next->curvature;
    };
    return (headingAt(progress + to) - headingAt(progress + from)) * direction / (to - from);
}

float Leg::SpeedLimit() const {
    const Point &from = points[passed], &to = points[passed + 1];
    const float share = engine::ShareBetween(from.along, to.along, progress);
    // Under even braking the square of the speed falls evenly with distance. Halfway from 4 metres
    // a second to a stop this gives 2.8, not 2.
    return std::sqrt(glm::mix(from.speed * from.speed, to.speed * to.speed, share));
}

Route MakeRoute(std::span<const Waypoint> waypoints, const Terrain& terrain, float endSpeed) {
    Route route;
    size_t first = 0;
    for (size_t last = 1; last < waypoints.size(); ++last) {
        const bool isEnd = last + 1 == waypoints.size();
        // The end is tested first, which keeps the look at the next waypoint in range. Where the
        // gear changes, the waypoint ends one leg at a standstill and starts the next.
        if (isEnd || waypoints[last].distance * waypoints[last + 1].distance < 0) {
            route.emplace_back(waypoints.subspan(first, last + 1 - first), terrain, isEnd ? endSpeed : 0);
            first = last;
        }
    }
    return route;
}

} // namespace autopilot
