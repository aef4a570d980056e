/*
 * The detectors that run each frame compare a figure from the level's record, or the rule's clock,
 * with their own limit. They report through CompleteIf or FailIf, which tell the game rule the
 * task number and switch the object off. CarNeedDetect instead looks once, on a timer, at the
 * player's current bus. The TimeKept overrides only choose the counter that KeepTimeDetector
 * compares.
 */
#include "driving/missions/detectors.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/main.h"

using namespace engine;

namespace {

constexpr float vehicleCheckDelay = 2; // seconds
constexpr int fullUpgradeLevel = 5;

} // namespace

const InGameMission& TaskDetector::Record() {
    return *CarParkGameRule::single->ingameMission;
}

void TaskDetector::CompleteIf(bool isDone) {
    if (!isDone)
        return;
    CarParkGameRule::single->CompleteInGameMission(missionId);
    Object().SetActive(false);
}

void TaskDetector::FailIf(bool hasFailed) {
    if (!hasFailed)
        return;
    CarParkGameRule::single->FailInGameMission(missionId);
    Object().SetActive(false);
}

void TaskDetector::WriteParameters(std::initializer_list<std::string_view> names) {
    // The qualified call reaches the base version, which clears dataList. A plain call would go to
    // the override that called this method, and recurse without end.
    EasyPrefabExData::GetExData();
    RegisterFields(names);
}

void CarDistanceDetect::OnFrame() {
    CompleteIf(Record().totalRunDistance > distance);
}

void CarHitDetect::OnFrame() {
    // The limit itself already fails: with maxTime 1, the first hit does.
    FailIf((onlyNpc ? Record().npcHitTimes : Record().totalHitTimes) >= maxTime);
}

void CarNeedDetect::OnFirstFrame() {
    InvokeAfter(vehicleCheckDelay, &CarNeedDetect::Check);
}

void CarNeedDetect::Check() {
    const std::string busKey = Main::User().nowcar;
    const auto bus = GameDataExtensions::Fetch<CarRecord>(busKey);

    // A need that is switched off passes, and those switched on must all hold.
    if ((!needCar || busKey == CarName) &&
        (!needPaint || Contains(GameDataExtensions::KeyOf(bus->nowpaint.Get()), "Paint" + ToText(paintId))) &&
        (!needWheel || Contains(GameDataExtensions::KeyOf(bus->nowwheel.Get()), "Wheel" + ToText(wheelId))) &&
        (!needFullLevel || bus->nowLevel == fullUpgradeLevel))
        CarParkGameRule::single->CompleteInGameMission(missionId);
}

void CtrlDetect::OnFrame() {
    // The layouts are judged separately: with keepTime 5, 3 seconds on the wheel and 3 on the
    // arrows complete nothing.
    CompleteIf(gravityCtrl && Record().gravityCtrlKeepTime > keepTime);
    CompleteIf(wheelCtrl && Record().wheelCtrlKeepTime > keepTime);
    CompleteIf(arrowCtrl && Record().arrowCtrlKeeptime > keepTime);
}

float DoubleFlashDetect::TimeKept() const {
    return Record().doubleFlashKeepTime;
}

float FirstCameraDetect::TimeKept() const {
    return Record().firstCameraKeepTime;
}

float KeepMaxSpeedDetect::TimeKept() const {
    return Record().maxSpeedKeepTime;
}

float swperDetect::TimeKept() const {
    return Record().swperKeepTime;
}

void FlashLightDetect::OnFrame() {
    CompleteIf(Record().openLeftFlashTime > leftKeepTime && Record().openRightFlashTime > rightKeepTime);
}

void InGameTimeDetect::OnFrame() {
    FailIf(CarParkGameRule::single->time < static_cast<float>(maxTime));
}

void LowSpeedDetect::OnFrame() {
    if (Record().nowCarspeed >= lowSpeed)
        return;
    // Slow spells add up: with an allowance of 10, 6 seconds now and just over 4 later fail the
    // task.
    keepTime -= Clock::FrameTime();
    FailIf(keepTime < 0);
}

void ParkFaildetect::OnFrame() {
    FailIf(Record().parkFailTimes >= maxTime);
}
