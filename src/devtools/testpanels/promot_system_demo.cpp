/*
 * Drives the promotion client from test controls. One delayed call fills the lists and the toggle
 * from the manager and the banner, then binds their change events; from there a change is written
 * to its owner, followed by a new Init of the manager or a reload of the banner where one is
 * needed. Operations on the manager pass through HasManager, so a scene without one only logs
 * errors. The more-games calls go to a separate list object and report their outcome in the
 * message box.
 */
#include "devtools/testpanels/promot_system_demo.h"

#include "devtools/testpanels/message_box_demo.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/ui/lists/drop_down_item.h"
#include "platform/os/os_services.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/screens/promot_more_games_list.h"
#include "services/hub/sdk_banner_ad_component.h"
#include "services/hub/sdk_manager.h"
#include "services/log_words.h"

using namespace engine;

namespace PromotSystem {
namespace {

constexpr std::string_view missingList = "Null Promot MoreGames List";

std::string TextOf(const Ref<InputField>& field) {
    return field ? field->Text() : "";
}

} // namespace

void PromotSystemDemo::OnFirstFrame() {
    manager = PromotSystemManagers::Instance();
    // The delay runs on unscaled time, so a slowed or paused game clock does not hold it up.
    CallAfter(this, initDelay, &PromotSystemDemo::InitItems).Unscaled();
}

bool PromotSystemDemo::HasManager(std::string_view operation) const {
    if (!manager)
        LogError("PromotSystemDemo.{}: there is no promotion manager", operation);
    return static_cast<bool>(manager);
}

// Each control gets its starting value before its listener is added, so filling it cannot set off
// a change. Controls that are not assigned are skipped one by one, and the two banner lists also
// need bannerAdItem, whose options they show.
void PromotSystemDemo::InitItems() {
    if (!HasManager("InitItems"))
        return;
    if (platform) {
        platform->Init(manager->platform());
        platform->ValueChangeEvent.Add(this, &PromotSystemDemo::ChangePlatform);
    }
    if (bundleDrowDown) {
        bundleDrowDown->Init(manager->bundle());
        // The cast picks the overload that takes a list; the bare name would be ambiguous.
        bundleDrowDown->ValueChangeEvent.Add(
            this, static_cast<void (PromotSystemDemo::*)(Ref<DropDownItem>)>(&PromotSystemDemo::ChangeBundle));
    }
    if (bannerAdItem && bannerType) {
        bannerType->Init(bannerAdItem->ShowOption.Size);
        bannerType->ValueChangeEvent.Add(this, &PromotSystemDemo::ChangeBannerType);
    }
    if (bannerAdItem && bannerPosition) {
        bannerPosition->Init(bannerAdItem->ShowOption.Position);
        bannerPosition->ValueChangeEvent.Add(this, &PromotSystemDemo::ChangeBannerPosition);
    }
    if (CullInstallFlagToggle) {
        CullInstallFlagToggle->SetOnSilently(manager->cullInstalledGames());
        CullInstallFlagToggle->onChange.Add(this, [this](bool cull) {
            if (HasManager("SetCullInstallFlag"))
                manager->SetCullInstallFlag(cull);
        });
    }
}

void PromotSystemDemo::ChangePlatform(Ref<DropDownItem> list) {
    PromotPlatformType chosen = PromotPlatformType::Unknown;
    // SetPlatform is reached only when the list's value names a platform, so the starting value of
    // chosen is never passed on by a failed lookup.
    if (!list || !HasManager("ChangePlatform") || !list->TryGetEnumValue(chosen))
        return;
    manager->SetPlatform(chosen);
    Init();
}

void PromotSystemDemo::Init() {
    if (HasManager("Init"))
        manager->Init(true);
}

// Adds the typed bundle to the choices without selecting it. A text already in the list is not
// added twice, and the list is filled again with the former selection.
void PromotSystemDemo::AddBundle() {
    if (!bundleInput || !bundleDrowDown)
        return;
    const std::string added = bundleInput->Text();
    const std::string selected = bundleDrowDown->Value();
    // A copy is extended and handed over as a new list, so the texts the control holds now are not
    // changed in place.
    std::vector<std::string> items = *bundleDrowDown->itemList.texts;
    if (std::ranges::find(items, added) == items.end())
        items.push_back(added);
    bundleDrowDown->Init(SharedTexts(std::move(items)), selected);
}

void PromotSystemDemo::ChangeBundle(Ref<DropDownItem> list) {
    if (list)
        ChangeBundle(list->Value());
}

void PromotSystemDemo::ChangeBundle(std::string_view bundle) {
    if (!HasManager("ChangeBundle"))
        return;
    // The bundle must be set before Init, which would otherwise run with the former one.
    manager->SetBundle(bundle);
    manager->Init(true);
}

void PromotSystemDemo::ChangeBannerType(Ref<DropDownItem> list) {
    // TryGetEnumValue writes straight into the banner's option, and the reload happens only when
    // it succeeds. ChangeBannerPosition works the same way.
    if (bannerAdItem && list && list->TryGetEnumValue(bannerAdItem->ShowOption.Size))
        ReloadBanner();
}

void PromotSystemDemo::ChangeBannerPosition(Ref<DropDownItem> list) {
    if (bannerAdItem && list && list->TryGetEnumValue(bannerAdItem->ShowOption.Position))
        ReloadBanner();
}

// Does not test bannerAdItem, so a caller must have done so. The old banner is closed before the
// next one is loaded with the changed options.
void PromotSystemDemo::ReloadBanner() {
    bannerAdItem->CloseBanner();
    bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::HideBannerAd() {
    if (bannerAdItem)
        bannerAdItem->CloseBanner();
}

void PromotSystemDemo::ShowBannerAd() {
    if (bannerAdItem)
        bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::SendEmail() {
    // The two fields are joined with nothing between them, and a field that is not assigned counts
    // as empty.
    const std::string address = TextOf(startHead) + TextOf(targetEmail);
    Log(LogLevel::Info, "SendEmail:" + address + " --> Time " + GameTimeText());
    platform::Os().OpenMailAddress(address);
}

void PromotSystemDemo::ShowInterstitialAds() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void PromotSystemDemo::MoreGamesList_InitWithCheckTimeout() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list)
        PromotDebug::LogError(missingList, *this);
    PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout", *this);
    if (list)
        list->InitWithCheckTimeout(list->defaultMaxTimeout);
}

// Starts the list's timed check first and then asks to show it without forcing the timeout.
void PromotSystemDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void PromotSystemDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list)
        PromotDebug::LogError(missingList, *this);
    PromotDebug::LogError("MoreGameList_ShowAndCheck,  forceTimeOut" + ToText(forceTimeOut), *this);

    const std::string tip = "Show MoreGameList With forceTimeOut:" + ToText(forceTimeOut);
    // Without a list no callback would ever run, so the failure is told here at once.
    if (!list) {
        ShowTip(tip + " Fail");
        return;
    }
    // The callbacks hold this reference and their own copy of the tip instead of the bare this, so
    // they can run after the method has returned and do nothing once the panel is gone.
    const Ref<PromotSystemDemo> panel = this;
    list->ShowAndCheck(
        [panel, tip] {
            if (panel)
                panel->ShowTip(tip + " Success");
        },
        [panel, tip] {
            if (panel)
                panel->ShowTip(tip + " Fail");
        },
        forceTimeOut, false, false);
}

void PromotSystemDemo::ShowTip(std::string_view text) {
    MessageBox::ShowTip(text, "OK", CloseSceneMessageBox);
}

} // namespace PromotSystem
