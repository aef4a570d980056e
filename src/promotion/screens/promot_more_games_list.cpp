/*
 * Settles a request to show the list by way of CloseGameList, the one place that picks and runs a
 * success or fail callback. ShowAndCheck stores the callbacks and either decides at once or leaves
 * the object active, so that OnFrame can poll readiness until it is reached or the timeout passes.
 * InitWithCheckTimeout belongs before ShowAndCheck, because it starts that timeout and marks the
 * list as having no request. The start-up wait and the cached readiness are kept per run, not per
 * list, so they outlast a list that is destroyed on closing.
 */
#include "promotion/screens/promot_more_games_list.h"

#include "engine/core/clock.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/label.h"
#include "foundation/audio_time/time_freezer.h"
#include "platform/os/os_services.h"
#include "platform/product.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/orientation/promot_canvas_orientation.h"
#include "promotion/protocol/promot_debug.h"

using namespace engine;

namespace PromotSystem {

namespace {

std::string_view ToText(bool flag) {
    return flag ? "True" : "False";
}

std::string_view CallbackText(const PromotMoreGamesList::Callback& callback) {
    return callback ? "callback" : "null";
}

// Any answer other than the two landscape ones selects the portrait configs.
bool IsLandscape() {
    const platform::ScreenOrientation shape = platform::Os().GetScreenOrientation();
    return shape == platform::ScreenOrientation::LandscapeLeft || shape == platform::ScreenOrientation::LandscapeRight;
}

PromotSystemManagers* Manager() {
    return PromotSystemManagers::Instance();
}

// A missing manager counts as having no promoted games, which also makes the list not ready.
bool HasPromotedGames() {
    const PromotSystemManagers* manager = Manager();
    return manager && manager->hasLoadPromotGameList();
}

} // namespace

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    // While the program quits no new list is made, so the result can be null and callers must test
    // it.
    if (_instance || IsQuitting())
        return _instance.Get();

    const Asset<Template> source = Resources::Load<Template>(GetTargetName());
    SceneObject* made = source ? Instantiate(source) : nullptr;
    PromotMoreGamesList* list = made ? made->Get<PromotMoreGamesList>() : nullptr;
    if (!list) {
        // The splash asks for the list at every start, so a build without its template gets a list that is never
        // ready, and every request fails at once.
        PromotDebug::LogError(fmt::format("No template \"{}\" with its list: the list takes its defaults and is "
                                          "never shown",
                                          GetTargetName()));
        // The template was instantiated but carries no list, so its object goes before a bare one
        // takes the name.
        if (made)
            made->DestroyNow();
        made = &SceneObject::Create(GetTargetName());
        list = &made->Add<PromotMoreGamesList>();
    }
    // Must be set before RenameInstance, which reaches the object through _instance.
    _instance = list;
    list->SetRootActive(false);
    if (list->canvasOrientation)
        list->canvasOrientation->setDeviceOrientation = true;
    made->KeepAcrossScenes();
    RenameInstance();
    return list;
}

void PromotMoreGamesList::RenameInstance() {
    if (_instance)
        _instance->Object().name = GetTargetName();
}

void PromotMoreGamesList::OnCreate() {
    InitItems();
}

void PromotMoreGamesList::OnFirstFrame() {
    InitItems();
}

// Runs at creation and again on the first frame, so a title text changed in between is overwritten
// with the product's name. Empty entries are skipped.
void PromotMoreGamesList::InitItems() {
    for (const Ref<Label>& title : gameTitles)
        if (title)
            title->text = platform::Product::Get().name;
}

// Real time, so the readiness timeout also runs out while the game is paused.
float PromotMoreGamesList::TimeValue() {
    return static_cast<float>(Clock::RealTime());
}

// The value is tested before the frame time is taken off. With frames of 0.5 s the calls see 2,
// 1.5, 1, 0.5 and 0 and return true; the sixth sees -0.5 and returns false, as do all later ones
// in the run.
bool PromotMoreGamesList::CheckWaitTime() {
    if (*minWaitForInit >= 0) {
        *minWaitForInit -= Clock::UnscaledFrameTime();
        return true;
    }
    return false;
}

// Every usable config for the current screen shape must pass. If there is none, the media count as
// ready; a missing manager does not.
bool PromotMoreGamesList::CheckGameResouceReadyCondition() {
    if (!requireResourceReady)
        return true;
    PromotSystemManagers* manager = Manager();
    if (!manager)
        return false;

    const auto& configs = IsLandscape() ? landscapeResourceReadyConfig : portraitResourceReadyConfig;
    const int promoted = manager->promotGamesCount();
    for (const ResourceReadyConfig& config : configs) {
        if (config.gameCount <= 0 || config.resourceTypes.empty())
            continue;
        // The cap keeps a config from asking for more games than exist: with gameCount 6 and 4
        // promoted games, 4 need their media.
        if (!manager->IsPromotResourceReady(std::min(config.gameCount, promoted), config.resourceTypes))
            return false;
    }
    return true;
}

