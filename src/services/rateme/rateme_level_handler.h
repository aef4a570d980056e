#pragma once

#include "engine/scene/scene.h"

/// Asks the player to rate the game, after every few levels that are won for the first time.
class RatemeLevelHandler : public engine::Component {
public:
    using LevelIds = std::vector<std::string>;

    static constexpr std::string_view nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
    static constexpr std::string_view preLevelPrefsKey = "Rateme_preLevel";
    static constexpr std::string_view nowLevelPrefsKey = "Rateme_nowLevel";

    int showRatemeLevelInterval = 3; // new levels
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2; // prompts
    bool countLimitOnlyCurrentPlay = true;
    /// Asks whether the player enjoys the game before it shows the stars.
    bool hasTwoLevel = true;
    /// When false, the prompt waits for the next scene.
    bool onlyShowDiaglogAfterGameCompleteMenu = true;

    static engine::Ref<RatemeLevelHandler> GetInstance();
    static engine::Ref<RatemeLevelHandler> Instance() { return GetInstance(); }
    /// Makes none.
    static engine::Ref<RatemeLevelHandler> UnSafeInstance() { return instance; }

    /// The callback runs once: when the prompt is answered, or at once when there is none. It must check that its
    /// owner still exists.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck();
    void ShowRatemeDialog();
    void OnRatemeDialogClose();
    /// The player has answered: runs the callback and takes the message box away.
    void ClosePrompt();

    void OnShowRateMe();
    void UpdatePreLevel();
    void AddShowRateMe();
    void CheckLevelTrigger();
    void ResetStoredSettings();
    static int PlayedLevelCount();

    static std::string List2String(const LevelIds& ids);
    static LevelIds String2Array(std::string_view text);
    static void String2List(LevelIds& ids, std::string_view text);

private:
    void OnCreate() override;
    void OnSceneLoaded() override;

    /// The player may have rated since canShowDialgoNow was worked out.
    bool IsPromptAllowed() const;
    void RateAndClose();

    static inline engine::StaticRef<RatemeLevelHandler> instance;
    /// The levels that had been won at the last prompt, and those won by now.
    LevelIds preLevelIds;
    LevelIds nowLevelIds;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    DESCRIBE(RatemeLevelHandler, Component, instance, Instance, showRatemeLevelInterval, countLevelOnlyCurrentPlay,
             showRatemeCountLimit, countLimitOnlyCurrentPlay, preLevelIds, nowLevelIds, hasTwoLevel,
             onlyShowDiaglogAfterGameCompleteMenu, canShowDialgoNow, sceneChangeFlagWhileDelay, PlayedLevelCount,
             CompleteLevelWithoutDialog, ShowRatemeDialogWithCheck, ShowRatemeDialog, OnRatemeDialogClose,
             ResetStoredSettings)
};
