#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "promotion/protocol/promot_types.h"

#include <functional>

namespace engine {
class Label;
}
class TimeFreezer;

namespace PromotSystem {

class PromotCanvasOrientation;

/// The full-screen list of the house's games. The splash offers it to a returning player, the exit dialog's "More
/// games" opens it, and it may stand in for an interstitial. It waits a short while for the games and their icons,
/// pauses the game while it shows, and tells its caller whether the player saw it.
class PromotMoreGamesList : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// At least min(gameCount, promoted games) of the promoted games must have these media at hand.
    struct ResourceReadyConfig {
        int gameCount = 0;
        std::vector<PromotResourceType> resourceTypes;

        DESCRIBE_RECORD(ResourceReadyConfig, gameCount, resourceTypes)
    };

    static inline engine::StaticRef<PromotMoreGamesList> _instance;
    /// Whether the hub has an interstitial of any kind loaded; the hub fills it in. None reads as no.
    static inline engine::PerRun<std::function<bool()>> isInterstitialAdReady;

    /// Each shows the product's name.
    std::vector<engine::Ref<engine::Label>> gameTitles;
    bool allowEscapeToClose = false;
    bool destroyToClose = true;
    /// Holds the game paused while the list shows; it must sit on the root, never on the list's own object.
    engine::Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f; // seconds of real time
    /// Active exactly while the list is shown.
    engine::Ref<engine::SceneObject> rootItem;
    /// Turns the device to the list's own orientation while the list shows, and back when it hides.
    engine::Ref<PromotCanvasOrientation> canvasOrientation;
    /// Readiness once reached holds until the manager has no promoted games.
    static inline engine::PerRun<bool> cachePreReadyToShow;
    bool _readyToShow = false;
    Callback _showSuccessCallback;
    Callback _showFailCallback;
    /// Seconds of real time after the start before readiness is first judged on request.
    static inline engine::PerRun<float> minWaitForInit{[](float& wait) { wait = 2; }};
    /// The readiness wait of InitWithCheckTimeout without an argument; seconds of real time.
    float defaultMaxTimeout = 10;
    float currentMaxTimeout = 0;
    /// Readiness also needs the media of the configs for the screen's shape.
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    /// Made from its template on first use, and kept across scenes.
    static PromotMoreGamesList* Instance();

    bool readyToShow();
    void readyToShow(bool value);
    /// Its object and its root are both active.
    bool InShowingPromotMoregameList() const;

    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    /// Starts the readiness wait; 0 or less waits for nothing.
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    /// The success callback runs once the player has seen the list and closed it; the fail one when it cannot or may
    /// not be shown. A new request replaces the callbacks of a pending one.
    void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                      bool checkAllowMoregameInterstitial, bool checkSpalshAd);
    void ShowAndCheckAfterTimeout(Callback success, Callback fail, bool checkAllowMoregameInterstitial,
                                  bool checkSpalshAd) {
        ShowAndCheck(std::move(success), std::move(fail), false, checkAllowMoregameInterstitial, checkSpalshAd);
    }
    void ShowAndCheckRightNow(Callback success, Callback fail, bool checkAllowMoregameInterstitial) {
        ShowAndCheck(std::move(success), std::move(fail), true, checkAllowMoregameInterstitial, false);
    }

    void DisplayGameList();
    /// For the close button.
    void CloseGameList();

    bool CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition();
    static float TimeValue();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Counts the start-up wait down; true while it lasts.
    static bool CheckWaitTime();
    static std::string GetTargetName() { return "PromotMoreGamesList"; }
    static void RenameInstance();
    void InitItems();
    bool IsInShowing() const;
    void HideItems();
    /// The current request asks for something that the server does not allow now.
    bool IsRefused() const;
    void AdvanceSplashWait();
    void SetRootActive(bool active);

    bool needCheckAllowMoreGameInsterstitial = false;
    bool needCheckAllowSplashAd = false;
    int forceWaitSplashAdDelay = 1; // seconds of game time
    float forceWaitSplashAdDuration = 0;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0;
    float currentCheckTime = 0;
    /// No request is pending; the list only waits.
    bool waitForOtherAction = true;
    engine::Tween hiding;

    DESCRIBE(PromotMoreGamesList, Component, gameTitles, allowEscapeToClose, destroyToClose, timeFreezer, hideItemDelay,
             rootItem, canvasOrientation, cachePreReadyToShow, _readyToShow, minWaitForInit,
             needCheckAllowMoreGameInsterstitial, needCheckAllowSplashAd, forceWaitSplashAdDelay,
             forceWaitSplashAdDuration, defaultMaxTimeout, currentMaxTimeout, requireResourceReady,
             inCheckShowTimeoutCondition, startCheckTime, currentCheckTime, waitForOtherAction,
             landscapeResourceReadyConfig, portraitResourceReadyConfig, InShowingPromotMoregameList, DisplayGameList,
             CloseGameList)
};

} // namespace PromotSystem
