/*
 * Builds event names from words and sends them to the analytics sink. The helpers with fixed word
 * orders go through LogEventName to LogEventHit, which tidies the name and holds back events of
 * the first seconds. LogToAnalyticsService then passes the sending to AnalyticsSington, where it
 * may wait a second time until the sink is ready. Counted events first raise a number in
 * StoredSettings and carry it in their name.
 */
#include "services/analytics/analytics_event.h"

#include "engine/storage/stored_settings.h"
#include "platform/callbacks.h"
#include "services/analytics/analytics_sington.h"
#include "services/log_words.h"

using namespace engine;

namespace {

// An event of a run's first moments is held back; both are real seconds since the start.
constexpr float earlyUntil = 10;
constexpr float earlyDelivery = 11;

constexpr std::string_view countMark = "{0}";

} // namespace

void AnalyticsEvent::LogAnalyticsEvent(Word eventCategory) const {
    if (sendAnalyticsEvnet)
        LogEventName(eventCategory);
}

// An empty function is skipped, since calling one would throw.
void AnalyticsEvent::CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent) {
    if (sendAnalyticsEvnet && analyticsEvent)
        analyticsEvent();
}

// A null item counts as switched off.
void AnalyticsEvent::CheckLogEvent(Ref<AnalyticsEvent> item, const std::function<void()>& analyticsEvent) {
    CheckLogEvent(item && item->sendAnalyticsEvnet, analyticsEvent);
}

void AnalyticsEvent::LogEventHit(Word eventName, Word parameterName, int64_t parameterValue) {
    // Trimming comes first, so that blanks at the ends vanish and do not become "_": " Fly Gift "
    // gives "Fly_Gift".
    std::string name = ReplaceAll(Trim(eventName), " ", "_");
    if (name.empty()) {
        LogError("Error Empty Event Name. {}", RealTimeText());
        return;
    }
    // front() needs a name that is not empty, which the test above ensures. A name such as "2X"
    // goes out as "Event_2X".
    if (eventStartLetters.find(name.front()) == Word::npos) {
        LogError("Event Name Start with letter, change from {0} to {1}{0} --> {2}", name, eventStartHeader,
                 RealTimeText());
        name.insert(0, eventStartHeader);
    }

    // The lambda owns copies of the name and the parameter, because it may run seconds later, when
    // the text behind the caller's views can be gone.
    const auto send = [=, parameter = std::string(parameterName)] {
        LogToAnalyticsService(name, parameter, parameterValue);
    };
    // An event at 3 s waits 11 - 3 = 8 s. As earlyDelivery is greater than earlyUntil, the wait is
    // never negative.
    if (const float now = Clock::RealTime(); now < earlyUntil) {
        LogInfo(" delay {}s action bacause too early whill cause crash{}", earlyDelivery - now, RealTimeText());
        platform::CallLater(earlyDelivery - now, send);
    } else {
        send();
    }
}

void AnalyticsEvent::LogToAnalyticsService(const std::string& eventName, const std::string& parameterName,
                                           int64_t parameterValue) {
    std::optional<platform::AnalyticsSink::Parameter> parameter;
    if (!parameterName.empty())
        parameter = {parameterName, parameterValue};

    AnalyticsSington::CheckLogEventAction([=] {
        // The try belongs inside the action, which may run later from the waiting list; an
        // exception there would keep the actions after it from running.
        try {
            platform::Analytics().Record(eventName, parameter);
        } catch (const std::exception& failure) {
            LogError("LogToAnalyticsService Exception: {}", failure.what());
        }
    });
}

std::string AnalyticsEvent::InfoBuilder(Words words) {
    std::string info;
    // The elements lie side by side, so the address after a word tells whether it is the last,
    // which gets no blank. {"Map", "", "Show"} gives "Map Show".
    for (const Word& word : words)
        if (!word.empty())
            info.append(word).append(&word + 1 == words.end() ? "" : " ");
    return info;
}

