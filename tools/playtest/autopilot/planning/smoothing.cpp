#include "playtest/autopilot/planning/smoothing.h"

namespace autopilot {
namespace {

/// How many waypoints a curve spans, pass by pass.
constexpr std::array spans{16, 32, 64, 40, 24, 12, 48, 20};
constexpr float widestTurn = 1.9f; // radians
/// Radians by which a curve may leave the trailer pointing otherwise than the route after it expects.
constexpr float trailerTolerance = 0.03f;

/// The cubic that leaves and arrives as the two do. False when it cannot be steered.
bool TraceCurve(const Rig& rig, const Stance& from, const Stance& to, std::span<Waypoint> curve) {
    const float turn = to.bus.heading - from.bus.heading;
    if (std::abs(turn) > widestTurn)
        return false;

    // Tangents of this length make a symmetric turn a circle's arc.
    const Vec2 chord = to.bus.position - from.bus.position;
    const float tangent = glm::length(chord) / std::pow(std::cos(turn / 4), 2.0f);
    const Vec2 leaving = from.bus.Forward() * tangent, arriving = to.bus.Forward() * tangent;
    const Vec2 square = 3.0f * chord - 2.0f * leaving - arriving, cube = leaving + arriving - 2.0f * chord;

    Stance stance = from;
    for (size_t index = 0; index < curve.size(); ++index) {
        const float t = (index + 1.0f) / curve.size();
        const Vec2 position = from.bus.position + ((cube * t + square) * t + leaving) * t;
        const Vec2 forward = (3.0f * cube * t + 2.0f * square) * t + leaving;
        const float distance = glm::distance(stance.bus.position, position);
        const float curvature = Wrapped(std::atan2(forward.x, forward.y) - stance.bus.heading) / distance;
        if (!(std::abs(curvature) * rig.PlanningRadius() <= 1))
            return false;

        stance = rig.Advance(stance, distance, curvature);
        stance.bus.position = position;
        curve[index] = {stance, distance, curvature, curvature};
    }
    return std::abs(stance.trailerHeading - to.trailerHeading) < trailerTolerance;
}

} // namespace

void Smooth(std::vector<Waypoint>& waypoints, const Tariff& tariff) {
    const auto isForward = [](const Waypoint& waypoint) { return waypoint.distance > 0; };
    std::vector<Waypoint> curve;
    for (const size_t span : spans) {
        for (size_t first = 0; first + span < waypoints.size(); first += span / 4) {
            // The waypoint after the curve is priced with it, for the steering that it takes to go on.
            const auto old = std::span(waypoints).subspan(first + 1, std::min(span + 1, waypoints.size() - first - 1));
            curve.assign(old.begin(), old.end());
            if (!std::ranges::all_of(old.first(span), isForward) ||
                !TraceCurve(tariff.terrain.rig, waypoints[first].stance, old[span - 1].stance,
                            std::span(curve).first(span)))
                continue;

            float driven = 0;
            for (size_t index = 1; index <= first; ++index)
                driven += std::abs(waypoints[index].distance);
            if (tariff.CostOf(waypoints[first], driven, curve) < tariff.CostOf(waypoints[first], driven, old))
                std::ranges::copy(curve, old.begin());
        }
    }
}

} // namespace autopilot
