/*
 * Brings up the ad SDK for a single manager that lives across scenes. InitAdInstance registers the
 * manager and loads its configuration, which InitAdSDK needs for the key; when the SDK reports
 * back, OnSDKInitialized sets up each kind of ad and then tells the caller. Listen and UnitOf tie
 * an ad kind to its handler and its unit id.
 */
#include "services/ads/ad_manager.h"

#include "services/ads/ad_manager_ad_configs.h"
#include "services/service_object.h"

#include <fmt/format.h>

using namespace engine;
using namespace platform;

Ref<AdManager> AdManager::Instance() {
    return FindOrMakeOnce(_instance, *firstInit, LogLevel::Error);
}

Ref<AdManagerAdConfigs> AdManager::LoadAdConfig() {
    const Asset<Template> source = Resources::Load<Template>("AdManagerAdConfigs");
    return source ? Instantiate<AdManagerAdConfigs>(source, {_instance ? &_instance->Object() : nullptr}) : nullptr;
}

void AdManager::InitAdInstance() {
    if (inited_AdInstance || (_instance && _instance.Get() != this)) {
        Object().Destroy();
        return;
    }

    inited_AdInstance = true;
    // Set before LoadAdConfig, which passes this manager's object to Instantiate.
    _instance = this;
    *firstInit = false;
    Object().KeepAcrossScenes();
    if (!adConfig)
        adConfig = LoadAdConfig();
}

// The finish callback runs only for the call that starts the SDK. Without a configuration the flag
// stays clear, so a later call can try again.
void AdManager::InitAdSDK(LoggedCallback finishCallback) {
    AppendLog("InitAdSDK. finishCallback:({0})", finishCallback.name);
    if (inited_AdSDK)
        return;
    if (!adConfig) {
        LogError("AdManager has no ad configuration, so the ad SDK cannot be initialised.");
        return;
    }

    // Set before Start, so a second call during start-up does not start the SDK twice.
    inited_AdSDK = true;
    LogInfo("AdManager InitAdSDK");
    Ads().Start(SDKKey(), [self = Ref(this), finishCallback] {
        if (self)
            self->OnSDKInitialized(finishCallback);
    });
}

void AdManager::OnSDKInitialized(const LoggedCallback& finishCallback) {
    AppendLog("The ad SDK is initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeRewardedInterstitialAds();
    InitializeBannerAds();
    // Comes last, so the caller finds the set-up of all four kinds already run.
    if (finishCallback.call)
        finishCallback.call();
}

std::string AdManager::SDKKey() const {
    return adConfig ? adConfig->SDKKey() : "";
}

// Without a configuration the unit carries only its kind. Kinds not listed fall to the banner id.
AdUnit AdManager::UnitOf(AdKind kind) const {
    if (!adConfig)
        return {kind};

    switch (kind) {
    case AdKind::Interstitial:
        return {kind, adConfig->InterstitialAdUnitId()};
    case AdKind::Rewarded:
        return {kind, adConfig->RewardedAdUnitId()};
    case AdKind::RewardedInterstitial:
        return {kind, adConfig->RewardedInterstitialAdUnitId()};
    default:
        return {kind, adConfig->BannerAdUnitId()};
    }
}

void AdManager::Listen(AdKind kind, void (AdManager::*handler)(const AdReport&)) {
    // The held reference turns reports into no-ops once the manager is gone.
    Ads().Listen(kind, [self = Ref(this), handler](const AdReport& report) {
        if (self)
            (self.Get()->*handler)(report);
    });
}

void AdManager::validateIntegration() {
    AppendLog("Show Mediation Debugger. isInitialized:({0})", ToText(Ads().HasStarted()));
    if (Ads().HasStarted())
        Ads().ShowDebugger();
}

void AdManager::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdManager::OnAppPause(bool paused) {
    AppendLog("OnAppPause:({0})", ToText(paused));
}

void AdManager::OnQuit() {
    AppendLog("OnQuit");
}

// With showDebugLog off, the listeners of additionLogInfo get nothing either.
void AdManager::AppendLog(std::string_view text) const {
    if (!showDebugLog)
        return;

    const std::string line = fmt::format("AdManager.{} --> Time:{}", text, RealTimeText());
    Log(LogLevel::Info, line);
    additionLogInfo.Raise(line);
}

void AdManager::AppendFormatted(std::string_view format, fmt::format_args arguments, int count) const {
    // Starts as the raw format, so a failed formatting still logs that text after the error.
    std::string text(format);
    try {
        text = fmt::vformat(format, arguments);
    } catch (const fmt::format_error& failure) {
        LogError("AdManager cannot format \"{}\" with {} arguments: {}", format, count, failure.what());
    }
    AppendLog(text);
}
