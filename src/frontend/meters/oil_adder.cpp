/*
 * Keeps the fuel in Main::User and runs two clocks on it. DecreaseOil takes fuel in steps of
 * scaled time while decreaseOil is set, and a step on an empty tank leads, if postOnBuyOil is
 * armed, through DelayPost to the notification and the held bus. OnFrame collects what the
 * real-time refill timer gives and adds it outside the level scene. Rewards pass that scene check
 * by calling WatchADsdPlayerLife directly.
 */
#include "frontend/meters/oil_adder.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/vehicle/controls/direction_pad_axis.h"
#include "driving/vehicle/vehicle_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/label.h"
#include "foundation/data/kept_instance.h"
#include "foundation/data/main.h"
#include "foundation/notifications/notification_center.h"
#include "frontend/meters/countdown_text.h"

using namespace engine;

namespace {

// At the default step of 0.1 seconds this burns 0.33 units a second, so 100 units last about 303
// seconds of throttle.
constexpr float unitsAStep = 0.033f;
constexpr float secondsBeforeStop = 0.1f;
constexpr float secondsWithoutControl = 20;

void HoldStill(VehicleController& bus) {
    bus.canControl = false;
    // Unscaled, so control returns after 20 real seconds even if game time is slowed or stopped. A
    // refill from the fuel panel returns it sooner.
    CallAfter(&bus, secondsWithoutControl, [&bus] { bus.canControl = true; }).Unscaled();

    bus.speed = 0;
    RigidBody& body = *bus.Get<RigidBody>();
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

} // namespace

Ref<OilAdder> OilAdder::GetSington() {
    return KeptInstance(sington, "OilAdderSington");
}

void OilAdder::SetTime(Label& text, float seconds) {
    text.SetText(CountdownText(seconds));
}

float OilAdder::OilPesent() const {
    const float amount = Main::User().gameOil, full = Main::User().MaxOil;
    return full == 100 ? amount : amount / full * 100;
}

bool OilAdder::OilIsFull() const {
    return Main::User().gameOil.Get() >= Main::User().MaxOil.Get();
}

bool OilAdder::CanAddOil() const {
    return Scenes::ActiveName() != levelScene;
}

void OilAdder::AddPlayerLife(float amount) {
    if (CanAddOil())
        WatchADsdPlayerLife(amount);
}

// The test for a full tank also keeps an amount above MaxOil from being cut down to it.
void OilAdder::WatchADsdPlayerLife(float amount) {
    if (!OilIsFull())
        Main::User().gameOil = std::min<float>(Main::User().gameOil + amount, Main::User().MaxOil);
}

void OilAdder::DecreasePLayerLife(float amount) {
    // The last step can pass zero, as 0.02 - 0.033 gives -0.013. The next step then sets 0 and
    // announces the empty tank.
    if (Main::User().gameOil > 0) {
        Main::User().gameOil -= amount;
        postOnBuyOil = true;
        return;
    }

    Main::User().gameOil = 0;
    // The exchange makes one emptying announce itself once, although steps go on while the
    // throttle is held.
    if (std::exchange(postOnBuyOil, false))
        InvokeAfter(secondsBeforeStop, &OilAdder::DelayPost);
}

void OilAdder::DelayPost() {
    NotificationCenter::DefaultCenter().PostNotification(this, fuelWanted);
    decreaseOil = false;
    DirectionPadAxis::ReleaseFuelPedals();

    if (CarParkGameRule::single && CarParkGameRule::single->userCar)
        HoldStill(*CarParkGameRule::single->userCar);
}

Task OilAdder::DecreaseOil() {
    // Each step is timed from when the last was due, so that a tank lasts equally long at any frame rate.
    for (double due = Clock::ScaledTime();;) {
        due += waitTimeToCheckDecreaseOil;
        co_await Until([due] { return Clock::ScaledTime() >= due; });
        if (decreaseOil)
            DecreasePLayerLife(unitsAStep);
    }
}

void OilAdder::OnCreate() {
    *FuelTank::finder = [] { return sington.Get(); };
}

void OilAdder::OnFirstFrame() {
    // The division makes oilAddTime the time for a whole tank: 600 seconds over 100 units give 6
    // seconds a unit.
    StartTimer("fristStart_Oil", lastRemainTime_Oil, Main::User().oilAddTime.Get() / Main::User().MaxOil.Get());
    StartTask(DecreaseOil());
}

void OilAdder::OnFrame() {
    // What comes due during a level or on a full tank is dropped.
    const Refill refill = TakeRefill();
    if (!CanUpdateOil()) {
        remainAddoilTime = SecondsForMissingUnits();
        return;
    }

    if (refill.units > 0)
        AddPlayerLife(refill.units);
    if (refill.secondsLeft)
        remainAddoilTime = SecondsForMissingUnits() + *refill.secondsLeft;
}

float OilAdder::SecondsForMissingUnits() const {
    return (Main::User().MaxOil.Get() - Main::User().gameOil.Get()) * oneLifeWaitTime;
}
