#pragma once

#include "engine/scene/scene.h"

/// Forms the names of analytics events from words, and sends them. Also the base of panels that have a key word.
/// No operation fails, and each may be called at any time.
class AnalyticsEvent : public engine::Component {
public:
    using Word = std::string_view;
    using Words = std::initializer_list<Word>;

    static constexpr Word _unlock = "Unlock";
    static constexpr Word _upgrade = "Upgrade";
    static constexpr Word _vehicle = "Vehicle";
    static constexpr Word _map = "Map";
    static constexpr Word _paint = "Paint";
    static constexpr Word _wheel = "Wheel";
    static constexpr Word _gameMode = "GameMode";
    static constexpr Word _unlockVehicle = "UnlockVehicle";
    static constexpr Word _unlockScene = "UnlockMap";
    static constexpr Word _unlockPaint = "UnlockPaint";
    static constexpr Word _unlockWheel = "UnlockWheel";
    static constexpr Word _unlockGameMode = "UnlockGameMode";
    static constexpr Word _upgradeVehicle = "UpgradeVehicle";
    static constexpr Word _freeCoin = "Free Coins";
    static constexpr Word _addOil = "Add Oil";
    static constexpr Word _flyGift = "Fly Gift";
    static constexpr Word _clicked = "Clicked";
    static constexpr Word _success = "Success";
    static constexpr Word _coins = "Coins";
    static constexpr Word _watchAd = "Watch Ad";
    static constexpr Word _gold = "Gold";
    static constexpr Word _by = "By";
    static constexpr Word _byCoins = "ByCoins";
    static constexpr Word _byWatchAd = "ByWatch Ad";
    static constexpr Word _byGold = "ByGold";
    static constexpr Word _show = "Show";
    static constexpr Word _showMenu = "Show Menu";
    static constexpr Word _showButton = "Show Button";
    static constexpr Word _inGamePlay = "InGamePlay";
    static constexpr Word _houseAdBaner = "HouseAdBanner";
    static constexpr Word _houseAdNewsPanel = "HouseAdNewsPanel";
    static constexpr Word _houseAdInterstitial = "HouseAdInterstitial";

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;

    /// Sends the event if this component's switch is on.
    void LogAnalyticsEvent(Word eventCategory) const;
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    static void CheckLogEvent(engine::Ref<AnalyticsEvent> item, const std::function<void()>& analyticsEvent);
    /// Or a pointer would be taken for the flag.
    static void CheckLogEvent(AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
        CheckLogEvent(engine::Ref(item), analyticsEvent);
    }

    /// Blanks in the name become "_". An empty parameter name means no parameter.
    static void LogEventHit(Word eventName, Word parameterName, int64_t parameterValue);
    static void LogEventName(Word eventCategory) { LogEventHit(eventCategory, "", 0); }
    static void LogEventName(Words words) { LogEventName(InfoBuilder(words)); }
    /// The words that are not empty, with blanks between.
    static std::string InfoBuilder(Words words);
    static std::string GetFullAnalyticsKeyName(Word menuAnalyticsName, Word itemAnalyticsKey);

    /// Counts under the text as it stands, and sends it with the count in place of "{0}", or else at its end.
    static void LogEventCount(Word eventName);
    static void LogEventCount(Word itemKey, Word eventType);
    static int AddAndGetCountValue(Word countPrefsKey);
    static void CountDisplay(Word menu);
    static void CountTap(Word keyword);
    static void CountTap(Word menu, Word button) { CountTap(GetFullAnalyticsKeyName(menu, button)); }

    static void LogItemShowEvent(Word itemType, Word keyword = "");
    static void LogItemShowMenuEvent(Word itemType, Word keyword = "");
    static void LogItemClickEvent(Word itemType, Word keyword = "", Word buttonType = "");
    static void LogItemSuccessEvent(Word itemType, Word keyword = "", Word buttonType = "");
    static void LogUnlockItemShowMenuEvent(Word itemType, Word keyword = "");
    static void LogUnlockItemClickEvent(Word itemType, Word unlockType);
    static void LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType);
    static void LogUnlockItemSuccessEvent(Word itemType, Word unlockType);
    static void LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType);
    static void LogUnlockGameModeShowMenu(Word keyword, Word unlockType);
    static void LogUnlockGameModeClick(Word keyword, Word unlockType);
    static void LogUnlockGameModeSuccess(Word keyword, Word unlockType);

private:
    static constexpr Word eventStartHeader = "Event_";
    static constexpr Word eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static void LogToAnalyticsService(const std::string& eventName, const std::string& parameterName,
                                      int64_t parameterValue);

    DESCRIBE(AnalyticsEvent, Component, analyticsKeyWord, sendAnalyticsEvnet, LogAnalyticsEvent)
};
