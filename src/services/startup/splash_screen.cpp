/*
 * Plays the logos one after another while the next scene loads behind them, held back from taking
 * over. LoadScene picks the scene, stores its load in async, waits until the logo sequence sets
 * hasFinishLogo, and then releases the hold by way of the more-games list or the ad check. A
 * stored flag tells the first start from later ones, and it has to be read before LoadAndHold sets
 * it.
 */
#include "services/startup/splash_screen.h"

#include "engine/storage/stored_settings.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio_time/time_manager.h"
#include "promotion/promotion.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"
#include "services/log_words.h"

using namespace engine;
using namespace PromotSystem;

namespace {

constexpr int titleSceneIndex = 1;
constexpr float logoGrowth = 1.1f;
constexpr float preloadedProgress = 0.8f;

// Seconds.
constexpr float loadDelayWithOneLogo = 1;
constexpr float loadDelayWithSeveral = 0.1f;
constexpr float preloadCheckPeriod = 1;

} // namespace

bool SplashScreen::hasStartUpBefore() const {
    return StoredSettings::Int(prefsKey_hasStartUpBefore) == 1;
}

void SplashScreen::SetHasStartUpBefore(bool started) {
    StoredSettings::SetInt(prefsKey_hasStartUpBefore, started);
}

void SplashScreen::OnFirstFrame() {
    SDKManager::Instance();
    Promotion::Get().PrepareMoreGamesList();
    // On the first start the more-games list is left out.
    if (!hasStartUpBefore())
        showPromotMoreGameList = false;

    TimeManager::SetScale(1);
    ShowLogo([this] { hasFinishLogo = true; });
    // No logo at all also counts as fewer than two and gets the longer delay.
    InvokeAfter(splashAnims.size() < 2 ? loadDelayWithOneLogo : loadDelayWithSeveral, &SplashScreen::Load_Scene);
}

void SplashScreen::ShowLogo(std::function<void()> _callBack) {
    hasFinishLogo = false;
    // Two separate sequences, so that zooming runs alongside fading; only the end of the fades
    // reports the logos as finished.
    const Tween fades = Tween::Sequence(*this).Then(this, std::move(_callBack));
    const Tween zooms = Tween::Sequence(*this);

    for (const SplashImage& logo : splashAnims) {
        UiImage& image = *CopyObj(splashImage->Object(), splashImage->Object().Parent()).Get<UiImage>();
        image.sprite = logo.splashSprite;
        image.color = logo.initColor;

        fades.Next(TweenColor(image, logo.showColor, logo.showDuration)).NextPause(logo.keepDuration);
        // The last logo is not faded out and stays visible until the scene changes. Comparing
        // addresses works because the loop variable is a reference to the element itself.
        if (logo.hideDuration > 0 && &logo != &splashAnims.back())
            fades.Next(TweenColor(image, logo.hideColor, logo.hideDuration));
        // The zoom covers all three phases: 0.5 shown, 1 kept and 0.5 hidden make 2 seconds of
        // growth to 1.1 times the size.
        if (logo.useScale)
            zooms.Next(TweenScale(image.Pose(), image.Pose().LocalScale() * logoGrowth,
                                  logo.showDuration + logo.keepDuration + logo.hideDuration));
    }
}

SceneObject& SplashScreen::CopyObj(SceneObject& original, SceneObject* parent) {
    SceneObject& copy = Clone(original, {parent});
    copy.SetActive(true);
    return copy;
}

Task SplashScreen::LoadScene() {
    AnalyticsEvent::CountDisplay(menuAnalyticsName);
    if (!preloadScene.empty())
        co_await Preload();

    if (!firstStartUpScene.empty() && !hasStartUpBefore()) {
        co_await LoadAndHold(firstStartUpScene);
        // Going straight into the first-start scene switches the splash ad off; the exchange makes
        // the log line appear only if it had been on.
        if (async && std::exchange(showSplashLoadingAd, false))
            LogInfo("diable showSplashLoadingAd while directly enter {}", firstStartUpScene);
    }
    // Reached on a normal start, and also as the fallback when the first-start scene failed to
    // load.
    if (!async)
        co_await LoadAndHold(Scenes::NameAt(titleSceneIndex));
    // Everything below uses async without checking it, so the task ends here when no scene could
    // be loaded.
    if (!async)
        co_return;

    while (!hasFinishLogo)
        co_await EndOfFrame();

    if (showPromotMoreGameList) {
        const Ref self(this);
        // Either callback releases the held scene; only the second one goes through the ad check.
        Promotion::Get().ShowMoreGamesList(
            ListOccasion::AfterSplash, [self] { self->OnMoreGamesShown(); }, [self] { self->CheckShowAd(true); });
    } else {
        CheckShowAd(false);
    }
}

Task SplashScreen::Preload() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(preloadScene, LoadMode::Add);
    // Looks once a second until progress reaches 0.8; a missing or failed load ends the wait, and
    // the splash carries on without it.
    while (load && !load->hasFailed && load->progress < preloadedProgress)
        co_await Seconds(preloadCheckPeriod);

    if (load && !load->hasFailed)
        co_await Seconds(additionPreloadSceneDelay);
    else
        LogError("The splash goes on without its preload scene \"{}\".", preloadScene);
}

// The name is taken by value so that it lives through the waits and can still be logged at the
// end.
Task SplashScreen::LoadAndHold(std::string scene) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene);
    // Set before the outcome is known, so a load that fails still counts as a start.
    SetHasStartUpBefore(true);
    // Set before the first wait, so the scene cannot take over while the logos are still running.
    if (load)
        load->hold = true;
    while (load && !load->hasFailed && load->progress < SceneLoad::readyProgress)
        co_await EndOfFrame();

    if (load && !load->hasFailed)
        async = load;
    else
        LogError("The splash cannot lead to the scene \"{}\".", scene);
}

void SplashScreen::OnMoreGamesShown() {
    async->hold = false;
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " house-ad page popup times {0}");
    LogInfo("SplashScreen.CheckShowAd  show moregames success  -> Time:({})", RealTimeText());
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    LogInfo("SplashScreen.CheckShowAd, showSplashLoadingAd:({}), ignoreMoreGameList:({}),  -> Time:({})",
            ToText(showSplashLoadingAd), ToText(ignoreMoreGameList), RealTimeText());
    // The scene is released whether or not an ad is wanted.
    async->hold = false;
    if (showSplashLoadingAd)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::SplashScreen, ignoreMoreGameList);
}
