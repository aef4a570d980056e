// How a level is won or failed, and what a win pays. The panels freeze the game, so their delays are unscaled.

#include "driving/cameras/smooth_follow.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/car_park_ui_ctrl.h"
#include "driving/level/hud/node_calculate.h"
#include "driving/vehicle/vehicle_controller.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/sounds.h"
#include "engine/tween/tween.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "foundation/ui/message_box.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "services/hub/sdk_manager.h"
#include "services/rateme/rateme_level_handler.h"

#include <climits>

using namespace engine;

namespace {

// Holds from the win or the accident view until FreezeBehindPanel stops time altogether.
constexpr float slowMotion = 0.5f;
constexpr int farePerPassenger = 5;

// Seconds.
constexpr float winPanelDelay = 2;
constexpr float timeOutPanelDelay = 1;
constexpr float accidentDelay = 1;
// Counted from the accident view, not from the crash: with accidentDelay before it, the fail panel
// opens about 1 + 2 = 3 seconds after CarDead.
constexpr float accidentPanelDelay = 2;
constexpr float firstStarSound = 1;
constexpr float starSoundGap = 0.5f;
constexpr float totalsDelay = 1;
constexpr float totalsDelayPerStar = 0.3f;
constexpr float ratingDelay = 0.5f; // after the totals

/// Such as "x12    x10".
std::string Formula(std::string_view times, int count, int price) {
    return fmt::format("{}{}    x{}", times, count, price);
}

} // namespace

// The one gate to an outcome. Whoever gets true may go on and announce it; later calls get false
// and must do nothing. If the clock runs out in the second between a crash and its view, for
// example, the level stays an accident.
bool CarParkGameRule::Decide(Outcome result) {
    if (decided != Outcome::Open)
        return false;
    decided = result;
    return true;
}

void CarParkGameRule::FreezeBehindPanel() {
    // Set along with the freeze, so that a Resume from elsewhere cannot start time behind the
    // panel.
    isPanelOpen = true;
    TimeManager::SetScale(0);
    StorePosition();
}

// OnFrame calls this again in each frame after the time has run out, so all that follows the gate
// happens once.
void CarParkGameRule::TimeOut() {
    if (!Decide(Outcome::TimeOut))
        return;
    isFail = true;
    AnnounceFailure("Time Out!", timeOutPanelDelay);
}

void CarParkGameRule::CarDead() {
    if (Decide(Outcome::Accident))
        InvokeAfter(accidentDelay, &CarParkGameRule::DeadAndSetCameraFix);
}

// The camera is given a new object that stands where the bus is now. The view then holds still
// even if the wreck goes on moving, which it would not do with the bus as target.
void CarParkGameRule::DeadAndSetCameraFix() {
    Transform& standpoint = SceneObject::Create("Accident view").Pose();
    standpoint.Place(userCar->Pose().Position(), userCar->Pose().Rotation());
    followCamera->target = &standpoint;
    SwitchView(rearView);
    // Comes after the switch, so that the shake is turned off for the view now shown, if there is
    // one.
    if (followCamera->nowFollowData)
        followCamera->nowFollowData->useShake = false;

    TimeManager::SetScale(slowMotion);
    AnnounceFailure("Accident!", accidentPanelDelay);
}

void CarParkGameRule::AnnounceFailure(std::string_view reason, float panelDelay) {
    uiCtrl->ShowInfo(reason);
    // Unscaled, because the accident has already slowed time: at half speed a delay of 2 seconds
    // would last 4.
    CallAfter(this, panelDelay, &CarParkGameRule::ShowFail).Unscaled();
    Sounds::Play("TimeOut");
}

void CarParkGameRule::ShowFail() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail);
    FreezeBehindPanel();
    uiCtrl->OpenFail();
}

// Being decided as won also stops the countdown in OnFrame, so slow motion costs the player no
// bonus. The panel comes after 2 real seconds, in which the game moves on by about 1.
void CarParkGameRule::MissionComplete() {
    if (!Decide(Outcome::Won))
        return;
    TimeManager::SetScale(slowMotion);
    PlaylistController::Stop();
    Sounds::Play("LevelComplete");
    CallAfter(this, winPanelDelay, &CarParkGameRule::ShowWinUI).Unscaled();
}

