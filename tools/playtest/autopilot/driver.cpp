/*
 * Drives the bus along a planned route, one call of Drive a frame, and plans anew when the route
 * stops serving. Each frame first settles the target, then plans if there is no route and planTime
 * has come, then follows the first leg or rests. An empty route is the signal between the parts:
 * whatever gives a route up only empties it, and Drive refills it. The timers for cars and snags
 * turn a long standstill into extra obstacles for the next plan.
 */
#include "playtest/autopilot/driver.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"
#include "driving/level/zones.h"
#include "driving/missions/parking/park_area.h"
#include "playtest/autopilot/planning/course_keeping.h"
#include "playtest/autopilot/planning/planner.h"
#include "playtest/autopilot/traffic.h"

namespace autopilot {
namespace {

using namespace engine;

// Seconds.
constexpr float waitForTarget = 4;
constexpr float retryAfter = 2;
constexpr float lookAroundEvery = 1;
constexpr float patienceWithCars = 2.5f, patienceWithSnags = 2.5f;
constexpr float steeringLag = 0.1f, steeringTime = 0.3f;

// Metres.
constexpr float arrival = 0.06f;
constexpr float offCourse = 1.2f;
constexpr float nearestSight = 120, furthestSight = 300;

// Metres a second.
constexpr float creep = 0.55f, standstill = 0.1f;
/// With more lock than this still to turn, the bus creeps.
constexpr float steeringBehind = 0.45f;

InGameMission& Mission() {
    return *CarParkGameRule::single->ingameMission;
}

// A bay counts only when it has its bar and its time is already running.
bool IsBeingJudged(const Transform& step) {
    const ParkArea* bay = step.Object().FindBelow<ParkArea>();
    return bay && bay->bar && bay->time > 0;
}

bool HasLanded(const VehicleController& vehicle) {
    return std::ranges::any_of(vehicle.rearWheels, [](Ref<WheelCollider> wheel) { return wheel->IsOnGround(); });
}

} // namespace

void Driver::Rest() {
    hands.Steer(0);
    hands.Stop();
    // The bus may stand elsewhere once it can be driven again, so it will need a new plan.
    route.clear();
}

void Driver::Drive(VehicleController& vehicle) {
    const Rig rig(vehicle);
    NoteTarget(rig);
    // A route exists only after Plan has filled obstacles, so they can be used here unchecked.
    if (!route.empty() && Clock::ScaledTime() >= lookTime) {
        lookTime = Clock::ScaledTime() + lookAroundEvery;
        if (obstacles->HaveChanged())
            Replan("something has moved");
    }

    // While the bay's time runs and the bus stands, no plan is made; a new route would drive it
    // out again.
    const bool waitsForJudge = target && IsBeingJudged(*target) && std::abs(rig.Speed()) < standstill;
    if (route.empty() && Clock::ScaledTime() >= planTime && HasLanded(vehicle) && !waitsForJudge)
        Plan(rig);
    if (route.empty())
        Rest();
    else
        Follow(rig);
}

bool Driver::HeadsForSide() const {
    const auto isLive = [](const Ref<Transform>& place) { return static_cast<bool>(place); };
    const bool hasSide = std::ranges::any_of(Mission().othertarget, isLive);
    // With Take, any live side target comes first. With Leave, side targets get their turn only
    // once no main target is live.
    return hasSide && (sideTrips == SideTrips::Take || !std::ranges::any_of(Mission().mainTarget, isLive));
}

/// The nearest, as the guidance arrow has it.
Transform* Driver::CurrentTarget(const Rig& rig) const {
    Transform* nearest = nullptr;
    for (const Ref<Transform>& place : Mission().Targets(HeadsForSide()))
        if (place && (!nearest || InGameMission::GetTwoTargetDistance(rig.Vehicle().Pose(), *place) <
                                      InGameMission::GetTwoTargetDistance(rig.Vehicle().Pose(), *nearest)))
            nearest = place.Get();
    return nearest;
}

void Driver::NoteTarget(const Rig& rig) {
    // Of several targets it keeps to the one that it has, however near another comes.
    if (target && std::ranges::count(Mission().Targets(HeadsForSide()), target) > 0)
        return;
    Transform* current = CurrentTarget(rig);
    const bool isFirstLook = planTime == 0;
    // With no target found and none held, nothing is new and the trip about the streets goes on.
    // The first look must pass, since it sets planTime.
    if (!current && !target && !isFirstLook)
        return;

    target = current;
    sight.reset();
    snags.clear();
    route.clear();
    // With a target, or in free mode, planning may start at once. Otherwise it waits 4 seconds,
    // and a target that turns up meanwhile ends the wait.
    planTime = Clock::ScaledTime() + (current || CarParkGameRule::single->isFreeMode ? 0 : waitForTarget);
}

Goal Driver::ChooseGoal(const Rig& rig) {
    const Pose bus = rig.Now().bus;
    const EndTriger* finish = target ? nullptr : FindFirst<EndTriger>();
    if (target || finish) {
        // A trigger counts only a fresh entry, so one that the bus is already in has to be left first.
        const Goal goal = Goal::At(target ? *target : finish->Pose());
        if (goal.isBay || rig.Hull(bus).GapTo(goal.area) > 0)
            return goal;
        // Straight ahead by twice the area's half diagonal plus half the bus: an area of half size
        // (3, 4) and a bus 12 m long give 2 * (5 + 6) = 22 m.
        const float wayOut = 2 * (glm::length(goal.area.halfSize) + rig.Hull(bus).halfSize.y);
        return {{bus.After(wayOut).position, bus.Forward(), Vec2(2)}};
    }

    // The place is kept across plans, so a detour still leads to it. Arrival, a failed plan or a
    // change of target clears it.
    if (!sight) {
        std::vector<Pose> sights = roads.Sights();
        // Drops places nearer than 120 m or further than 300 m, and those behind the bus, where
        // the dot product is negative.
        std::erase_if(sights, [&](const Pose& place) {
            const float distance = glm::distance(place.position, bus.position);
            return distance < nearestSight || distance > furthestSight ||
                   glm::dot(place.position - bus.position, bus.Forward()) < 0;
        });
        const Pose& place = chance.Pick(sights.empty() ? roads.Sights() : sights);
        sight = Goal{{place.position, place.Forward(), {0.5f, 2}}};
    }
    return *sight;
}

void Driver::Plan(const Rig& rig) {
    const Goal goal = ChooseGoal(rig);
    if (!obstacles)
        obstacles.emplace(roads, rig);
    obstacles->LookAround(rig);
    // Snags live in the driver and are handed over again at each plan, as the map does not know
    // them.
    for (const Footprint& snag : snags)
        obstacles->Add(snag);
    // Standing cars block the plan only after the bus has waited behind one for over 2.5 seconds.
    // Replan leaves that time untouched for this test, so the reset has to come after it.
    if (heldUpFor > patienceWithCars)
        for (const Footprint& car : Traffic(roads, rig).Standing())
            obstacles->Add(car);
    heldUpFor = snaggedFor = 0;

    const Terrain terrain{roads, *obstacles, rig};
    route = Planner(terrain, goal).Plan();
    if (!route.empty())
        return;

    const Vec2 from = rig.Now().bus.position, to = goal.area.middle;
    LogInfo("autopilot: no way from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y);
    planTime = Clock::ScaledTime() + retryAfter;
    // Giving up the snags and the place in sight gives the next try, 2 seconds on, fewer obstacles
    // and, without a target, somewhere else to go.
    snags.clear();
    sight.reset();
}

// Needs a route, since it reads the first leg. It leaves planTime alone, so the next plan need not
// wait.
void Driver::Replan(std::string_view reason) {
    const Vec2 place = route.front().Ahead().front().stance.bus.position;
    LogInfo("autopilot: {} at {:.0f}, {:.0f}", reason, place.x, place.y);
    route.clear();
}

void Driver::Follow(const Rig& rig) {
    Leg& leg = route.front();
    const int direction = leg.Direction();
    const Stance stance = rig.Now();
    const Pose leader = rig.Leader(stance, direction);
    const Pose course = leg.Track(leader);
    if (leg.Left() < arrival)
        return EndLeg(rig);
    if (std::abs(OffsetFrom(course, leader.position)) > offCourse)
        return Replan("off course");

    // It turns in early and gradually, since the wheels take time to swing, and corrects more gently the faster it
    // goes.
    const float speed = std::abs(rig.Speed());
    // At 10 m/s the lead is 1 m and the blend 1.6 m, so the curvature is taken from 0.6 m behind
    // to 2.6 m ahead.
    const float lead = speed * steeringLag, blend = 0.1f + speed * steeringTime / 2;
    const float correction = CurvatureTowards(course, leader, direction, 2 + speed * 0.45f);
    const float curvature =
        rig.BusCurvature(stance, direction, leg.CurvatureBetween(lead - blend, lead + blend) + correction);
    // Curvature is one over the radius, so this product is the share of full lock: a 20 m curve
    // with a turn radius of 10 m needs 0.5. Tighter curves are held at full lock.
    const float lock = glm::clamp(curvature * rig.Vehicle().TurnRadius(speed), -1.0f, 1.0f);
    hands.Steer(lock);

    float wanted = SafeSpeed(rig, leg);
    // Below 1.1 m/s the bus brakes until the wheels have nearly caught up; above that it keeps
    // rolling while they turn.
    if (std::abs(lock - rig.Vehicle().Steering()) > steeringBehind && speed < 2 * creep)
        wanted = 0;
    hands.Drive(rig, direction, wanted);

    // A standstill that was asked for does not count as being stuck.
    WatchForSnag(rig, wanted > 0);
    // The watch for snags may just have emptied the route, and Replan must not be called without
    // one.
    if (heldUpFor > patienceWithCars && !route.empty())
        Replan("held up by a car");
}

float Driver::SafeSpeed(const Rig& rig, const Leg& leg) {
    const float limit = std::max(leg.SpeedLimit(), creep);
    const auto car = Traffic(roads, rig).FirstOn(leg);
    const float beforeCar = car ? SpeedBefore(0, car->distance) : limit;
    // Counts only while a standing car is ahead and the bus is slower than creep; a single frame
    // without either starts it again from 0.
    heldUpFor = car && car->isStanding && std::abs(rig.Speed()) < creep ? heldUpFor + Clock::FrameTime() : 0;
    // A speed below creep becomes a full stop, so the bus does not inch up to the car.
    return beforeCar < creep ? 0 : std::min(limit, beforeCar);
}

void Driver::EndLeg(const Rig& rig) {
    // Only the last leg, and only with a limit above creep, is left while rolling. At other ends
    // the bus brakes, and Follow comes back here each frame until it stands.
    const bool passesOn = route.size() == 1 && route.front().SpeedLimit() > creep;
    if (!passesOn)
        hands.Stop();
    if (!passesOn && std::abs(rig.Speed()) > standstill)
        return;

    route.pop_front();
    if (route.empty()) {
        sight.reset();
        // After passing on it plans at once, after a stop half a second later.
        planTime = Clock::ScaledTime() + (passesOn ? 0 : retryAfter / 4);
    }
}

void Driver::WatchForSnag(const Rig& rig, bool wantsToMove) {
    snaggedFor = wantsToMove && std::abs(rig.Speed()) < standstill ? snaggedFor + Clock::FrameTime() : 0;
    if (snaggedFor < patienceWithSnags)
        return;

    const Footprint hull = rig.Hull(rig.Now().bus);
    const float direction = route.front().Direction();
    constexpr float thickness = 0.2f; // metres
    // A strip as wide as the bus, beyond its front or, in reverse, its rear. Its middle lies 0.2 m
    // out and it is 0.2 m thick, so it covers 0.1 to 0.3 m from the edge and leaves the hull
    // itself free.
    snags.push_back({hull.At({0, direction}) + hull.forward * direction * thickness,
                     hull.forward,
                     {hull.halfSize.x, thickness / 2}});
    Replan("stuck");
}

} // namespace autopilot
