/*
 * Starts the services, keeps the stored ad switches and answers whether ads may be shown. OnCreate
 * begins a chain of callbacks: the ad SDK's finish leads to InitAdFinish, the permission check's
 * finish to CheckPermissionFinish, and that to the promotion system's Init. The promotion server's
 * flag is asked before the ad manager, so a loaded rewarded ad does not count while its flag is
 * off. WatchRewardAd stores a target, and WatchRewardAdComplete passes the reward to it.
 */
#include "services/hub/sdk_manager.h"

#include "engine/storage/stored_settings.h"
#include "platform/os/os_services.h"
#include "promotion/promotion.h"
#include "promotion/screens/promot_more_games_list.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_sington.h"
#include "services/rateme/app_infos.h"
#include "services/service_object.h"
#include "services/startup/app_version_action.h"
#include "services/startup/device_info.h"
#include "services/startup/permission_manager.h"

using namespace engine;
using PromotSystem::Promotion;

namespace {

constexpr std::string_view bannerKey = "IsBannerOpen";
constexpr std::string_view interstitialKey = "IsInterstitialOpen";

// Writes the stored value for later runs and the field for this one. Components are not told here;
// FreashSDKComponents does that.
void SetSwitch(bool& field, std::string_view key, bool open, std::string_view operation) {
    StoredSettings::SetInt(key, open);
    LogInfo("SDKManager - {}() Fired", operation);
    field = open;
}

} // namespace

const std::vector<std::string> SDKManager::requirePermissions{"android.permission.INTERNET",
                                                              "android.permission.WRITE_EXTERNAL_STORAGE",
                                                              "android.permission.READ_EXTERNAL_STORAGE"};

Ref<SDKManager> SDKManager::Instance() {
    return FindOrMakeOnce(instance, *firstInit, LogLevel::Info);
}

void SDKManager::OnCreate() {
    // A second hub, such as one in a newly loaded scene, removes itself before it can start the
    // services again. The comparison with this lets a hub through that instance already refers to.
    if (instance && instance.Get() != this) {
        Object().DestroyNow();
        return;
    }

    instance = this;
    *firstInit = false;
    Object().KeepAcrossScenes();
    // An AppInfos that was set beforehand is kept.
    if (!appInfos)
        appInfos = &Object().GetOrAdd<AppInfos>();

    CheckInitAdSDK();
    InitAdOpenState();
    CheckRequireItems();
}

void SDKManager::CheckInitAdSDK() {
    LogInfo("SDKManager.CheckInitAdSDK, time:({})", RealTimeText());
    // The callback may come after the hub is gone, so it holds a Ref and tests it first.
    AdManager::Instance()->InitAdSDK({"InitAdFinish", [self = Ref(this)] {
                                          if (self)
                                              self->InitAdFinish();
                                      }});
}

void SDKManager::InitAdOpenState() {
    // The field's own value is the fallback while nothing is stored; a stored 0 means closed, any
    // other number open.
    isNetworkBannerOpen = StoredSettings::Int(bannerKey, isNetworkBannerOpen) != 0;
    isNetworkInterstitialOpen = StoredSettings::Int(interstitialKey, isNetworkInterstitialOpen) != 0;
}

void SDKManager::CheckRequireItems() {
    AdManager::Instance();
    Promotion::Get().Start();
    // The games list shown after the splash waits a little longer for an interstitial that is still loading.
    *PromotSystem::PromotMoreGamesList::isInterstitialAdReady = [self = Ref(this)] {
        // The function is held outside the hub and may be asked after the hub is gone; the answer
        // is then false.
        return self && (self->IsInterstitialHouseAdReady() || self->IsFullScreenInterstitialHouseAdReady() ||
                        self->IsInterstitialAdReady());
    };
    SceneObject::Create("AppVersionAction").Add<AppVersionAction>();
}

