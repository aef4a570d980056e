#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}
class CarParkGameRule;
class MissionInfoUI;
class TwoStateButton;

/// The level's HUD: the clock, the big announcement, and the pause, win and fail panels.
class CarParkUICtrl : public engine::Component {
public:
    engine::Ref<CarParkGameRule> gameRule;
    engine::Ref<MissionInfoUI> missionInfoUI;
    engine::Ref<engine::Label> gameTimeText;
    /// The time left that still earns the next star.
    engine::Ref<engine::Label> bestTime;
    /// The announcement, and its copy on the fail panel, which may be none.
    engine::Ref<engine::Label> infoText, failInfoText;
    engine::Ref<engine::SceneObject> pause, win, fail;
    /// The win panel's amounts, and how they come about.
    engine::Ref<engine::Label> starBonue, timeBonus, goodsBonus, totalBonus;
    engine::Ref<engine::Label> starInfo, timeInfo, goodInfo;
    /// Hides the first moments of the level.
    engine::Ref<engine::SceneObject> blackmask;
    /// The fourth is the rear view's.
    std::vector<engine::Ref<TwoStateButton>> cameraButtons;
    bool isShowFail = false;

    void ShowInfo(std::string_view text);
    void ShowMissionInfo(std::string text, bool isSuccess);
    void OpenPause();
    void ClosePause();
    void OpenFail();
    void OpenWin();
    void SetWinInfo(int starAmount, int timeAmount, std::string_view starsInfo, std::string_view timeFormula,
                    int personBonus);
    void SetGoodInfo(int goodNumber, std::string_view formula);
    /// Makes the steering controls take up the layout that the player has chosen.
    void FreashCtrl();

    /// Such as "02:05".
    static std::string GetTimeString(float seconds);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Tween pauseClosing;

    DESCRIBE(CarParkUICtrl, Component, gameRule, missionInfoUI, gameTimeText, bestTime, infoText, failInfoText, pause,
             win, fail, starBonue, timeBonus, goodsBonus, totalBonus, starInfo, timeInfo, goodInfo, blackmask,
             cameraButtons, isShowFail, FreashCtrl, ShowInfo, OpenPause, ClosePause, OpenFail, OpenWin)
};
