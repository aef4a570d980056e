/*
 * Presents the ways to obtain a locked thing and calls the owner back once it is obtained.
 * SetUnlockData stores the price and the callback, then shows the ways that the kind allows; coins
 * and ads both end in UnlockSuccess. The flag isOnOffer ties the steps together: it is set with
 * the offer, tested before a way proceeds and cleared on success, so one offer pays out once.
 */
#include "frontend/unlocking/unlock_type_panel.h"

#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "foundation/objects/extensity_method.h"
#include "frontend/rewards/ads/no_ad_available.h"
#include "frontend/rewards/shop.h"
#include "frontend/unlocking/cash_payment.h"
#include "services/analytics/analytics_event.h"
#include "services/log_words.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

namespace {

// At most one of the two is active: the root for a way that can be used, the mask for one that is
// offered but unavailable. A way that is not offered shows neither.
void ShowWay(Ref<SceneObject> root, Ref<SceneObject> mask, bool offered, bool available) {
    ToggleActive(root, offered && available);
    ToggleActive(mask, offered && !available);
}

/// A fault in the analytics must not keep the player from the unlock.
void ReportClick(const UnlockTypePanel::Callback& action) {
    try {
        UnlockTypePanel::InvokeAction(action);
    } catch (const std::exception& failure) {
        LogError("Invoke Click Action Error:{}", failure.what());
    }
}

} // namespace

void UnlockTypePanel::SetUnlockData(const UnlockKindName& kind, bool available, int price, Callback onSuccess) {
    // Price and callback go in before SetUnlockType, which writes the price to its label and opens
    // the offer.
    coin = price;
    SetUnlockSuccessCallback(std::move(onSuccess));
    SetUnlockType(kind, available);
}

void UnlockTypePanel::SetUnlockData(const UnLockItemRecord& price, bool available, Callback onSuccess) {
    SetUnlockData(ToText(price.unlockType), available, price.money, std::move(onSuccess));
}

void UnlockTypePanel::SetUnlockType(const UnlockKindName& kind, bool available) {
    isOnOffer = available;
    ShowWay(unlockTypesRoot, unlockTypeMaskRoot, true, available);

    if (CoinUnlockAvailable(kind))
        UpdateCoinPriceText();
    ShowWay(coinUnlockRoot, coinUnlockMaskRoot, CoinUnlockAvailable(kind), available);
    ShowWay(watchUnlockRoot, watchUnlockMaskRoot, WatchUnlockAvailable(kind), available);
    ShowWay(giftUnlockRoot, giftUnlockMaskRoot, GiftUnlockAvailable(kind), available);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(std::string_view keyWord) {
    analyticsKeyWord = keyWord;
    // An empty key word clears all four reports, so none from an earlier offer is sent for this
    // one.
    if (keyWord.empty())
        return SetUnlockAnalyticsAction({}, {}, {}, {});

    const auto click = [this](std::string_view way) {
        // Only the view of the way is copied, so its text must outlive the callback. The key word
        // is read from the panel when the report is sent.
        return [=, this] { AnalyticsEvent::LogUnlockItemClickEvent(analyticsKeyWord, "", way); };
    };
    const auto success = [this](std::string_view way) {
        return [=, this] { AnalyticsEvent::LogUnlockItemSuccessEvent(analyticsKeyWord, "", way); };
    };
    SetUnlockAnalyticsAction(click(AnalyticsEvent::_byCoins), success(AnalyticsEvent::_byCoins),
                             click(AnalyticsEvent::_byWatchAd), success(AnalyticsEvent::_byWatchAd));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(Callback coinClick, Callback coinSuccess, Callback adClick,
                                               Callback adSuccess) {
    coinClickAnalyticsAction = std::move(coinClick);
    coinSuccessAnalyticsAction = std::move(coinSuccess);
    watchAdClickAnalyticsAction = std::move(adClick);
    watchAdSuccessAnalyticsAction = std::move(adSuccess);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (coinPriceText)
        coinPriceText->SetText(ExtensityMethod::ToSeparatedNumber(ToText(coin)));
}

void UnlockTypePanel::UnLockByCashBuy() {
    LogChoice("UnLockByCashBuy");
    // Ignores a press on a masked offer, or a second press after the unlock has succeeded.
    if (!isOnOffer)
        return;

    // Reported before the payment, so an attempt with too little cash counts as a click too.
    ReportClick(coinClickAnalyticsAction);
    // On a shortfall nothing is taken and the offer stays open for another press.
    if (!PayOrOfferShop(*this, coin))
        return;
    InvokeAction(coinSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    LogChoice("UnLockByWatchAd");
    if (!isOnOffer)
        return;

    ReportClick(watchAdClickAnalyticsAction);
    // Nothing is unlocked at this point; that happens in OnRewardAdCompleted.
    NoADAvailable::WatchOrShowTip(this);
}

void UnlockTypePanel::UnLockByOnGift() {
    LogChoice("UnLockByOnGift");
}

// Reached by name: the Yes of the window that PayOrOfferShop opens sends "GoShop" to this object,
// so a new name has to be changed there as well.
void UnlockTypePanel::GoShop() {
    Shop::Visit();
}

void UnlockTypePanel::OnRewardAdCompleted() {
    // Tested again, because the offer may have been redeemed or replaced by an unavailable one
    // since the ad was requested.
    if (!isOnOffer)
        return;
    InvokeAction(watchAdSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::LogChoice(std::string_view way) const {
    if (showDubugLog)
        LogInfo("{} : {}", way, GameTimeText());
}

void UnlockTypePanel::UnlockSuccess() {
    // Before the callback, which may well set up the next offer.
    isOnOffer = false;
    if (showDubugLog)
        LogError("{} Unlock Type Panel Unlock Success :{} --> Time :{}", Object().name, GetActionInfo(successCallback),
                 GameTimeText());

    if (successCallback)
        InvokeAction(successCallback);
    else
        LogError("Success Callback is null");
    // Runs after the main callback, and also when that one is missing.
    InvokeAction(successAdditionAction);
}

bool UnlockTypePanel::UnlockTypeAvailable(const UnlockKindName& name, UnlockKind way) {
    // A name can allow several ways: "CoinAndWatchAd" contains both "Coin" and "WatchAd", but not
    // "Gift". The empty name, which a missing record has, allows every way.
    return name.text.empty() || Contains(name.text, ToText(way));
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const UnlockKindName& name, UnlockKind way) {
    // Stricter than the test above: "CoinAndWatchAd" is not only "Coin", and an empty name matches
    // no way.
    return name.text == ToText(way);
}

void UnlockTypePanel::ToggleButtonInteractable(Ref<Button> button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<Ref<Button>>& buttons, bool interactable) {
    // Goes through the single-button form, so unset entries are skipped.
    for (Ref<Button> button : buttons)
        ToggleButtonInteractable(button, interactable);
}

void UnlockTypePanel::InvokeAction(Callback action) {
    // The test lets an offer leave any of its callbacks unset.
    if (action)
        action();
}

std::string UnlockTypePanel::DescribeCall(Ref<Component> target, std::string_view method) {
    return fmt::format("{} --> {} -- ", target ? target->Summary() : " -> null target", method);
}

Asset<Texture> UnlockTypePanel::GetIcon(std::string_view path) {
    return Resources::Load<Texture>(path);
}
