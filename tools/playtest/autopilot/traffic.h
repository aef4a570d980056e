#pragma once

#include "playtest/autopilot/planning/route.h"

class NpcCar;

namespace autopilot {

/// Watches the cars around the bus, and guesses that each will keep to its lane.
class Traffic {
public:
    Traffic(const RoadMap& roads, const Rig& rig);

    struct Hindrance {
        /// Metres that the bus can still drive.
        float distance;
        bool isStanding;
    };

    /// Where on the leg the bus must wait: behind a car, or short of a crossing car's path and out of every other's.
    std::optional<Hindrance> FirstOn(const Leg& leg) const;
    /// Those that are not moving, to plan a way round.
    std::vector<Footprint> Standing() const;

private:
    /// Where a car is now, and at each tick after that; only the first for one that stands.
    using Forecast = std::vector<Footprint>;

    /// A place on the leg, with the metres and the seconds until the bus is there.
    struct Passage {
        Footprint hull;
        float distance, time;
    };

    /// Metres along the leg at which the bus comes into a car's path, leaves it, and would meet the car itself.
    struct Encounter {
        std::optional<float> entry, exit, meeting;
    };

    static Forecast Foresee(const RoadMap& roads, const NpcCar& npc);
    std::vector<Passage> PassagesOn(const Leg& leg) const;
    static Encounter Meet(std::span<const Passage> passages, std::span<const Footprint> forecast);

    const Rig& rig;
    std::vector<Forecast> cars;
};

} // namespace autopilot
