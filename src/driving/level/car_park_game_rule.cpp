// How a level begins, runs and is left. Its views and its outcome have files of their own.

#include "driving/level/car_park_game_rule.h"

#include "driving/cameras/smooth_follow.h"
#include "driving/level/hud/car_park_ui_ctrl.h"
#include "driving/level/hud/mission_arrow.h"
#include "driving/level/in_game_mission.h"
#include "driving/vehicle/vehicle_controller.h"
#include "driving/world/traffic/easy_traffic_system.h"
#include "engine/audio/playlist_controller.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/sceneflow/loading.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

namespace {

// The black panel takes this long to clear, while the level already runs beneath it.
constexpr float fadeInTime = 3;      // seconds
constexpr float settleTime = 0.1f;   // seconds before the music and the arrow begin
constexpr float retargetPeriod = 1;  // seconds
constexpr float freeRideTime = 1000; // seconds, which are never counted down
constexpr float dropHeight = 3;      // metres

constexpr std::string_view playlist = "InGame";
constexpr std::string_view radioKey = "A";
constexpr std::string_view hasRiddenFreeKey = "FristTimeFreeModeEnterGame";

} // namespace

// Settles the mode before the first frame, because OnFirstFrame picks the free ride or the career
// level by isFreeMode. The static single is set here as well, and Resume looks through it for an
// open panel.
void CarParkGameRule::OnCreate() {
    single = this;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePlay);

    isFreeMode = ModeInfo::GetSington()->IsInFreeMode();
    // Free ride never counts down, so its time stays at the value that BeginFreeRide gives it.
    decreaseTime = !isFreeMode;
    freeModeShow->SetActive(isFreeMode);
    proModeShow->SetActive(!isFreeMode);

    // The panel is switched on here, so the scene may keep it off; the tween's end switches it off
    // again.
    blackPanel->Object().SetActive(true);
    TweenColor(*blackPanel, colors::clear, fadeInTime).Then(this, &CarParkGameRule::BlackPanelChangeOver);
}

void CarParkGameRule::BlackPanelChangeOver() {
    blackPanel->Object().SetActive(false);
}

void CarParkGameRule::OnFirstFrame() {
    level = Main::User().nowlevel;
    NotificationCenter::DefaultCenter().AddObserver(this, "MissionComplete");

    // The bus comes first: a free ride places it or reads its pose, BeginViews makes it the
    // camera's target, and FreashLookTarget measures from it.
    MakeBus();
    isFreeMode ? BeginFreeRide() : BeginCareerLevel();
    BeginViews();
    ChangeToLookMain();

    InvokeAfter(settleTime, &CarParkGameRule::PlayMusic);
    StartTask(ShowBestTimes());
    // The goal is searched for once a second and not in each frame, so the arrow can point at an
    // old goal for up to a second.
    InvokeEvery(settleTime, retargetPeriod, &CarParkGameRule::FreashLookTarget);
}

// Tries the player's chosen bus first. If that gives no object, the first key in the list of car
// records is used instead.
void CarParkGameRule::MakeBus() {
    userCar = Instantiate<VehicleController>("Bus/" + Main::User().nowcar.Get());
    if (userCar)
        return;
    if (const std::vector<std::string> buses = GameDataExtensions::GetKeysList<CarRecord>(); !buses.empty())
        userCar = Instantiate<VehicleController>("Bus/" + buses.front());
}

void CarParkGameRule::BeginCareerLevel() {
    ingameMission->InitData(nowLevelData());
    if (!EditorLevel)
        Instantiate(fmt::format("Level/Level{}", level));
    // A level laid out in the scene starts at 1 because OnFrame treats a time of 0 or less as run
    // out; from there its clock counts up.
    time = EditorLevel ? 1 : nowLevelData()->Time;
}