std::string AnalyticsEvent::GetFullAnalyticsKeyName(Word menuAnalyticsName, Word itemAnalyticsKey) {
    return fmt::format("{} {}", menuAnalyticsName, itemAnalyticsKey);
}

void AnalyticsEvent::LogEventCount(Word eventName) {
    if (eventName.empty())
        return;

    // The key still has the mark in it, so it stays the same while the number grows. On a count of
    // 3, "Shop tap times {0}" is sent as "Shop_tap_times_3", and "Race", which has no mark, as
    // "Race_3".
    const std::string count = ToText(AddAndGetCountValue(eventName));
    LogEventName(Contains(eventName, countMark) ? ReplaceAll(eventName, countMark, count)
                                                : fmt::format("{} {}", eventName, count));
}

// Without a key, different items would share one count, so nothing is counted or sent.
void AnalyticsEvent::LogEventCount(Word itemKey, Word eventType) {
    if (!itemKey.empty())
        LogEventCount(fmt::format("{}_{}", itemKey, eventType));
}

int AnalyticsEvent::AddAndGetCountValue(Word countPrefsKey) {
    // Adding 1.0 makes the sum a double, so it cannot overflow as an int before Truncate sees it.
    const int count = Truncate(StoredSettings::Int(countPrefsKey) + 1.0); // stops at the largest int
    StoredSettings::SetInt(countPrefsKey, count);
    return count;
}

void AnalyticsEvent::CountDisplay(Word menu) {
    LogEventCount(std::string(menu) + " display times {0}");
}

void AnalyticsEvent::CountTap(Word keyword) {
    LogEventCount(std::string(keyword) + " tap times {0}");
}

void AnalyticsEvent::LogItemShowEvent(Word itemType, Word keyword) {
    LogEventName({itemType, keyword, _show});
}

void AnalyticsEvent::LogItemShowMenuEvent(Word itemType, Word keyword) {
    LogEventName({itemType, keyword, _showMenu});
}

// Words left empty drop out of the name: "Map" alone gives "Map_Clicked".
void AnalyticsEvent::LogItemClickEvent(Word itemType, Word keyword, Word buttonType) {
    LogEventName({itemType, keyword, buttonType, _clicked});
}

void AnalyticsEvent::LogItemSuccessEvent(Word itemType, Word keyword, Word buttonType) {
    LogEventName({itemType, keyword, buttonType, _success});
}

void AnalyticsEvent::LogUnlockItemShowMenuEvent(Word itemType, Word keyword) {
    LogEventName({_unlock, itemType, keyword, _showMenu});
}

// An overload of its own, not a default argument, because the second word here is the unlock type
// and not the keyword.
void AnalyticsEvent::LogUnlockItemClickEvent(Word itemType, Word unlockType) {
    LogEventName({_unlock, itemType, unlockType, _clicked});
}

void AnalyticsEvent::LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
}

void AnalyticsEvent::LogUnlockItemSuccessEvent(Word itemType, Word unlockType) {
    LogEventName({_unlock, itemType, unlockType, _success});
}

void AnalyticsEvent::LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _success});
}

// This name has no leading Unlock, and the mode is joined without a blank: "Race" and "Gold" give
// "GameModeRace_Gold_Show_Menu", while the click gives "Unlock_GameMode_Race_Gold_Clicked".
void AnalyticsEvent::LogUnlockGameModeShowMenu(Word keyword, Word unlockType) {
    LogEventName({fmt::format("{}{}", _gameMode, keyword), unlockType, _showMenu});
}

void AnalyticsEvent::LogUnlockGameModeClick(Word keyword, Word unlockType) {
    LogEventName({_unlock, _gameMode, keyword, unlockType, _clicked});
}

void AnalyticsEvent::LogUnlockGameModeSuccess(Word keyword, Word unlockType) {
    LogEventName({_unlock, _gameMode, keyword, unlockType, _success});
}
