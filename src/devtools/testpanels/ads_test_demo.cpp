/*
 * Passes the panel's buttons and toggles on to two services: the ad manager, kept in a field, and
 * the hub, looked up again for each call. On the first frame the toggles take over the services'
 * current settings and the panel subscribes to the manager's log lines, which Append writes to the
 * console until the panel is disabled. A handler whose service is absent does nothing.
 */
#include "devtools/testpanels/ads_test_demo.h"

#include "engine/ui/controls/button.h"
#include "foundation/ui/lists/scrollable_text.h"
#include "services/ads/ad_manager.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void AdsTestDemo::OnFirstFrame() {
    // A manager assigned beforehand is kept; the shared instance is only the fallback.
    if (!manager)
        manager = AdManager::Instance();
    const Ref<SDKManager> hub = SDKManager::Instance();
    if (manager && mediationDebugLog)
        mediationDebugLog->SetOnSilently(manager->showDebugLog);
    if (manager && autoRefetch)
        autoRefetch->SetOnSilently(manager->autoRefetchWhileFetchFail);
    if (hub && showHouseadWhileNoAds)
        showHouseadWhileNoAds->SetOnSilently(hub->showHouseAdWhileNoInterstitialAds);
    // The panel is the key of this subscription, and OnDisable uses the same key to remove it, so
    // that the manager does not go on calling a disabled panel.
    if (manager)
        manager->additionLogInfo.Add(this, &AdsTestDemo::Append);
}

void AdsTestDemo::OnDisable() {
    if (manager)
        manager->additionLogInfo.Remove(this);
}

void AdsTestDemo::ToggleAutoFetch(bool on) {
    if (manager)
        manager->autoRefetchWhileFetchFail = on;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool on) {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->showHouseAdWhileNoInterstitialAds = on;
}

void AdsTestDemo::ValidateIntegration() {
    if (manager)
        manager->validateIntegration();
}

// Asks for no load first, so it does exactly what ShowBannerAd does.
void AdsTestDemo::DisplayBanenrWithoutLoad() {
    ShowBannerAd();
}

void AdsTestDemo::ShowBannerAd() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->ShowBannerAd({});
}

void AdsTestDemo::LoadBannerAd(bool) {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->LoadBannerAd({}, false);
}

void AdsTestDemo::HideBannerAd() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->DestroyBannerAd();
}

void AdsTestDemo::FetchAds() {
    if (manager)
        manager->FetchAds();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    // The panel hands itself over with the request; its OnRewardAdCompleted override writes the
    // line that shows the reward was reached.
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->WatchRewardAd(this);
}

void AdsTestDemo::OnRewardAdCompleted() {
    Append("OnRewardAdCompleted");
}

void AdsTestDemo::Append(std::string_view text) {
    // The number is the count of messages before this one, so the first line in an empty console
    // starts with "0--> ". The text is passed as an argument, not as the format, so braces in it
    // are printed as they are.
    if (console)
        console->Append(fmt::format("{}--> {}", console->messages.size(), text), colors::white);
}
