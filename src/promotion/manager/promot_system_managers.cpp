/*
 * Keeps the run's single promotion manager and drives its chain of server requests. A
 * re-initialisation stops running work, empties the lists and asks the server again. A full one
 * asks for the switches first, and their arrival starts the start and install events, the game
 * list and the broadcasts; a partial one keeps the switches and goes straight to the list and the
 * broadcasts. Answers are stored in the fields that the switch questions read. After that, the
 * per-frame step runs the refreshes and the event reports that are due.
 */
#include "promotion/manager/promot_system_managers.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "platform/product.h"
#include "promotion/items/promot_banner.h"
#include "promotion/items/promot_item_kinds.h"
#include "promotion/lists/promot_moregames.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/orientation/promot_orientation_manager.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/platform/promot_stored_settings.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/server_connector.h"

// The manager's core: its single instance, its re-initialisations, the switch answer and the chain of requests that
// it starts, and its per-frame step.
namespace PromotSystem {
namespace {

using namespace engine;

// True until a manager has been found or an attempt to make one has begun, so that Instance()
// makes at most one per run.
engine::PerRun<bool> firstInit([](bool& first) { first = true; });

std::string WithoutBlanks(std::string_view text) {
    std::string kept(text);
    // Only the space character is removed, inner ones included: "en US" becomes "enUS".
    std::erase(kept, ' ');
    return kept;
}

/// The tolerant reading of a server switch, where a missing or empty text gives the default.
bool Switch(const Nullable<std::string>& text, bool defaultValue) {
    return JsonCustom::StringForceToBool(text.value_or(""), defaultValue);
}

} // namespace

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (!_instance) {
        // A manager already placed in a scene is preferred, and finding it rules out making
        // another later.
        _instance = FindFirst<PromotSystemManagers>();
        if (_instance)
            *firstInit = false;
        RenameInstance();
    }
    // The exchange takes the flag before anything is loaded, so a call that arrives while the
    // template is being instantiated can't make a second manager. It also means that a failed
    // attempt is not repeated: later calls return null unless a scene holds a manager.
    if (!_instance && std::exchange(*firstInit, false) && !IsQuitting()) {
        const Asset<Template> source = Resources::Load<Template>(GetTargetName());
        SceneObject* made = source ? Instantiate(source) : nullptr;
        if (!made) {
            // Every caller asks the switches through the manager, so a build without its template still gets one.
            PromotDebug::LogError(fmt::format("No template \"{}\": the manager takes its defaults", GetTargetName()));
            made = &SceneObject::Create(GetTargetName());
            made->Add<PromotSystemManagers>();
        }
        _instance = made->Get<PromotSystemManagers>();
        // A bundle preset in the template is dropped, so bundle() falls back to the product's
        // identifier. A manager found in a scene keeps its preset.
        if (_instance && !_instance->_bundle.empty())
            _instance->_bundle.clear();
        RenameInstance();
    }
    return _instance.Get();
}

void PromotSystemManagers::RenameInstance() {
    if (_instance)
        _instance->Object().name = GetTargetName();
    // The promotion windows turn with the device, and the device's setting at start-up is taken by the first call.
    PromotOrientationManager::Instance();
}

void PromotSystemManagers::OnCreate() {
    SetDebug(debugFlag);
    Object().KeepAcrossScenes();
    // The source looks the manager up at each call instead of capturing this one, so it answers
    // null when there is none.
    PromotPlatform::SetPlatformSource([] {
        PromotSystemManagers* manager = _instance.Get();
        return manager ? &manager->_platform : nullptr;
    });
}

void PromotSystemManagers::SetDebug(bool debugFlag) {
    PromotDebug::SetDebug(debugFlag);
}

std::string PromotSystemManagers::bundle() {
    // Filled at the first question and kept, so a preset value wins over the product's identifier.
    if (_bundle.empty())
        _bundle = platform::Product::Get().identifier;
    return _bundle;
}

PromotPlatformType PromotSystemManagers::platform() {
    // Every device resolves to the Android store; only a preset platform gives another.
    if (_platform == PromotPlatformType::Unknown)
        _platform = PromotPlatformType::Android;
    return _platform;
}

std::string PromotSystemManagers::country() const {
    return WithoutBlanks(_country);
}

void PromotSystemManagers::SetCountry(std::string_view value) {
    _country = WithoutBlanks(value);
}

std::string PromotSystemManagers::lang() const {
    return WithoutBlanks(_lang);
}

void PromotSystemManagers::SetLang(std::string_view value) {
    _lang = WithoutBlanks(value);
}

void PromotSystemManagers::SetCullInstalledGames(bool value) {
    PromotDebug::PrintMessage(
        fmt::format("Change cullInstalledGames from :{} -> To {}", ToText(_cullInstalledGames), ToText(value)));
    _cullInstalledGames = value;
}