// Judges readiness afresh and stores the verdict through the setter. Once cachePreReadyToShow is
// set the media are not checked again, even for a list made later in the run; losing the promoted
// games clears it.
bool PromotMoreGamesList::CheckGameListReadyToShow() {
    bool ready = false;
    if (HasPromotedGames()) {
        // A list without its content is never ready.
        ready = rootItem && (*cachePreReadyToShow || CheckGameResouceReadyCondition());
    } else {
        *cachePreReadyToShow = false;
    }
    readyToShow(ready);
    return ready;
}

// More than a getter: it can use up start-up wait, run the full check and change the stored
// verdict. A stored yes is withdrawn as soon as the manager has no promoted games.
bool PromotMoreGamesList::readyToShow() {
    if (!HasPromotedGames()) {
        _readyToShow = false;
        return false;
    }
    if (!_readyToShow && !CheckWaitTime())
        CheckGameListReadyToShow();
    return _readyToShow;
}

void PromotMoreGamesList::readyToShow(bool value) {
    _readyToShow = value;
    if (value)
        *cachePreReadyToShow = true;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return IsInShowing();
}

bool PromotMoreGamesList::IsInShowing() const {
    return Object().IsActive() && rootItem && rootItem->IsActive();
}

void PromotMoreGamesList::SetRootActive(bool active) {
    if (rootItem && rootItem->IsSwitchedOn() != active)
        rootItem->SetActive(active);
}

// Judges readiness at once, without regard to the start-up wait. The object stays active only for
// a positive timeout, since OnFrame does the waiting; with 0 it is switched off and a later
// ShowAndCheck decides alone.
void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    PromotDebug::Log(fmt::format("InitWithCheckTimeout,  maxTimeoutDuratio {}", maxTimeoutDuratio));
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0;
    currentMaxTimeout = maxTimeoutDuratio;
    startCheckTime = TimeValue();
    CheckGameListReadyToShow();

    waitForOtherAction = true;
    SetRootActive(false);
    Object().SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                                       bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
    PromotDebug::LogToDoTestInfo(
        fmt::format("ShowAndCheck,  forceTimeOut:({}), checkAllowMoregameInterstitial:({}). successCallback:{}. "
                    "showFailCallback:({})",
                    ToText(forceTimeOut), ToText(checkAllowMoregameInterstitial), CallbackText(showSuccessCallback),
                    CallbackText(showFailCallback)));
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    needCheckAllowMoreGameInsterstitial = checkAllowMoregameInterstitial;
    needCheckAllowSplashAd = checkSpalshAd;

    // A list without its content can never show, so it does not keep its caller waiting.
    const bool ready = rootItem && readyToShow();
    waitForOtherAction = false;
    // Nothing is left to wait for in these cases. If none applies, a timeout that is still running
    // goes on, while one that has already ended makes an unready request fail just below.
    if (ready || forceTimeOut || !rootItem)
        inCheckShowTimeoutCondition = false;

    if (!ready) {
        SetRootActive(false);
        Object().SetActive(inCheckShowTimeoutCondition);
        if (!inCheckShowTimeoutCondition)
            CloseGameList();
        return;
    }
    // On an object that is already on, OnFrame shows the list instead, after any splash wait.
    if (!Object().IsSwitchedOn())
        DisplayGameList();
}

// The checks run in a fixed order: first the readiness timeout, then whether a request is pending,
// then failure, and last the display. A timeout that ends before any request therefore runs no
// callback.
void PromotMoreGamesList::OnFrame() {
    bool ready = _readyToShow;
    if (!ready && !CheckWaitTime())
        ready = CheckGameListReadyToShow();

    const bool backKey = Input::WasPressed(Input::backKey);
    const auto backKeyTest = [&] {
        if (allowEscapeToClose && IsInShowing() && backKey)
            CloseGameList();
    };

    if (inCheckShowTimeoutCondition) {
        currentCheckTime = TimeValue();
        // With a start at 5 and a timeout of 10, waiting ends on the first frame later than 15, or
        // earlier once the list is ready.
        if (ready || currentCheckTime > startCheckTime + currentMaxTimeout) {
            inCheckShowTimeoutCondition = false;
        } else {
            backKeyTest();
            return;
        }
    }
    if (waitForOtherAction) {
        backKeyTest();
        return;
    }
    if (!ready) {
        CloseGameList();
        return;
    }

    const bool hidden = !rootItem || !rootItem->IsSwitchedOn();
    if (hidden && needCheckAllowSplashAd)
        AdvanceSplashWait();
    if (hidden && (!needCheckAllowSplashAd || forceWaitSplashAdDuration >= static_cast<float>(forceWaitSplashAdDelay)))
        DisplayGameList();
    backKeyTest();
}