void CarParkGameRule::BeginFreeRide() {
    time = freeRideTime;
    if (StoredSettings::Int(hasRiddenFreeKey) != 0)
        return DropBusAt(ModeInfo::GetSington()->oldCarPosition(), ModeInfo::GetSington()->oldCarAngle());

    ingameMission->InitData(Main::Sington()->GetNowLevelData(1));
    Instantiate("Level/Level_FreeMode");
    StoredSettings::SetInt(hasRiddenFreeKey, 1);
    ModeInfo::GetSington()->StoreCarPosition(userCar->Pose().Position(), userCar->Pose().Angles());
}

// Looks the record up on first use and keeps it. AwardStars and Pay therefore work on the record
// that the level began with, and the stars that Pay writes go into that same record.
const std::shared_ptr<LevelDataRecord>& CarParkGameRule::nowLevelData() const {
    if (GameDataExtensions::IsNullOrEmpty(levelData))
        levelData = Main::Sington()->GetNowLevelData(Main::User().nowlevel);
    return levelData;
}

void CarParkGameRule::OnFrame() {
    // A win stops the clock, so the seconds left at that moment are still there when the win panel
    // works out stars and money. HoldForStop halts it through decreaseTime.
    if (decreaseTime && decided != Outcome::Won) {
        if (EditorLevel)
            time += Clock::FrameTime();
        else if (time > 0)
            time -= Clock::FrameTime();
    }
    // This holds in every frame once the time is used up, for example after 0.01 seconds left and
    // a frame of 0.02. Decide lets just the first call through, and none if the level was already
    // won or lost.
    if (time <= 0)
        TimeOut();

    if (followCamera->IsShowing(cabView))
        ingameMission->firstCameraKeepTime += Clock::FrameTime();
    if (Input::WasPressed(radioKey))
        PlayNextMuisc();
}

/// Tells the player the time that still earns three stars, then the one for two.
Task CarParkGameRule::ShowBestTimes() {
    // The marks are seconds left, so the highest one falls first. With 60 for three stars and 30
    // for two, the label shows 01:00 until the clock reaches 60, then 00:30 until it reaches 30,
    // then 00:00.
    s1Time = nowLevelData()->g1st;
    s2Time = nowLevelData()->g2st;
    s3Time = nowLevelData()->g3st;
    uiCtrl->bestTime->SetText(CarParkUICtrl::GetTimeString(s3Time));

    co_await Until([this] { return time <= s3Time; });
    UITween::HideTween("BestStar1");
    uiCtrl->bestTime->SetText(CarParkUICtrl::GetTimeString(s2Time));

    co_await Until([this] { return time <= s2Time; });
    UITween::HideTween("BestStar2");
    uiCtrl->bestTime->SetText(CarParkUICtrl::GetTimeString(0));
}

// When no other target is left, the arrow goes back to the main goal. Its lookTarget stays empty
// until the next run a second later, and an arrow without a target is scaled to nothing.
void CarParkGameRule::FreashLookTarget() {
    arrow->lookTarget = ingameMission->GetNearestTarget(userCar->Pose(), arrowLookOther);
    if (arrowLookOther && !arrow->lookTarget)
        ChangeToLookMain();
}

// The colour and the flag change together: green stands for the main goal, red for the other
// targets that FreashLookTarget then asks for.
void CarParkGameRule::ChangeToLookMain() {
    arrow->ChangeColor(0, 1, 0, 1);
    arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
    arrow->ChangeColor(1, 0, 0, 1);
    arrowLookOther = true;
}

// Only shows the step's message, and nothing if the step has no text. The level itself is decided
// elsewhere, through Decide.
void CarParkGameRule::CompleteInGameMission(int taskIndex) {
    if (const std::optional<std::string> text = ingameMission->SucceedInfo(taskIndex))
        uiCtrl->ShowMissionInfo(*text, true);
}

void CarParkGameRule::FailInGameMission(int taskIndex) {
    if (const std::optional<std::string> text = ingameMission->FailInfo(taskIndex))
        uiCtrl->ShowMissionInfo(*text, false);
}

void CarParkGameRule::PlayMusic() {
    PlaylistController::Start(playlist);
}

