#pragma once

#include "engine/scene/scene.h"
#include "promotion/protocol/promot_types.h"

class DropDownItem;

namespace engine {
class InputField;
class Label;
} // namespace engine

/// A test panel for the hub's flows in a scene: interstitials by position, rate-me, analytics, scene loads, the time
/// scale and the wiping of every stored setting. A dot follows the presses of the pointer.
class SDKDemoScene : public engine::Component {
public:
    engine::Ref<engine::Transform> dot;
    float speed = 30; // pixels a second
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vec3 targetPosition{0};
    /// Shared by every panel of a run.
    static inline engine::PerRun<int> count;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::InputField> levelIndexInputField;
    engine::Ref<engine::Label> timeScaleText;
    PromotSystem::InterstitialAdPosition adPosition = PromotSystem::InterstitialAdPosition::SplashScreen;
    engine::Ref<DropDownItem> adPositionDownItem;

    void ShowAd();
    /// Not a 32-bit number gives 0.
    void LevelIndexChange();
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(std::string_view name);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    /// With the level field's text.
    void TestAnalytics();
    void TestAnalytics(std::string_view eventName);
    void DeleteAllStoredSettings();
    void OnOfferWallReward(int totalReward);
    void OnAdPositionChange(engine::Ref<DropDownItem> list);
    void ShowAdByPosition();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(SDKDemoScene, Component, dot, speed, coverSceneName, gameScenName, targetPosition, count, levelInputField,
             levelIndexInputField, timeScaleText, adPosition, adPositionDownItem, ShowAd, LevelIndexChange,
             LoadCoverScene, LoadGameScene, LoadLevel, Reload, TriggerComplete, ShowWinmenuButton, ShowRateme,
             ResetShowRateme, SetTimeScaleFreeze, SetTimeScaleNormal, QuitGame, TestAnalytics, DeleteAllStoredSettings,
             OnOfferWallReward, OnAdPositionChange, ShowAdByPosition)
};