// An interstitial that is ready ends the wait in one step: with a delay of 1 it adds 2, which
// passes the test in OnFrame on the same frame. Otherwise game time adds up until it reaches the
// delay.
void PromotMoreGamesList::AdvanceSplashWait() {
    const auto& adReady = *isInterstitialAdReady;
    if (adReady && adReady()) {
        forceWaitSplashAdDuration += 2.0f * static_cast<float>(forceWaitSplashAdDelay);
        PromotDebug::LogToDoTestInfo(fmt::format("check load SplashAd state. forceWaitSplashAdDuration:({}), "
                                                 "forceWaitSplashAdDelay:({})",
                                                 forceWaitSplashAdDuration, forceWaitSplashAdDelay));
    } else {
        forceWaitSplashAdDuration += Clock::FrameTime();
    }
}

// Only the permissions that the request asked for are tested, so a request with neither flag is
// never refused. When one is asked for, a missing manager means refusal.
bool PromotMoreGamesList::IsRefused() const {
    const PromotSystemManagers* manager = Manager();
    const bool moreGamesOff =
        needCheckAllowMoreGameInsterstitial && !(manager && manager->enableMoreGameInterstitial());
    const bool splashOff =
        needCheckAllowSplashAd && !(manager && manager->CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
    return moreGamesOff || splashOff;
}

// Permission is tested again here because it may have changed during the wait. A refusal goes
// through CloseGameList so that the caller still gets its fail callback.
void PromotMoreGamesList::DisplayGameList() {
    if (IsRefused()) {
        CloseGameList();
        return;
    }
    _readyToShow = true;
    SetRootActive(true);
    Object().SetActive(true);
}

void PromotMoreGamesList::CloseGameList() {
    // Read before the two request flags are cleared below; afterwards nothing would count as
    // refused and a refused list would report success.
    const bool refused = IsRefused();
    const bool success = _readyToShow && !refused;
    Callback closeCallback = success ? _showSuccessCallback : _showFailCallback;
    PromotDebug::Log(fmt::format("CloseGameList, successFlag ({}), closeCallback Action:({})", ToText(success),
                                 CallbackText(closeCallback)));
    PromotDebug::Log(fmt::format("    _readyToShow:({}), startCheckTime:({}), currentCheckTime:({}), "
                                 "currentMaxTimeout:({})",
                                 ToText(_readyToShow), startCheckTime, currentCheckTime, currentMaxTimeout));
    PromotDebug::Log(fmt::format("    forceWaitSplashAdDuration:({}), forceWaitSplashAdDelay:({}), "
                                 "needCheckAllowMoreGameInsterstitial:({}), needCheckAllowSplashAd:({})",
                                 forceWaitSplashAdDuration, forceWaitSplashAdDelay,
                                 ToText(needCheckAllowMoreGameInsterstitial), ToText(needCheckAllowSplashAd)));

    // Both are dropped before the chosen copy runs, so a close from inside the callback cannot run
    // either a second time.
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    needCheckAllowMoreGameInsterstitial = false;
    needCheckAllowSplashAd = false;
    inCheckShowTimeoutCondition = false;

    // The callback may destroy this list. The reference then reads as empty, and no member may be
    // touched after that.
    const Ref<PromotMoreGamesList> self = this;
    if (closeCallback) {
        // A standard exception is logged and goes no further, so time is still unfrozen and the
        // list still hidden.
        try {
            closeCallback();
        } catch (const std::exception& failure) {
            PromotDebug::LogError(fmt::format(" Close Game List{} Callback Exception : {}",
                                              _readyToShow ? " Success" : " Fail ", failure.what()));
        }
    }
    if (!self)
        return;

    waitForOtherAction = true;
    if (timeFreezer)
        timeFreezer->UnFreezeTime();
    // The delay counts real time, so a paused game does not hold it up. Stopping the earlier tween
    // leaves one hide pending when the list is closed twice. A list that was never ready hides at
    // once.
    if (_readyToShow && hideItemDelay > 0) {
        hiding.Stop();
        hiding = CallAfter(this, hideItemDelay, &PromotMoreGamesList::HideItems).Unscaled();
    } else {
        HideItems();
    }
}

// A list that was ready is destroyed when destroyToClose is set, and Instance then makes another.
// One that was not ready is only switched off, so it can serve a later request. Clearing the delay
// makes any further close of a surviving list immediate.
void PromotMoreGamesList::HideItems() {
    if (_readyToShow)
        hideItemDelay = 0;
    SetRootActive(false);
    if (destroyToClose && _readyToShow)
        Object().Destroy();
    else
        Object().SetActive(false);
}

} // namespace PromotSystem
