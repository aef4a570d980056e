#pragma once

#include "playtest/autopilot/planning/terrain.h"

#include <deque>

namespace autopilot {

/// A stance on the way, and how it is reached from the one before.
struct Waypoint {
    Stance stance;
    float distance = 0; // metres, negative in reverse
    float curvature = 0;
    float leaderCurvature = 0;
};

/// A part of a route that is driven in one gear, with the speed for each place on it.
class Leg {
public:
    /// Metres a second squared; well within what the brakes can do.
    static constexpr float braking = 2.4f;

    struct Point {
        Stance stance;
        Pose leader;
        float along = 0;     // metres from the leg's start
        float curvature = 0; // the leader's, on the way here
        float speed = 0;     // metres a second at most
    };

    /// The first waypoint is where it starts.
    Leg(std::span<const Waypoint> waypoints, const Terrain& terrain, float endSpeed);

    int Direction() const { return direction; }
    /// Finds how far along the leader has come, and gives the pose that it should have there.
    Pose Track(const Pose& leader);
    float Progress() const { return progress; }
    float Left() const { return points.back().along - progress; }
    /// From the point last passed on.
    std::span<const Point> Ahead() const { return std::span(points).subspan(passed); }

    /// The mean over a stretch of the way, counted from the progress.
    float CurvatureBetween(float from, float to) const;
    float SpeedLimit() const;

private:
    std::vector<Point> points;
    int direction = 1;
    size_t passed = 0;
    float progress = 0;
};

using Route = std::deque<Leg>;

/// Splits the waypoints where the gear changes.
Route MakeRoute(std::span<const Waypoint> waypoints, const Terrain& terrain, float endSpeed);

/// The speed from which braking reaches another within a distance.
inline float SpeedBefore(float speed, float distance, float braking = Leg::braking) {
    return std::sqrt(speed * speed + 2 * braking * std::max(distance, 0.0f));
}

} // namespace autopilot
