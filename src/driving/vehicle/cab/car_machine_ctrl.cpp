// What the cab does by itself. What the player switches is in car_machine_ctrl_switches.cpp.

#include "driving/vehicle/cab/car_machine_ctrl.h"

#include "driving/cameras/smooth_follow.h"
#include "driving/level/bus_parts.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"
#include "engine/audio/volumes.h"
#include "engine/physics/collider.h"
#include "foundation/audio_time/time_manager.h"

using namespace engine;

namespace {

/// The dashboards flatter the bus.
constexpr float shownPerTrueSpeed = 1.5f;

// Degrees that a needle turns for each unit; negative is clockwise.
constexpr float panelRpmScale = 0.8f * -0.02f, cabRpmScale = -0.02775f;
// A true 40 km/h is shown as 60, which turns the panel's needle to -82.5 degrees and the cab's to
// about -70.7.
constexpr float panelSpeedScale = -1.375f, cabSpeedScale = -1.17857f;

constexpr float warmingSpeed = 10; // km/h
constexpr float warmAngle = -40;
constexpr float warmingRate = 1; // degrees a second

constexpr float wheelAtFullLock = 540; // degrees
constexpr float wheelRate = 300;       // degrees a second

// Metres a second.
constexpr float hissBelow = 1, hissArmedAbove = 2;
// Slower contacts neither shake the camera nor count as hits.
constexpr float hardHit = 5;

constexpr float shakeTime = 0.5f;  // seconds
constexpr float shakeStrength = 1; // metres
constexpr int shakeJolts = 50;     // a second
constexpr float shakeScatter = 90; // degrees

float BrakePedal() {
    return VirtualAxis::Read(AxisLayer::Main, "Jump");
}

} // namespace

// The panel has to exist before BindSwitches hangs handlers on its buttons, and everything fetched
// here is used by OnFrame without a null check.
void CarMachineCtrl::OnFirstFrame() {
    for (Ref<SceneObject> lamp : {leftBackLight, rightBackLight, backRunLight, breakLight})
        lamp->SetActive(false);
    ShowHeadLightSigns();

    ui = Instantiate<TruckUi>("MobileCarControl");
    BindSwitches();
    ctrlui = ui->Get<CarControlUI>();

    flashAudio =
        &VehicleController::MakeAudioSource(Object(), "flashSound", 20, 100, 0, flashSoundClip, true, true, false);
    breakAudio =
        &VehicleController::MakeAudioSource(Object(), "breakSound", 20, 100, 1, breakSoundClip, false, false, false);
    carController = Get<VehicleController>();
    rigidBody = Get<RigidBody>();
    radioui->StartPlay();
}

void CarMachineCtrl::OnFrame() {
    ShowGearAndBrake();
    ui->engineButton->ShowSelected(carController->engineRunning);
    MakeSounds();
    ShowInstruments();
    TurnSteeringWheel();
    FeedTasks();
}

void CarMachineCtrl::ShowGearAndBrake() {
    // The throttle's multiplier doubles as the gear: DirCtrl sets it to 1 or -1, and anything but
    // exactly 1 shows as reverse.
    const bool inDrive = ui->carRunDir->AxisMultiplier() == 1;
    ui->dirText->text = dirText->text = inDrive ? 'D' : 'R';
    backRunLight->SetActive(!inDrive);
    // The lamp needs the brake axis at its full 1, whereas the hiss in MakeSounds is content with
    // more than half.
    breakLight->SetActive(BrakePedal() == 1);
}

void CarMachineCtrl::MakeSounds() {
    const bool audible = Volumes::Effects() != 0.0f;
    // The ticking is silenced by volume and not stopped, so it comes back by itself when the time
    // scale or the effects volume leaves zero. Ending the indicators also relies on this line for
    // silence.
    flashAudio->volume = backFlashType != notIndicating && TimeManager::scale() != 0 && audible ? 1 : 0;

    const float rolling = std::abs(rigidBody->LocalVelocity().z);
    // One hiss for each stop: it is spent below 1 m/s and armed again only above 2 m/s. Braking
    // from 3 to 0.9 hisses once; creeping up to 1.5 and stopping again does not. As canBreak
    // starts out false, a bus that has not yet moved is silent.
    if (canBreak && BrakePedal() > 0.5f && audible && !breakAudio->IsPlaying() && rolling < hissBelow) {
        canBreak = false;
        breakAudio->Play();
    }
    if (rolling > hissArmedAbove)
        canBreak = true;
}