void PromotSystemManagers::SetCullEmptyOfferWallReward(bool value) {
    PromotDebug::PrintMessage(fmt::format("Change _cullEmptyOfferWallReward from :{} -> To {}",
                                          ToText(_cullEmptyOfferWallReward), ToText(value)));
    _cullEmptyOfferWallReward = value;
}

const std::string& PromotSystemManagers::Text(const Nullable<std::string>& text) {
    static const std::string none;
    return text ? *text : none;
}

float PromotSystemManagers::NowTime() {
    return static_cast<float>(Clock::UnscaledTime());
}

bool PromotSystemManagers::enablePromot() const {
    return promotFlag.enable_promote_other;
}

void PromotSystemManagers::SetEnablePromot(bool value) {
    promotFlag.enable_promote_other = value;
}

bool PromotSystemManagers::enableCashAd_Banner() const {
    return Switch(promotFlag.enable_cash_ad_banner, true);
}

bool PromotSystemManagers::enableCashAd_Interstitial() const {
    return Switch(promotFlag.enable_cash_ad_interstitial, true);
}

bool PromotSystemManagers::enableCashAd_RewardVideo() const {
    return Switch(promotFlag.enable_cash_ad_rewardedvideo, true);
}

bool PromotSystemManagers::enableOfferWall() const {
    // The switch for the whole promotion overrules this one, and a missing text counts as on. The
    // cash-ad switches don't depend on enablePromot().
    return enablePromot() && Switch(promotFlag.enable_offerwall, true);
}

bool PromotSystemManagers::enableMoreGameInterstitial() const {
    return enablePromot() && Switch(promotFlag.enable_moregame_interstitial, true);
}

bool PromotSystemManagers::enableRewardAdInterstitial() const {
    // Unlike the other text switches here, this one is off when its text is missing or empty.
    return Switch(promotFlag.enable_rewardad_interstitial, false);
}

bool PromotSystemManagers::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    return promotFlag.CheckAllowInterstitialAd(adPosition);
}

int PromotSystemManagers::promotGamesCount() const {
    // The list may still hold games while promotion is off; callers then see 0.
    return enablePromot() ? static_cast<int>(promotGames.size()) : 0;
}

bool PromotSystemManagers::CheckAllowOfferWallButton() {
    if (enableOfferWall() && promotGamesCount() > 0) {
        if (!cullEmptyOfferWallReward())
            return true;
        // With culling on, one game that passes the offer wall's test is enough. Entries may be
        // null and are tested before use.
        if (std::ranges::any_of(promotGames, [](const PromotGame& game) {
                return game && PromotOfferWallList::CheckAllowOfferWall(*game);
            }))
            return true;
    }
    // The button stays while a reward waits, so that it can still be claimed.
    return PromotOfferWallList::CheckNeedClaimReward(true);
}

void PromotSystemManagers::Init(std::string_view locationZone, std::string_view deviceLanguage) {
    PromotDebug::Log(fmt::format("{}.Init. locationZone:({}), deviceLanguage:({}), hasSetCountryAndLang:({})",
                                 GetTargetName(), locationZone, deviceLanguage, ToText(hasSetCountryAndLang)));
    // Set before the re-initialisation, because the install event and the broadcast request that
    // follow from it refuse to go out without this flag.
    hasSetCountryAndLang = true;
    // An empty argument is replaced by the unknown marker, so the server requests still carry a
    // value.
    SetCountry(locationZone.empty() ? unknownCountryOrLang : locationZone);
    SetLang(deviceLanguage.empty() ? unknownCountryOrLang : deviceLanguage);
    Init(true);
}

void PromotSystemManagers::Init(bool forceClearAll) {
    // Tasks are stopped before anything is cleared; an answer that arrived later would fill the
    // lists that are emptied below. ReleaseStoppedReports() relies on this too, as it treats the
    // reports under way as stopped.
    StopTasks();
    ReleaseStoppedReports();
    if (forceClearAll)
        ClampCacheResourceCount();
    PromotPlatform::ClearCacheInstalledInfos();
    requireAutoFreshResourceTypes.clear();
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    InitItemsAndLists(forceClearAll);
    ClearResourceLoaders(forceClearAll);
    // Last, because it sends the new requests, whose answers belong in the emptied lists.
    InitStatisticsAndRequests(forceClearAll);
}

void PromotSystemManagers::ReleaseStoppedReports() {
    // A stopped first click is still unreported, so it goes first again; a stopped click report is dropped, as a
    // failed one is; a stopped install report is found again by the next check.
    if (nowSendFirstClickData)
        waitForSendFirstClickDatas.insert(waitForSendFirstClickDatas.begin(), nowSendFirstClickData);
    nowSendFirstClickData.reset();
    nowSendEachClickData.reset();
    // OnFrame() starts the timed install check only while this is empty, so a leftover report
    // would hold that check back.
    nowSendInstallOtherData.reset();
}

