/*
 * Shows the state of the level on screen and opens and closes its panels, but decides nothing
 * itself. The clock is read from the game rule in each frame, while announcements, panels and win
 * amounts are pushed in by the rule's calls. Panels are switched on before their tween is shown;
 * the pause panel is switched off only after its hiding tween has had time to run. That delayed
 * step is kept in pauseClosing so that it can be called off.
 */
#include "driving/level/hud/car_park_ui_ctrl.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/mission_info_ui.h"
#include "engine/ui/graphics/label.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

namespace {

constexpr float maskTime = 0.5f;       // seconds
constexpr float pauseCloseTime = 0.5f; // seconds

} // namespace

void CarParkUICtrl::OnFirstFrame() {
    if (blackmask)
        blackmask->DestroyAfter(maskTime);
    FreashCtrl();
}

void CarParkUICtrl::OnFrame() {
    gameTimeText->SetText(GetTimeString(gameRule->time));
}

// Part seconds are dropped: 125.9 becomes 125, which is 2 minutes and 5 seconds. A clock that has
// just run slightly below zero, such as -0.01, still reads 00:00.
std::string CarParkUICtrl::GetTimeString(float seconds) {
    const int whole = Truncate(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void CarParkUICtrl::ShowInfo(std::string_view text) {
    // The fail panel's copy is filled in now, before the panel opens, so the reason is already
    // there when it does.
    if (failInfoText)
        failInfoText->SetText(text);
    infoText->SetText(text);
    UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::ShowMissionInfo(std::string text, bool isSuccess) {
    missionInfoUI->ShowInfo(std::move(text), isSuccess);
}

void CarParkUICtrl::OpenPause() {
    // Without this, a pause opened again within half a second of closing would be switched off by
    // the earlier close.
    pauseClosing.Stop();
    pause->SetActive(true);
    UITween::ShowTween("Pause");
}

void CarParkUICtrl::ClosePause() {
    FreashCtrl();
    UITween::HideTween("Pause");
    pauseClosing.Stop();
    // Unscaled, so the panel goes away even if time still stands still.
    pauseClosing = CallAfter(this, pauseCloseTime, [this] { pause->SetActive(false); }).Unscaled();
}

void CarParkUICtrl::OpenFail() {
    // The panel opens once; later calls leave it as it is.
    if (std::exchange(isShowFail, true))
        return;
    fail->SetActive(true);
    UITween::ShowTween("Fail");
}

void CarParkUICtrl::OpenWin() {
    win->SetActive(true);
    UITween::ShowTween("win");
}

void CarParkUICtrl::SetWinInfo(int starAmount, int timeAmount, std::string_view starsInfo, std::string_view timeFormula,
                               int personBonus) {
    starBonue->SetText(ToText(starAmount));
    timeBonus->SetText(ToText(timeAmount));
    // The passenger amount counts towards this total, though its own label is filled by
    // SetGoodInfo.
    totalBonus->SetText(ToText(personBonus + starAmount + timeAmount));
    starInfo->SetText(starsInfo);
    timeInfo->SetText(timeFormula);
}

void CarParkUICtrl::SetGoodInfo(int goodNumber, std::string_view formula) {
    goodsBonus->SetText(ToText(goodNumber));
    goodInfo->SetText(formula);
}

void CarParkUICtrl::FreashCtrl() {
    NotificationCenter::DefaultCenter().PostNotification(this, "FreashCtrl");
}
