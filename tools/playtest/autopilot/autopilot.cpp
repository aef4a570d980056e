/*
 * Plays a level with the player's bus until it is decided, time runs out or the game wants to
 * quit, and reads single values of the bus by name. Each round of the loop either taps away a tip
 * or sets the controls and lets the playthrough run a frame. The bus and the outcome are looked up
 * afresh through the level's rule, so without one there is no bus and the outcome counts as open.
 */
#include "playtest/autopilot/autopilot.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/missions/steps/tip_node.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "playtest/arguments.h"
#include "playtest/autopilot/driver.h"
#include "playtest/playthrough.h"

namespace autopilot {
namespace {

using namespace engine;
using Outcome = CarParkGameRule::Outcome;

/// Rides on the bus and logs what it runs into, for whoever tunes a level.
class BumpLog : public Component {
    void OnCollision(const Collision& collision) override {
        const Vec3 place = Pose().Position();
        LogInfo("autopilot: touched {} at {:.0f}, {:.0f}, doing {:.0f} km/h", collision.other.Object().name, place.x,
                place.z, Get<VehicleController>()->speed);
    }

    DESCRIBE(BumpLog, Component)
};

VehicleController* Bus() {
    return CarParkGameRule::single ? CarParkGameRule::single->userCar.Get() : nullptr;
}

Outcome OutcomeNow() {
    return CarParkGameRule::single ? CarParkGameRule::single->outcome() : Outcome::Open;
}

bool TipAwaitsATap() {
    return Clock::TimeScale() == 0 && std::ranges::any_of(FindAll<TipNode>(), &TipNode::readOver);
}

} // namespace

std::string Drive(playtest::Playthrough& play, double seconds, SideTrips sideTrips) {
    if (!CarParkGameRule::single)
        playtest::Fail("there is no level to drive in");

    Driver driver(sideTrips);
    // Real time goes on while a tip holds the game's clock at 0, so the limit still runs out.
    const double end = Clock::RealTime() + seconds;
    while (Clock::RealTime() < end && OutcomeNow() == Outcome::Open && !play.Current().WantsToQuit()) {
        if (TipAwaitsATap()) {
            play.Tap(Input::ScreenSize() / 2.0f);
            continue;
        }
        if (Bus())
            Bus()->Object().GetOrAdd<BumpLog>();
        // Without control the bus brakes and drops its route. When only the clock stands still
        // neither branch runs, so the keys and the route stay as they were.
        if (!Bus() || !Bus()->canControl)
            driver.Rest();
        else if (Clock::TimeScale() > 0)
            driver.Drive(*Bus());
        play.Frame();
    }
    return OutcomeNow() == Outcome::Open ? "driving" : OutcomeNow() == Outcome::Won ? "won" : "failed";
}

std::string BusValue(const std::string& name) {
    using Vehicle = const VehicleController&;
    static const std::map<std::string, float (*)(Vehicle)> values = {
        {"speed", [](Vehicle bus) { return bus.speed; }},
        {"x", [](Vehicle bus) { return bus.Pose().Position().x; }},
        {"y", [](Vehicle bus) { return bus.Pose().Position().y; }},
        {"z", [](Vehicle bus) { return bus.Pose().Position().z; }},
        {"yaw", [](Vehicle bus) { return bus.Pose().Angles().y; }},
    };
    // The name is checked before the bus, so a wrong one fails even while the answer would be
    // "none".
    if (!values.contains(name))
        playtest::FailUnknown("value of the bus", name, playtest::KeysOf(values));
    return Bus() ? ToText(values.at(name)(*Bus())) : "none";
}

} // namespace autopilot