void PromotSystemManagers::InitItemsAndLists(bool forceClearAll) {
    PromotItem::Destroy(currentPromotBannerItem);
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    PromotItem::Destroy(currentPromotMoregames);

    if (forceClearAll) {
        // Only a full re-initialisation forgets the switches, since only that one asks the server
        // for them again.
        promotFlag = {};
        hasRetryRequestPromotFlag = false;
    }
    // Renewed by both kinds of re-initialisation, as both lead to a new list request.
    hasRetryRequestPromotList = false;
    promotGamesInfo = {};

    for (PromotGames* list : {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames,
                              &promotInterstitialResourceReadyGames, &promotFullScreenInterstitialGames,
                              &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames,
                              &promotVideoResourceReadyGames, &promotGames_Installed, &promotGames_Addition})
        list->clear();
    // The groups and their resource types stay; only the games in them are dropped.
    for (const std::shared_ptr<PromotResourceReadyInfo>& group : unSpeicalItemResourceReadyInfoList)
        group->resourceReadyGames.clear();

    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();
    if (forceClearAll)
        _promotBroadcasts = {};
}

void PromotSystemManagers::InitStatisticsAndRequests(bool forceClearAll) {
    lockBannerItems.clear();
    isBannerWantShowNow() = false;
    preBannerShowOptions() = {};

    nextSendClickEventTime = 0;
    nextSendDisplayEventTime = 0;
    // The player did see and tap what was collected: only a full re-initialisation forgets it. The batches in flight
    // were stopped, and go out with the next ones.
    std::ranges::move(inSendingClickEventIds, std::back_inserter(currentClickEventIds));
    std::ranges::move(inSendingDisplayedEventIds, std::back_inserter(currentDisplayedEventIds));
    // Moving leaves emptied entries behind, so the source lists are cleared as well. With 2 events
    // collected and 3 in flight, a partial re-initialisation ends with 5 collected and a full one
    // with none.
    inSendingClickEventIds.clear();
    inSendingDisplayedEventIds.clear();
    if (forceClearAll) {
        currentClickEventIds.clear();
        currentDisplayedEventIds.clear();
    }

    // Whatever still waits in these lists is dropped without being answered here.
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();

    // After a full re-initialisation the switches are back at their defaults, so the list and the
    // broadcasts wait for the answer: the first depends on enablePromot(), the second on the
    // game's id. A partial one still has both at hand.
    if (forceClearAll) {
        RequestPromotFlagFromServer();
    } else {
        RequestPromotListFromServer();
        RequestPromotBroadcastsFromServer();
    }
}

void PromotSystemManagers::Send(Task request) {
    // Requests run as this component's tasks, which is why StopTasks() in Init ends them.
    StartTask(std::move(request));
}

void PromotSystemManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:", *this);
    const Ref self(this);
    Send(ServerConnector::RequestGamePromotFlag(
        bundle(), platform(), [self](auto result) { self->RequestPromotFlagSuccess(*result); },
        [self](const std::string& failInfo) { self->RequestPromotFlagFail(failInfo); }));
}

void PromotSystemManagers::RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& result) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + result.ToString(), *this);
    // Stored before the calls below, which read the game's id and the promotion switch from it.
    promotFlag = result;
    SendGameStartEventToServer();
    SendGameInstalledEventToServer();
    RequestPromotListFromServer();
    RequestPromotBroadcastsFromServer();
}

void PromotSystemManagers::RequestPromotFlagFail(const std::string& failInfo) {
    PromotDebug::LogError(fmt::format("RequestPromotFlagFail:{}", failInfo), *this);
    // The connector says so when another request holds its single flight; that request reports its own outcome.
    if (failInfo == PromotDebug::WaitForLastOneRequest)
        return;
    // A second failure ends the chain here: the switches keep the values they have, and neither
    // the list nor the broadcasts are requested.
    if (hasRetryRequestPromotFlag)
        return;

    hasRetryRequestPromotFlag = true;
    // A failure text that contains both of these is final; it uses up the retry without sending
    // one.
    if (failInfo.find("code") != std::string::npos && failInfo.find("2001") != std::string::npos)
        return;

    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer", *this);
    RequestPromotFlagFromServer();
}

void PromotSystemManagers::SendGameStartEventToServer() {
    PromotDebug::PrintMessage("SendGameStartEventToServer:", *this);
    const Ref self(this);
    Send(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [self](auto result) { PromotDebug::PrintMessage("SendGameStartEventSuccess:" + result->ToString(), *self); },
        [self](const std::string& failInfo) {
            PromotDebug::LogError(fmt::format("SendGameStartEventFail:{}", failInfo), *self);
        }));
}

