/*
 * Foretells where the cars will be in the next seconds and finds the first place on a leg where
 * the bus should wait for one. The constructor takes a snapshot of the traffic, so a Traffic
 * object grows stale and has to be built anew to see later movement. FirstOn lays the bus's own
 * timed passages along the leg, has Meet compare them with the forecast of a car, and keeps the
 * nearest waiting place. A forecast of a single footprint means a standing car throughout.
 */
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
constexpr float horizon = 7;
/// The bus keeps out of any place where a car is this long before or after it.
constexpr float leadTime = 0.6f, lagTime = 1.2f;

// Metres.
constexpr float sideGap = 0.5f;
constexpr float followingGap = 3, waitingGap = 1.5f;
constexpr float shortestLook = 24;
constexpr float laneKeeping = 3;

constexpr float standingSpeed = 0.3f; // metres a second
// Metres a second squared.
constexpr float busPullAway = 1.5f, carPullAway = 3, emergencyBraking = 5;

/// The cosine of the widest angle at which a car still goes the bus's way.
constexpr float sameWay = 0.75f;

} // namespace

Traffic::Traffic(const RoadMap& roads, const Rig& rig) : rig(rig) {
    for (const Ref<NpcCar> npc : CarParkGameRule::single->trafficSystem->npcList)
        if (npc)
            cars.push_back(Foresee(roads, *npc));
}

Traffic::Forecast Traffic::Foresee(const RoadMap& roads, const NpcCar& npc) {
    Forecast forecast{Footprint::Of(*Ref(npc.Get<BoxCollider>()))};
    Pose pose{forecast[0].middle, Pose::Of(npc.Pose()).heading};
    // A car at standing speed never enters the loop and keeps its one footprint. A moving one gets
    // at least a second, and at most 18 in all, the last 6.8 seconds ahead.
    for (float speed = npc.nowSpeed; speed > standingSpeed && forecast.size() * tick < horizon;) {
        const auto lane = roads.LaneAt(pose.position, pose.Forward());
        pose =
            pose.After(speed * tick,
                       lane ? CurvatureTowards(Pose::Along(lane->position, lane->forward), pose, 1, laneKeeping) : 0);
        forecast.push_back({pose.position, pose.Forward(), forecast[0].halfSize});
        speed = Approach(speed, npc.speed, carPullAway * tick);
    }
    return forecast;
}

std::vector<Traffic::Passage> Traffic::PassagesOn(const Leg& leg) const {
    const auto hullAt = [&](const Stance& stance) {
        // In reverse the trailer goes first, so its hull stands for the rig.
        return leg.Direction() < 0 && rig.HasTrailer() ? rig.TrailerHull(stance) : rig.Hull(stance.bus);
    };
    float speed = std::abs(rig.Speed());
    // Looks further at speed: at 10 metres a second the braking distance adds about 21 metres to
    // the 24.
    const float look = shortestLook + speed * speed / (2 * Leg::braking);

    std::vector<Passage> passages{{hullAt(rig.Now()), 0, 0}};
    for (const Leg::Point& point : leg.Ahead().subspan(1)) {
        const Passage last = passages.back();
        if (last.distance > look)
            break;
        const float stride = std::max(point.along - leg.Progress() - last.distance, 0.0f);
        // The floor of 1 metre a second keeps the time finite where a point's limit is 0, as at
        // the end of a leg that stops.
        speed = std::max(std::min(SpeedBefore(speed, stride, busPullAway), point.speed), 1.0f);
        passages.push_back({hullAt(point.stance), last.distance + stride, last.time + stride / speed});
    }
    return passages;
}

Traffic::Encounter Traffic::Meet(std::span<const Passage> passages, std::span<const Footprint> forecast) {
    const bool stands = forecast.size() == 1;
    // Close to a standing car, any move is allowed that brings the bus no closer.
    const float leastGap = stands ? std::min(passages[0].hull.GapTo(forecast[0]) - 0.05f, 0.1f) : sideGap;

    Encounter encounter;
    for (const Passage& passage : passages)
        for (size_t index = 0; index < forecast.size(); ++index) {
            if (passage.hull.GapTo(forecast[index]) >= leastGap)
                continue;
            // Entry and exit bound the stretch that the car's path touches at whatever time; the
            // meeting is the first place where the times clash too.
            encounter.entry = encounter.entry.value_or(passage.distance);
            encounter.exit = passage.distance;
            // If the bus passes at 3 seconds, the footprints for 2.8 to 4 seconds clash with it.
            const float carIsLaterBy = index * tick - passage.time;
            if (stands || (carIsLaterBy > -leadTime && carIsLaterBy < lagTime))
                encounter.meeting = encounter.meeting.value_or(passage.distance);
        }
    return encounter;
}

std::optional<Traffic::Hindrance> Traffic::FirstOn(const Leg& leg) const {
    const std::vector<Passage> passages = PassagesOn(leg);
    const Footprint& hull = passages[0].hull;
    const Vec2 heading = hull.forward * static_cast<float>(leg.Direction());
    const float stoppingDistance = rig.Speed() * rig.Speed() / (2 * emergencyBraking);

    std::optional<Hindrance> first;
    const auto waitAt = [&](float distance, bool isStanding) {
        if (!first || distance < first->distance)
            first = {distance, isStanding};
    };

    std::vector<Encounter> crossings;
    for (const Forecast& car : cars) {
        const bool stands = car.size() == 1, goesAlong = glm::dot(car[0].forward, heading) > sameWay;
        const bool isAhead = glm::dot(car[0].middle - hull.middle, heading) > 0;
        const Encounter encounter = Meet(passages, car);
        if (!encounter.entry)
            continue;

        // Cars whose path the bus can still stop short of are left for the pass below. A standing
        // car with an entry also has a meeting, so it takes the second branch, and the last one
        // can count on two footprints. The waiting distance is negative when the car is already
        // nearer than the gap.
        if (!stands && *encounter.entry > stoppingDistance && !(goesAlong && isAhead))
            crossings.push_back(encounter);
        else if (encounter.meeting && (stands || (goesAlong && isAhead)))
            waitAt(*encounter.meeting - followingGap, stands);
        else if (const auto near = Meet(passages, std::span(car).first(2)).meeting; near && isAhead)
            waitAt(*near - waitingGap, false); // too late to keep out of its path: go on, unless it is right in front
    }

    // Farthest first, because waiting at one crossing can leave the bus standing in the path of a
    // nearer one. If paths cover 10 to 14 and 15 to 18 metres and the second has a meeting, the
    // bus would wait at 13.5; that is within 1.5 metres of the first path's exit, so the wait
    // moves back to 8.5.
    std::ranges::sort(crossings, std::greater(), &Encounter::entry);
    for (const Encounter& crossing : crossings)
        if (crossing.meeting || (first && first->distance < *crossing.exit + waitingGap))
            waitAt(*crossing.entry - waitingGap, false);
    return first;
}

// These are the cars that stood when the snapshot was taken, including those that may pull away
// later.
std::vector<Footprint> Traffic::Standing() const {
    std::vector<Footprint> standing;
    for (const Forecast& car : cars)
        if (car.size() == 1)
            standing.push_back(car[0]);
    return standing;
}

} // namespace autopilot