void SDKManager::InitAdFinish() {
    LogInfo("SDKManager.InitAdFinish, time:({})", RealTimeText());
    AnalyticsSington::Sington();
    Object().GetOrAdd<PermissionManager>().CheckPermission(requirePermissions,
                                                           {"CheckPermissionFinish", [self = Ref(this)] {
                                                                if (self)
                                                                    self->CheckPermissionFinish();
                                                            }});
}

void SDKManager::InitPromotSystem() {
    Promotion::Get().Init(DeviceInfo::GetLocationZoneName(), DeviceInfo::GetLanguage());
}

void SDKManager::CloseNetworkBannerAllTheTime() {
    SetSwitch(isNetworkBannerOpen, bannerKey, false, __func__);
}

void SDKManager::OpenNetworkBannerAllTheTime() {
    SetSwitch(isNetworkBannerOpen, bannerKey, true, __func__);
}

void SDKManager::CloseNetworkInterstitialAllTheTime() {
    SetSwitch(isNetworkInterstitialOpen, interstitialKey, false, __func__);
}

void SDKManager::OpenNetworkInterstitialAllTheTime() {
    SetSwitch(isNetworkInterstitialOpen, interstitialKey, true, __func__);
}

void SDKManager::FreashSDKComponents() {
    for (SDKComponent* component : FindAll<SDKComponent>())
        if (!component->IsDestroyed())
            component->FreashData();
}

bool SDKManager::CheckIfEnableCashAd_Banner() const {
    // Read afresh on each call, which is how SDKBannerAdComponent notices in OnFrame that the flag
    // has gone off.
    return Promotion::Get().State().enableCashAd_Banner;
}

bool SDKManager::CheckIfEnableCashAd_Interstitial() const {
    return Promotion::Get().State().enableCashAd_Interstitial;
}

bool SDKManager::CheckIfEnableCashAd_RewardVideo() const {
    return Promotion::Get().State().enableCashAd_RewardVideo;
}

bool SDKManager::CheckIfEnableMoregameInterstitial() const {
    return Promotion::Get().State().enableMoreGameInterstitial;
}

bool SDKManager::CheckIfEnableRewardAdInterstitial() const {
    return Promotion::Get().State().enableRewardAdInterstitial;
}

bool SDKManager::IsRewardAdReady() const {
    return CheckIfEnableCashAd_RewardVideo() && AdManager::IsRewardAdReady();
}

void SDKManager::WatchRewardAd(Ref<SDKComponent> target) {
    if (!IsRewardAdReady()) {
        LogInfo("ignore WatchRewardAd action while reward ad didn't ready yet.");
        return;
    }

    // Stored before the ad starts, as the completion callback carries no target.
    rewardResultMessTarget = target;
    AdManager::Instance()->ShowRewardAd([self = Ref(this)] { self->WatchRewardAdComplete(); });
}

void SDKManager::WatchRewardAdComplete() {
    // The target may be none from the start, or destroyed while the ad ran; the reward is then
    // dropped with a log line.
    if (rewardResultMessTarget)
        rewardResultMessTarget->OnRewardAdCompleted();
    else
        LogInfo("Ignore Null rewardResultMessTarget{}", GameTimeText());
}

int64_t SDKManager::TotalSecondFormTimeStart() {
    return TotalSecondFormTimeStart(platform::Os().UtcNow());
}

int64_t SDKManager::TotalSecondFormTimeStart(DateTime nowTime, DateTime startTime) {
    // With the default start this is Unix time; 1.9 seconds give 1, and -1.9 give -1.
    return std::chrono::duration_cast<std::chrono::seconds>(nowTime - startTime).count();
}

std::string SDKManager::DateTimeToFullString(DateTime dateTime) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the milliseconds from 0 to 999: 0.25 s before the
    // epoch gives whole = -1 s and a rest of 750 ms.
    const auto whole = floor<seconds>(dateTime);
    const LocalTime time = LocalTime::FromSeconds(whole.time_since_epoch().count());
    return fmt::format(dateTimeFullStringFormat, time.year, time.month, time.day, time.hour, time.minute, time.second,
                       floor<milliseconds>(dateTime - whole).count());
}
