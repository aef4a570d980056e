#pragma once

#include "playtest/autopilot/planning/route.h"

class NpcCar;

namespace autopilot {

/// Watches the cars around the bus, and guesses that each will keep its lane and its speed.
class Traffic {
public:
    Traffic(const RoadMap& roads, const Rig& rig);

    struct Hindrance {
        /// Metres that the bus can still drive.
        float distance;
        bool isStanding;
    };

    /// The first car that the bus would meet along the leg.
    std::optional<Hindrance> FirstOn(const Leg& leg) const;
    /// Those that are not moving, to plan a way round.
    std::vector<Footprint> Standing() const;

private:
    struct Car {
        float speed;
        /// Where it is now, and at each tick after that.
        std::vector<Footprint> forecast;
    };

    static Car Foresee(const RoadMap& roads, const NpcCar& npc);
    bool IsBehind(const Car& car, int direction) const;

    const Rig& rig;
    std::vector<Car> cars;
};

} // namespace autopilot
