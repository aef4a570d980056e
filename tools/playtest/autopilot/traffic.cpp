#include "playtest/autopilot/traffic.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/world/traffic/easy_traffic_system.h"
#include "driving/world/traffic/npc_car.h"
#include "engine/physics/collider.h"
#include "playtest/autopilot/planning/course_keeping.h"

namespace autopilot {
namespace {

using namespace engine;

// Seconds.
constexpr float tick = 0.4f;
constexpr float horizon = 6;
/// The bus keeps out of any place where a car is this long before or after it.
constexpr float leadTime = 0.8f, lagTime = 1.2f;

// Metres.
constexpr float sideGap = 0.25f;
constexpr float followingGap = 3;
constexpr float shortestLook = 12;

constexpr float standingSpeed = 0.3f; // metres a second
constexpr float pullAway = 1.6f;      // metres a second squared

} // namespace

Traffic::Traffic(const RoadMap& roads, const Rig& rig) : rig(rig) {
    for (const Ref<NpcCar> npc : CarParkGameRule::single->trafficSystem->npcList)
        if (npc)
            cars.push_back(Foresee(roads, *npc));
}

Traffic::Car Traffic::Foresee(const RoadMap& roads, const NpcCar& npc) {
    constexpr float laneKeeping = 3; // metres
    Car car{npc.nowSpeed, {Footprint::Of(*Ref(npc.Get<BoxCollider>()))}};
    Pose pose{car.forecast[0].middle, Pose::Of(npc.Pose()).heading};
    while (car.speed > standingSpeed && car.forecast.size() * tick < horizon) {
        float curvature = 0;
        if (const auto lane = roads.LaneAt(pose.position, pose.Forward()))
            curvature =
                CurvatureTowards({lane->position, std::atan2(lane->forward.x, lane->forward.y)}, pose, 1, laneKeeping);
        pose = pose.After(car.speed * tick, curvature);
        car.forecast.push_back({pose.position, pose.Forward(), car.forecast[0].halfSize});
    }
    return car;
}

/// Such a car brakes for the bus, and stopping for it would only hold both up.
bool Traffic::IsBehind(const Car& car, int direction) const {
    const Footprint hull = rig.Hull(rig.Now().bus);
    return glm::dot(car.forecast[0].middle - hull.middle, hull.forward) * direction < 0 && car.speed > standingSpeed;
}

std::optional<Traffic::Hindrance> Traffic::FirstOn(const Leg& leg) const {
    float speed = std::abs(rig.Speed());
    const float look = shortestLook + speed * speed / (2 * Leg::braking);
    const Footprint now = rig.Hull(rig.Now().bus);
    std::vector<const Car*> watched;
    for (const Car& car : cars)
        if (!IsBehind(car, leg.Direction()) && now.GapTo(car.forecast[0]) < look + car.speed * horizon)
            watched.push_back(&car);

    float time = 0, distance = 0;
    for (const Leg::Point& point : leg.Ahead().subspan(1)) {
        const float stride = std::max(point.along - leg.Progress() - distance, 0.0f);
        speed = std::max(std::min(SpeedBefore(speed, stride, pullAway), point.speed), 1.0f);
        time += stride / speed;
        distance += stride;
        if (distance > look || watched.empty())
            break;

        const Footprint hull =
            leg.Direction() < 0 && rig.HasTrailer() ? rig.TrailerHull(point.stance) : rig.Hull(point.stance.bus);
        for (const Car* car : watched) {
            const int lastTick = car->forecast.size() - 1;
            const int first = glm::clamp<int>((time - leadTime) / tick, 0, lastTick);
            const int last = glm::clamp<int>((time + lagTime) / tick, 0, lastTick);
            for (int index = first; index <= last; ++index) {
                // Where the bus already is, it gains nothing by waiting, and driving away is no danger.
                const Footprint& there = car->forecast[index];
                if (hull.GapTo(there) < std::min(lastTick ? sideGap : 0, now.GapTo(there) - 0.05f) &&
                    (index == 0 || now.GapTo(there) > 0))
                    return Hindrance{distance - followingGap, lastTick == 0};
            }
        }
    }
    return std::nullopt;
}

std::vector<Footprint> Traffic::Standing() const {
    std::vector<Footprint> standing;
    for (const Car& car : cars)
        if (car.speed <= standingSpeed)
            standing.push_back(car.forecast[0]);
    return standing;
}

} // namespace autopilot