void PromotSystemManagers::SendGameInstalledEventToServer() {
    PromotDebug::PrintMessage(
        fmt::format("SendGameInstalledEventToServer. hasSetCountryAndLang({}). ", ToText(hasSetCountryAndLang)), *this);
    // The event carries the country and the language, so it isn't sent before Init has been given
    // them.
    if (!hasSetCountryAndLang) {
        PromotDebug::LogError("Require  Call  SetCountryAndLang Method to set require infos. before call "
                              "SendGameInstalledEventToServer",
                              *this);
        return;
    }

    // The stored mark is set only once the server has confirmed the event. A failed one therefore
    // goes out again when the switches next arrive.
    const bool sent = PromotStoredSettings::hasSendInstalledEvent();
    PromotDebug::PrintMessage(fmt::format("SendGameInstallEventToServer.hasSendInstalledEvent:({})", ToText(sent)),
                              *this);
    if (sent)
        return;

    const Ref self(this);
    Send(ServerConnector::SendGameInstalledEvent(
        Text((promotFlag.game_id)), country(), lang(),
        [self](auto result) {
            PromotStoredSettings::hasSendInstalledEvent(true);
            PromotDebug::PrintMessage("SendGameInstalledEventSuccess:" + result->ToString(), *self);
        },
        [self](const std::string& failInfo) {
            PromotDebug::LogError(fmt::format("SendGameInstalledEventFail:{}", failInfo), *self);
        }));
}

void PromotSystemManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:", *this);
    // Goes through the failure path so that the reason is logged; that path sees promotion
    // switched off and doesn't retry.
    if (!enablePromot()) {
        RequestPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }

    const Ref self(this);
    Send(ServerConnector::RequestPromotGameList(
        bundle(), platform(), promotListResourceTypes, [self](auto result) { self->RequestPromotListSuccess(*result); },
        [self](const std::string& failInfo) { self->RequestPromotListFail(failInfo); }));
}

void PromotSystemManagers::RequestPromotListFail(std::string_view failInfo) {
    PromotDebug::LogError(fmt::format("RequestPromotListFail:{}", failInfo), *this);
    if (!enablePromot() || hasRetryRequestPromotList)
        return;

    // Marked before the new request, so that a failure of the retry stops at the test above.
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer", *this);
    RequestPromotListFromServer();
}

void PromotSystemManagers::RequestPromotBroadcastsFromServer() {
    PromotDebug::PrintMessage(
        fmt::format("RequestPromotBroadcastsFromServer. hasSetCountryAndLang({}). ", ToText(hasSetCountryAndLang)),
        *this);
    // The broadcasts need the language but not the promotion switch, so they are requested even
    // while promotion is off.
    if (!hasSetCountryAndLang) {
        PromotDebug::LogError("Require  Call  SetCountryAndLang Method to set require infos. before call "
                              "RequestPromotBroadcastsFromServer",
                              *this);
        return;
    }

    const Ref self(this);
    Send(ServerConnector::RequestGameBroadcastList(
        Text((promotFlag.game_id)), lang(), [self](auto result) { self->RequestPromotBroadcastsSuccess(*result); },
        [self](const std::string& failInfo) { self->RequestPromotBroadcastsFail(failInfo); }));
}

void PromotSystemManagers::RequestPromotBroadcastsFail(std::string_view failInfo) {
    // Logged without a retry. After a partial re-initialisation the earlier broadcasts stay in
    // use; after a full one there are none.
    PromotDebug::LogError(fmt::format("RequestPromotBroadcastsFail:{}", failInfo), *this);
}

void PromotSystemManagers::OnFrame() {
    // A manager that is running before anyone has called Instance() registers itself, so later
    // calls get this one and don't make another.
    if (!_instance)
        _instance = this;

    const std::string& scene = GetCurrentSceneName();
    // The first frame only notes the scene, so start-up doesn't count as a change of scene.
    if (nowLoadScene.empty()) {
        nowLoadScene = scene;
    } else if (scene != nowLoadScene) {
        CheckAndRemoveInstallGames();
        CheckSendInnerInstallOtherEvent();
    }

    CheckAutoFreshResourceReadyGameList();
    CheckAutoSendDelayEvents();
    // A time of 0 means that no check is planned. One that falls due while an install report is
    // under way waits until that report has ended.
    if (nextSendInnerInstallOtherEventTime > 0 && nextSendInnerInstallOtherEventTime <= NowTime() &&
        !nowSendInstallOtherData)
        CheckSendInnerInstallOtherEvent();
    CheckSendFirstClickAndEachClickEvent();
}

void PromotSystemManagers::OnFocus(bool hasFocus) {
    // Gaining focus checks at once, without regard to the planned time; losing it does nothing.
    if (hasFocus)
        CheckSendInnerInstallOtherEvent();
}

} // namespace PromotSystem