void CarMachineCtrl::ShowInstruments() {
    // The water needle follows speed, not engine time. From 10 km/h it heads for -40 degrees,
    // which takes 40 seconds at one degree a second, and below that it creeps back to 0.
    const Quat warmth = FromAngles({0, 0, carController->speed < warmingSpeed ? 0 : warmAngle});
    for (Ref<Transform> needle : {ui->waterArrow, insideWaterArrow})
        needle->SetLocalRotation(Approach(needle->LocalRotation(), warmth, warmingRate * Clock::FrameTime()));

    // At 1000 rpm the panel's needle stands at -16 degrees and the cab's at -27.75.
    ui->rpmArrow->SetLocalAngles({0, 0, carController->engineRpm * panelRpmScale});
    insideRpmArrow->SetLocalAngles({0, 0, carController->engineRpm * cabRpmScale});

    const float shownSpeed = carController->speed * shownPerTrueSpeed;
    ui->speedArrow->SetLocalAngles({0, 0, shownSpeed * panelSpeedScale});
    insideSpeedArrow->SetLocalAngles({0, 0, shownSpeed * cabSpeedScale});
    // Cut off, not rounded: a true 33 km/h becomes 49.5 and reads 49.
    const std::string number = ToText(Truncate(shownSpeed));
    ui->speedText->SetText(number + "KM/H");
    speedText->SetText(number + "km/h");
}

void CarMachineCtrl::TurnSteeringWheel() {
    const float wanted = VirtualAxis::Read(AxisLayer::Main, "Horizontal") * wheelAtFullLock;
    // Half steering asks for 270 degrees, reached from the centre in 0.9 s. The angle lives in a
    // field because it can pass a full turn, which a rotation by itself cannot record.
    nowWheelAngle = Approach(nowWheelAngle, wanted, wheelRate * Clock::FrameTime());
    const Vec3 angles = steeringWheel->LocalAngles();
    steeringWheel->SetLocalAngles({angles.x, angles.y, nowWheelAngle});
}

void CarMachineCtrl::FeedTasks() const {
    InGameMission& tasks = *CarParkGameRule::single->ingameMission;
    // Adds up separate spells: a condition that lapses pauses its total and does not reset it.
    const auto countWhile = [](bool holds, float& seconds) { seconds += holds ? Clock::FrameTime() : 0; };

    // The whole type is compared, so hazard lights count for neither side, only for their own
    // total.
    countWhile(backFlashType == leftIndicator, tasks.openLeftFlashTime);
    countWhile(backFlashType == rightIndicator, tasks.openRightFlashTime);
    countWhile(backFlashType == hazardLights, tasks.doubleFlashKeepTime);
    countWhile(swperOn, tasks.swperKeepTime);
    // Leaves a margin of 1: with a top speed of 60, anything above 59 counts.
    countWhile(carController->speed > carController->maxSpeed - 1, tasks.maxSpeedKeepTime);
    // A speed has no sign, so reversing adds to the distance as well.
    tasks.totalRunDistance += glm::length(Level(rigidBody->Velocity())) * Clock::FrameTime();
    tasks.nowCarspeed = carController->speed;
    // These numbers are positions in CarControlUI's list of layouts, so reordering that list would
    // credit the wrong totals.
    countWhile(ctrlui->nowId == 0, tasks.arrowCtrlKeeptime);
    countWhile(ctrlui->nowId == 1, tasks.wheelCtrlKeepTime);
    countWhile(ctrlui->nowId == 2, tasks.gravityCtrlKeepTime);
}

void CarMachineCtrl::OnCollision(const Collision& collision) {
    if (collision.points.empty() || glm::length(collision.relativeVelocity) < hardHit)
        return;

    const CarParkGameRule& rule = *CarParkGameRule::single;
    rule.followCamera->ShakeCamera(shakeTime, shakeStrength, shakeJolts, shakeScatter, false);
    rule.ingameMission->AddHit();
    // A hard hit on a traffic car goes into both tallies, the general one above and this one.
    if (IsTrafficCar(collision.other))
        rule.ingameMission->AddNpcHit();
}
