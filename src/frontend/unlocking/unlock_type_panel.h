#pragma once

#include "foundation/ui/toggle_active.h"
#include "frontend/unlocking/named_callback.h"
#include "frontend/unlocking/unlock_kind.h"
#include "services/hub/sdk_component.h"

namespace engine {
class Button;
class Label;
class Texture;
} // namespace engine

/// Offers one locked thing for cash, for a rewarded ad or as a gift, and tells the thing's owner when it is paid for.
class UnlockTypePanel : public SDKComponent {
public:
    using Callback = NamedCallback<>;

    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0; // the price
    engine::Event<> successAdditionAction;

    // Each root is shown while its part can be used, and its mask while it cannot.
    engine::Ref<engine::SceneObject> unlockTypesRoot, unlockTypeMaskRoot;
    engine::Ref<engine::Label> coinPriceText;
    engine::Ref<engine::SceneObject> coinUnlockRoot, coinUnlockMaskRoot;
    engine::Ref<engine::SceneObject> watchUnlockRoot, watchUnlockMaskRoot;
    engine::Ref<engine::SceneObject> giftUnlockRoot, giftUnlockMaskRoot;

    // For the owner of the locked thing. An offer is good for one success.

    void SetUnlockData(const UnlockKindName& kind, bool available, int price, Callback onSuccess);
    void SetUnlockData(const UnLockItemRecord& price, bool available, Callback onSuccess);
    template <GameDataRecord Record>
    void SetUnlockData(const Record& record, Callback onSuccess) {
        SetUnlockData(record.unlockType.Get(), !record.isunlcok, record.money, std::move(onSuccess));
    }

    void SetUnlockSuccessCallback(Callback onSuccess) { successCallback = std::move(onSuccess); }
    void SetUnlockType(const UnlockKindName& kind, bool available);
    /// An empty key word turns the events off.
    void SetUnlockAnalyticsAction(std::string_view keyWord);
    void SetUnlockAnalyticsAction(Callback coinClick, Callback coinSuccess, Callback adClick, Callback adSuccess);
    void UpdateCoinPriceText();
    void UpdatePriceTexts() { UpdateCoinPriceText(); }

    // For the player.

    void UnLockByCashBuy();
    void UnLockByWatchAd();
    /// Nothing is given away yet.
    void UnLockByOnGift();
    void GoShop();
    void OnRewardAdCompleted() override;

    /// A name offers every way whose name it contains, and the empty name offers all.
    static bool UnlockTypeAvailable(const UnlockKindName& name, UnlockKind way);
    static bool CoinUnlockAvailable(const UnlockKindName& name) { return UnlockTypeAvailable(name, Coin); }
    static bool WatchUnlockAvailable(const UnlockKindName& name) { return UnlockTypeAvailable(name, WatchAd); }
    static bool GiftUnlockAvailable(const UnlockKindName& name) { return UnlockTypeAvailable(name, Gift); }

    static bool OnlyUnlockTypeAvailable(const UnlockKindName& name, UnlockKind way);
    static bool OnlyCoinUnlockAvailable(const UnlockKindName& name) { return OnlyUnlockTypeAvailable(name, Coin); }
    static bool OnlyWatchUnlockAvailable(const UnlockKindName& name) { return OnlyUnlockTypeAvailable(name, WatchAd); }
    static bool OnlyGiftUnlockAvailable(const UnlockKindName& name) { return OnlyUnlockTypeAvailable(name, Gift); }

    // Small services to the screens that hold such panels. What is missing is skipped.

    template <class... Arguments>
    static void ToggleOjectActive(const Arguments&... arguments) {
        ::ToggleOjectActive(arguments...);
    }
    static void ToggleButtonInteractable(engine::Ref<engine::Button> button, bool interactable);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable);

    /// Takes a copy, because the callback may replace itself.
    static void InvokeAction(Callback action);
    static void InvokeAction(const engine::Event<>& event) { event.Raise(); }
    template <class... Arguments>
    static std::string GetActionInfo(const NamedCallback<Arguments...>& action) {
        return action ? DescribeCall(action.Target(), action.MethodName()) : " null Action";
    }

    static engine::Asset<engine::Texture> GetIcon(std::string_view path);

    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool show) {
        std::vector<T>& list = show ? showList : hideList;
        list.insert(list.end(), items.begin(), items.end());
    }
    /// Takes out the first occurrence of each item.
    template <class T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items)
            if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
                list.erase(found);
    }

private:
    using enum UnlockKind;

    static std::string DescribeCall(engine::Ref<Component> target, std::string_view method);

    void LogChoice(std::string_view way) const;
    void UnlockSuccess();

    Callback successCallback;
    Callback coinClickAnalyticsAction, coinSuccessAnalyticsAction;
    Callback watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
    /// True from the start, for a panel whose offer is authored.
    bool isOnOffer = true;

    DESCRIBE(UnlockTypePanel, SDKComponent, showDubugLog, analyticsKeyWord, coin, successAdditionAction,
             unlockTypesRoot, unlockTypeMaskRoot, coinPriceText, coinUnlockRoot, coinUnlockMaskRoot, watchUnlockRoot,
             watchUnlockMaskRoot, giftUnlockRoot, giftUnlockMaskRoot, UpdateCoinPriceText, UpdatePriceTexts,
             UnLockByCashBuy, UnLockByWatchAd, UnLockByOnGift, GoShop)
};
