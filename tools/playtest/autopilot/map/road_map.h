#pragma once

#include "playtest/autopilot/map/grid.h"

#include <optional>

namespace engine {
class Node;
}

namespace autopilot {

/// The town's lanes, and which of its ground is paved for driving.
class RoadMap {
public:
    /// Metres from a lane beyond which it is not seen.
    static constexpr float laneReach = 4;

    /// From the baked file data/town_roads.yaml.
    RoadMap();

    /// Between the kerbs of a street or a yard.
    bool IsPaved(Vec2 point) const { return paved.At(point); }
    /// None where there is no ground.
    std::optional<float> HeightAt(Vec2 point) const;

    /// The nearest point of a lane that runs roughly that way.
    struct LanePoint {
        Vec2 position, forward;
        float distance;
    };
    std::optional<LanePoint> LaneAt(Vec2 point, Vec2 forward) const;

    /// The middle of each lane of the streets.
    const std::vector<Pose>& Sights() const { return sights; }

private:
    struct Stretch {
        Vec2 from, forward;
        float length;
    };

    void AddLane(const engine::Node& lane);
    void Pave(const engine::Node& kerbs);

    Grid<uint8_t> paved{0.4f};
    Grid<std::vector<Stretch>> stretches{4};
    mutable Grid<float> heights;
    std::vector<Pose> sights;
};

} // namespace autopilot