// Steps through the clips and then to silence. With three clips the index goes 0, 1, 2, then -1
// for off, and the next press gives 0 again. As it starts at 0, the first press plays the second
// clip. With an empty list each press stops the music and returns an empty text.
std::string CarParkGameRule::PlayNextMuisc() {
    if (++nowMuiscIndex >= std::ssize(MusicList)) {
        PlaylistController::Stop();
        nowMuiscIndex = -1;
        return "";
    }

    // Index 0 can only be reached from -1, where the playlist was stopped, so it has to be started
    // again before a clip is chosen.
    if (nowMuiscIndex == 0)
        PlayMusic();
    PlaylistController::PlayClip(MusicList[nowMuiscIndex]);
    return MusicList[nowMuiscIndex];
}

bool CarParkGameRule::CanControl() const {
    return userCar && userCar->canControl;
}

void CarParkGameRule::HoldForStop(bool hold) {
    userCar->canControl = !hold;
    // Letting go must not start the clock in free ride, which is why the mode is asked again here.
    decreaseTime = !hold && !isFreeMode;
}

// The height is added along the world's up axis, so the bus falls onto the place and does not
// start inside the ground. The camera is told because the bus has jumped there and was not driven.
void CarParkGameRule::DropBusAt(Vec3 position, Vec3 angles) {
    userCar->Pose().Place(position + upAxis * dropHeight, FromAngles(angles));
    followCamera->NoteTargetPlaced();
}

// Refused while the bus is held for passengers, and until the traffic system knows a safe point to
// go back to.
void CarParkGameRule::OnResetPosition() {
    if (!CanControl() || !trafficSystem->HasSafePoint())
        return;
    DropBusAt(trafficSystem->oldCarPosition, trafficSystem->oldCarAngle);
    // The controller's speed and the body's velocity are kept apart, so both are cleared;
    // otherwise the bus would take its old motion into the drop.
    userCar->speed = 0;
    Ref(userCar->Get<RigidBody>())->SetVelocity(Vec3(0));
}

// Without a safe point the place stored earlier is kept.
void CarParkGameRule::StorePosition() {
    if (trafficSystem->HasSafePoint())
        ModeInfo::GetSington()->StoreCarPosition(trafficSystem->oldCarPosition, trafficSystem->oldCarAngle);
}

// No pause once the level is decided: closing it would set the time scale to 1 and end the slow
// motion, and the panel delays, being unscaled, would run on beneath it.
void CarParkGameRule::ShowPause() {
    if (!CanControl() || decided != Outcome::Open)
        return;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePause);
    TimeManager::SetScale(0);
    uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
    Resume();
    uiCtrl->ClosePause();
}

// Works without a level too: if single is empty, time simply runs again. Behind the win or fail
// panel the scale has to stay at 0.
void CarParkGameRule::Resume() {
    if (!single || !single->isPanelOpen)
        TimeManager::SetScale(1);
}

void CarParkGameRule::OnMenu() {
    Leave("Cover");
}

void CarParkGameRule::OnLevelSelect() {
    Leave("Garage");
}

void CarParkGameRule::OnReset() {
    Leave(Scenes::ActiveName());
}

// The scale is put back to 1 because a pause or an end panel has set it to 0 by the time these
// buttons are pressed.
void CarParkGameRule::Leave(std::string_view scene) {
    StorePosition();
    TimeManager::SetScale(1);
    Loading::LoadScene(scene, "Loading");
}

void CarParkGameRule::OnNextLevel() {
    StorePosition();
    // A second press while the scene loads would raise nowlevel twice and skip a level.
    if (std::exchange(hasClickNextLevel, true))
        return;

    // Asked once, before nowlevel goes up, so that both the step and the choice of scene rest on
    // the level just played.
    const bool isLast = Main::Sington()->IsLastLevel();
    if (!isLast)
        Main::User().nowlevel += 1;
    Loading::LoadScene(isLast ? "Cover" : "Garage", "Loading");
}