void CarParkGameRule::ShowWinUI() {
    ShowFreeModeTip();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameComplete);
    FreezeBehindPanel();
    uiCtrl->OpenWin();
    // All parts are hidden before AwardStars shows the earned ones; the other way round, the stars
    // would vanish again.
    for (const char* part : {"winOver", "Star1", "Star2", "Star3"})
        UITween::SetTweenHide(part);

    const int stars = AwardStars();
    Pay(stars);
    Main::Sington()->SetNextLevelUnlock();

    // The totals wait longer the more stars there are: 1 second for none, 1 + 0.3 * 3 = 1.9 for
    // three. The rating follows half a second later, at 2.4.
    const float delay = totalsDelay + totalsDelayPerStar * static_cast<float>(stars);
    CallAfter(this, delay, [] { UITween::ShowTween("winOver"); }).Unscaled();
    UITween::HideTween("RateOver");
    CallAfter(this, delay + ratingDelay, &CarParkGameRule::OfferRating).Unscaled();
}

// Once free ride has been entered, neither branch applies and the tip stays as the scene has it.
void CarParkGameRule::ShowFreeModeTip() {
    if (!ModeInfo::GetSington()->UnlockFreeMode())
        freeModeUnLockTip->SetActive(false);
    else if (!ModeInfo::GetSington()->HaveEnteredFreeMode())
        freeModeUnLockTip->SetActive(true);
}

int CarParkGameRule::AwardStars() {
    // The seconds left must lie above a mark. With marks of 0, 30 and 60, a time of 45 earns two
    // stars, and exactly 60 does not earn the third, in step with ShowBestTimes, which gives a
    // star up at the mark itself.
    const float marks[] = {0, nowLevelData()->g2st, nowLevelData()->g3st};

    int stars = 0;
    for (int star = 0; star < std::ssize(marks); ++star) {
        if (time <= marks[star])
            continue;
        ++stars;
        UITween::ShowTween(fmt::format("Star{}", star + 1));
        // The star's number is captured by value, since the sound plays long after the loop has
        // ended. The sounds come at 1, 1.5 and 2 seconds.
        CallAfter(this, firstStarSound + starSoundGap * static_cast<float>(star), [=] {
            Sounds::Play(fmt::format("level_star{}", star + 1));
        }).Unscaled();
    }
    return stars;
}

/// Stars pay only the first time that they are earned.
void CarParkGameRule::Pay(int stars) {
    LevelDataRecord& record = *nowLevelData();
    // With 2 stars on record and 3 now, 1 is new. With 3 on record and 1 now, the clamp brings the
    // record down to 1, so none is new and the better record is kept.
    const int newStars = stars - std::clamp(record.nowStars.Get(), 0, stars);
    if (newStars > 0)
        record.nowStars = stars;

    const int delivered = Ref(NodeCalculate::GetInstance())->currnum;
    const int starBonus = record.money * newStars;
    // Unlike the stars, the time left and the passengers pay on every win.
    const int timeBonus = Truncate(time * static_cast<float>(record.exmoney));
    const int passengerBonus = delivered * farePerPassenger;
    uiCtrl->SetWinInfo(starBonus, timeBonus, Formula("x", newStars, record.money),
                       Formula("x", Truncate(time), record.exmoney), passengerBonus);
    uiCtrl->SetGoodInfo(passengerBonus, Formula("X", delivered, farePerPassenger));

    UserDataRecord& user = Main::User();
    // The same three amounts that SetWinInfo adds up for the panel's total.
    user.money += starBonus + timeBonus + passengerBonus;
}

// RateOver was hidden when the win panel opened and comes back when the handler calls the function
// given here.
void CarParkGameRule::OfferRating() {
    RatemeLevelHandler::GetInstance()->CompleteLevel(ToText(level), [] { UITween::ShowTween("RateOver"); });
}

void CarParkGameRule::AddLevelId() {
    RatemeLevelHandler::GetInstance()->CompleteLevel(ToText(Chance().Int(INT_MIN, INT_MAX)),
                                                     [] { MessageBox::ShowTip("Show Button", "OK", nullptr); });
}
