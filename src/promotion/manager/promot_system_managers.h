#pragma once

#include "engine/scene/scene.h"
#include "platform/net/http_client.h"
#include "promotion/cache/promot_resource_info_loader.h"
#include "promotion/manager/get_game_info_request.h"
#include "promotion/manager/promot_resource_ready_info.h"
#include "promotion/platform/inner_install_other_record_data.h"
#include "promotion/protocol/promot_game_records.h"
#include "promotion/protocol/promot_requests.h"
#include "promotion/protocol/promot_responses.h"

#include <optional>

namespace PromotSystem {

class PromotBanner;
class PromotDetailFillItem;
class PromotFullScreenInterstital;
class PromotInterstital;
class PromotItem;
class PromotMoregames;

/// The one promotion manager of the run. It asks the promotion server whether the house's other games may be shown
/// and which paid advertising is allowed, keeps the lists that the house banner, the house interstitials and the
/// more-games screens draw from, downloads their media, keeps installed games out, and reports what the player saw
/// and tapped.
///
/// Its duties are spread over files named after them: the core and its request chain here, the download queue in
/// promot_system_managers_queue.cpp, the lists and broadcasts in _lists, the paging of further games in _paging,
/// readiness and the house ads in _ready, and the statistics in _statistics.
class PromotSystemManagers : public engine::Component {
public:
    /// A game as the lists hold it: one game can stand in several lists at once.
    using PromotGame = std::shared_ptr<PromotResponseGameInfoAndResource>;
    using PromotGames = std::vector<PromotGame>;
    using ResourceTypes = std::vector<PromotResourceType>;
    /// A pick that avoids one game.
    using GetPromotGameFunc = std::function<PromotGame(const PromotGame& cullItem)>;
    using GetPromotGameFunc2 = std::function<PromotGame(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                        ResourceTypes& resourceTypes, const PromotGame& cullItem)>;

    static constexpr std::string_view unknownCountryOrLang = "Unknown";

    /// A server's or a stored text, empty for a missing one.
    static const std::string& Text(const Nullable<std::string>& text);
    static const std::string& Text(const std::string& text) = delete;

    // Access and set-up.

    /// The live manager: the one a scene holds, else one made once a run from its template (bare, with its defaults,
    /// when the build lacks it).
    static PromotSystemManagers* Instance();
    static std::string GetTargetName() { return "PromotSystemManagers"; }
    static void RenameInstance();

    /// The start of cross-promotion, with the device's location zone and language ("Unknown" when empty).
    void Init(std::string_view locationZone, std::string_view deviceLanguage);
    /// Full (true) or list-only (false) re-initialisation; every request and download of the manager stops first.
    void Init(bool forceClearAll);
    void Init() { Init(true); }
    static void SetDebug(bool debugFlag);
    void SetDebug() { SetDebug(debugFlag); }
    /// The JSON self-test of the records runs inside an editor only; the desktop game has none.
    void TestMsgJsonConvert() {}

    // Properties.

    /// The application identifier sent to the server: the game's own unless one was set.
    std::string bundle();
    void SetBundle(std::string_view value) { _bundle = value; }
    /// The store that links and requests are made for; Android unless a platform was preset.
    PromotPlatformType platform();
    void SetPlatform(PromotPlatformType value) { _platform = value; }
    std::string country() const;
    void SetCountry(std::string_view value);
    std::string lang() const;
    void SetLang(std::string_view value);
    bool cullInstalledGames() const { return _cullInstalledGames; }
    void SetCullInstalledGames(bool value);
    void SetCullInstallFlag(bool cullFlag) { SetCullInstalledGames(cullFlag); }
    bool cullEmptyOfferWallReward() const { return _cullEmptyOfferWallReward; }
    void SetCullEmptyOfferWallReward(bool value);
    const PromotResponseBodyGameBroadcasts& promotBroadcasts() const { return _promotBroadcasts; }
    void SetPromotBroadcasts(PromotResponseBodyGameBroadcasts value) { _promotBroadcasts = std::move(value); }
    /// Unscaled seconds.
    static float NowTime();

    // Switches of the server's answer; until it has come, promotion is off and paid advertising allowed.

    bool enablePromot() const;
    void SetEnablePromot(bool value);
    bool enableCashAd_Banner() const;
    bool enableCashAd_Interstitial() const;
    bool enableCashAd_RewardVideo() const;
    bool enableOfferWall() const;
    bool enableMoreGameInterstitial() const;
    bool enableRewardAdInterstitial() const;
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    int promotGamesCount() const;
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }

    // Lists and installed games: promot_system_managers_lists.cpp

    /// At every scene change: games found installed leave every list; an emptied list is fetched again.
    void CheckAndRemoveInstallGames();
    PromotGame GetGameInfoFromAllGameList(std::string_view gameId) const;
    static PromotGame GetGameInfoFromAllGameList(std::string_view gameId,
                                                 std::initializer_list<const PromotGames*> lists);
    static int FindGameInfoListIndex(const PromotGames& list, std::string_view gameId);
    bool IsInstalled(const PromotResponseGameInfo& gameInfo);
    bool IsInstalled(std::string_view gameUrl);
    static void RemoveInstallGameFromList(PromotGames& list, std::string_view gameid);
    static std::string GetCurrentSceneName();
    /// The item is there and shown: its object and its root are both active, since an item that found no game hides
    /// only its root.
    static bool IsInDisplaying(const PromotItem* item);
    /// A window without a root of its own is shown while its object is active.
    static bool IsInDisplaying(const engine::Component* item);
    static bool inActioning();
    /// Whether a record has media of every kind; true for no kinds.
    template <class Info>
    static bool ContainTargetResourceTypes(const Info& info, const ResourceTypes& resourceTypes);
    template <class List>
    static void CullUnMatchResourceTypesGameList(List& list, const ResourceTypes& resourceTypes);
    /// The broadcast to show after the one shown last, among those of the wanted kinds whose media are at hand.
    const PromotResponseBroadcastInfo* GetPromotBroadcastInfo(const PromotResponseBroadcastInfo* preShowItem,
                                                              const std::vector<PromotBroadcastType>& displayTypes);

    // Further games, page by page: promot_system_managers_paging.cpp

    std::shared_ptr<GetGameInfoRequest> GetPromotGameInfos(engine::Ref<engine::SceneObject> item,
                                                           GetGameInfoRequest::Callback callback);
    std::shared_ptr<GetGameInfoRequest> GetUnPromotGameInfos(engine::Ref<engine::SceneObject> item,
                                                             GetGameInfoRequest::Callback callback, int startIndex);
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const;
    void RequestUnPromotListFromServer();

    // Readiness and the house ads: promot_system_managers_ready.cpp

    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    PromotGame GetPromotBannerInfo(const PromotGame& cullItem) { return GetPromotBannerInfo(true, cullItem); }
    PromotGame GetPromotBannerInfo(bool requireReady, const PromotGame& cullItem);
    PromotGame GetPromotInterstitialInfo(const PromotGame& cullItem) {
        return GetPromotInterstitialInfo(true, cullItem);
    }
    PromotGame GetPromotInterstitialInfo(bool requireReady, const PromotGame& cullItem);
    PromotGame GetPromotFullScreenInterstitialInfo(const PromotGame& cullItem) {
        return GetPromotFullScreenInterstitialInfo(true, cullItem);
    }
    PromotGame GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGame& cullItem);
    PromotGame GetPromotVideoInfo(const PromotGame& cullItem) { return GetPromotVideoInfo(true, cullItem); }
    PromotGame GetPromotVideoInfo(bool requireReady, const PromotGame& cullItem);
    /// For an item that shows its own media kinds; `target` is the item's group, which the manager sets.
    bool IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& target, ResourceTypes& resourceTypes);
    PromotGame GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target, ResourceTypes& resourceTypes,
                                     const PromotGame& cullItem) {
        return GetPromotResourceInfo(target, true, resourceTypes, cullItem);
    }
    PromotGame GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target, bool requireReady,
                                     ResourceTypes& resourceTypes, const PromotGame& cullItem);
    /// Whether so many promoted games (at least one) have all media of these kinds.
    bool IsPromotResourceReady(int gameCount, const ResourceTypes& resourceTypes);
    /// Whether a record's media are at hand; a record without a loader gets one only with forceLoad.
    bool IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resourceInfo);
    bool IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                         const ResourceTypes& resourceTypes);
    static PromotGame GetRandomGamsInfo(const PromotGames& games, const PromotGame& cullItem);
    static bool CheckSameResourceTypesArray(const ResourceTypes& a, const ResourceTypes& b);

    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions()); }
    void ShowBannerAd(PromotBannerShowOptions options);
    void LoadBanner(PromotBannerShowOptions options) { ShowBannerAd(options); }
    void LoadBanner(PromotBannerShowOptions options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::Ref<engine::SceneObject> item);
    static void UnLockBanner(engine::Ref<engine::SceneObject> item);
    bool CheckIsLockBanner();
    void ClearNullLockBannerItems();
    static bool bannerLoaded();
    static bool IsInShowingBanner();
    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) {
        return a == b;
    }
    static void CopyShowOptions(PromotBannerShowOptions& oldOption, const PromotBannerShowOptions& value) {
        oldOption = value;
    }
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);
    /// The last banner options used; the hub writes them before it asks for the banner.
    static PromotBannerShowOptions& preBannerShowOptions();
    /// The house banner is wanted, though a lock may keep it hidden.
    static bool& isBannerWantShowNow();

    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool InShowingInterstitalTypePromotItem() const;
    bool InShowingPromotMoregames() const;
    bool OpenGameMarketPage();
    bool OpenPromotMoreGames(bool isPublisher);
    /// Whether the offer wall's button is offered: the server allows the wall and a loaded game has an offer, or a
    /// reward waits for its claim.
    bool CheckAllowOfferWallButton();

    // Statistics: promot_system_managers_statistics.cpp

    /// A card was tapped: its game and the resources it showed are counted, its click reports and favourite tags
    /// go out, and the offer wall records it.
    void AddClickEvent(PromotDetailFillItem* item);
    /// A card was seen on screen; with checkSendCondition the show batch is tried at once.
    void AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition);
    void AddDisplayedEvent(PromotDetailFillItem* item) { AddDisplayedEvent(item, false); }
    /// Collects the card's game and a copy of its resource ids; a card without either adds nothing.
    static void AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& list, const PromotDetailFillItem& item);
    void SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo);
    void SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo);
    void CheckAddInnerInstallOtherAndClickEvent(const PromotDetailFillItem& item);
    void CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo& gameInfo, std::string_view broadcast_Id);
    void CheckAddBroadcastClickEvent(std::string_view broadcast_Id);
    void SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& gameInfo);
    void CheckAutoSendDelayEvents();
    void CheckSendInnerInstallOtherEvent();
    void CheckSendFirstClickAndEachClickEvent();

    // The media download queue: promot_system_managers_queue.cpp

    /// The loader of a record, its download started when it is neither done nor running, and a failed one only
    /// failReconnectDelay after it failed. A record without a loader gets one only with forceLoad.
    std::shared_ptr<PromotResourceInfoLoader> GetResourceLoader(bool forceLoad,
                                                                const PromotResponseResourceInfo* resourceInfo);
    void StartLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader, float delay = 0);
    /// A card's retry of a failed download, after failReconnectDelay seconds of real time.
    void StartReLoadFailResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    void StartLoadNextResourceDatas(bool reloadFail = false);
    void ClampCacheResourceCount();
    void FreshResourceReadyGameList(bool forceFresh);
    /// Whether the list holds at least one kind of the array.
    static bool ContainOneTargetResourceType(const ResourceTypes& targetTypes, const ResourceTypes& array);
    void CheckAutoFreshResourceReadyGameList();

    // What a designer sets.

    std::string nowLoadScene;
    bool debugFlag = false;
    bool simulateInstallInEditor = false;
    float simulateInstallPercent = 0.25f;
    ResourceTypes promotListResourceTypes;
    ResourceTypes promotListReplaceRequireResourceTypes;
    ResourceTypes promotBannerResourceTypes{PromotResourceType::Icon};
    ResourceTypes promotInterstitialResourceTypes;
    ResourceTypes promotFullScreenInterstitialResourceTypes;
    ResourceTypes promotVideoResourceTypes;
    float failReconnectDelay = 10;                // seconds
    float autoFreshResourceTypeTimeInterval = 10; // seconds
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    /// How many games at the head of an interstitial-like list have their media fetched by readiness tests.
    int preLoadPromotInterstitialResourceCount = 5;
    /// Downloads at once; 0 or less for no bound.
    int maxResourceLoading = 5;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    /// Expired media addresses met before the lists are fetched again.
    int maxExpiresResourceUrlCount = 0;
    /// The lists are fetched again for expired addresses at most this often; unscaled seconds.
    float minExpiresReInitInterval = 60;
    /// Seconds between two sends of statistics of one kind.
    float minSendEventOffsetTime = 60;

    // What the manager remembers. The play scripts and test panels read these.

    PromotResponseBodyPromotFlag promotFlag;
    PromotResponseBodyOnPromotGames promotGamesInfo;
    PromotGames promotGames;
    std::vector<std::shared_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
    PromotGames promotBannerResourceReadyGames;
    PromotGames promotInterstitialGames;
    PromotGames promotInterstitialResourceReadyGames;
    PromotGames promotFullScreenInterstitialGames;
    PromotGames promotFullScreenInterstitialResourceReadyGames;
    PromotGames promotVideoGames;
    PromotGames promotVideoResourceReadyGames;
    PromotGames promotGames_Installed;
    PromotGames promotGames_Addition;
    int unPromotGamesCurrentPage = 1;
    int unPromotGamesPageElementCount = -1;
    PromotGames unPromotGames;
    const ResourceTypes unPromotResourceTypes{PromotResourceType::Icon};
    float autoFreshResourceTypeTimeLeft = 0; // seconds
    /// Kinds whose downloads succeeded since the last refresh.
    ResourceTypes requireAutoFreshResourceTypes;
    /// Loaders whose download runs, its delay included.
    PromotResourceInfoLoaders inRequestingInfoLoaderList;
    /// Loaders waiting for a free slot, and failed loaders.
    PromotResourceInfoLoaders waitingInfoLoaderList;
    /// Every loader of the run, by kind.
    std::vector<PromotResourceInfoLoaderArray> items;
    PromotResourceInfoLoaders expiresUrlInfoLoaderList;
    std::vector<engine::Ref<engine::SceneObject>> lockBannerItems;
    float checkAutoSendTime = 0;
    float nextSendClickEventTime = 0;
    float nextSendDisplayEventTime = 0;
    float nextSendInnerInstallOtherEventTime = -1;
    /// Click records: those in flight, and the queues of those waiting.
    std::shared_ptr<InnerInstallOtherRecordData> nowSendInstallOtherData;
    std::shared_ptr<InnerInstallOtherRecordData> nowSendFirstClickData;
    InnerInstallOtherRecordData::Records waitForSendFirstClickDatas;
    std::shared_ptr<InnerInstallOtherRecordData> nowSendEachClickData;
    InnerInstallOtherRecordData::Records waitForSendEachClickDatas;
    std::vector<PromotEventBodyPromotIDs> currentClickEventIds;
    std::vector<PromotEventBodyPromotIDs> inSendingClickEventIds;
    std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds;
    std::vector<PromotEventBodyPromotIDs> inSendingDisplayedEventIds;
    std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetPromotGameInfosCallbacks;
    std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetUnPromotGameInfosCallbacks;

    /// The house items that the manager makes and shows; each is none until first used.
    engine::Ref<PromotBanner> currentPromotBannerItem;
    engine::Ref<PromotInterstital> currentPromotInterstital;
    engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    engine::Ref<PromotMoregames> currentPromotMoregames;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    // The core: promot_system_managers.cpp

    void InitItemsAndLists(bool forceClearAll);
    void InitStatisticsAndRequests(bool forceClearAll);
    /// A report whose task a re-initialisation stopped must not keep later reports from going out.
    void ReleaseStoppedReports();
    /// Runs a connector's request as a task of the manager, so that a re-initialisation stops it.
    void Send(engine::Task request);

    void RequestPromotFlagFromServer();
    void RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& result);
    void RequestPromotFlagFail(const std::string& failInfo);
    void SendGameStartEventToServer();
    void SendGameInstalledEventToServer();
    void RequestPromotListFromServer();
    void RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& result);
    void RequestPromotListFail(std::string_view failInfo);
    void RequestPromotBroadcastsFromServer();
    void RequestPromotBroadcastsSuccess(const PromotResponseBodyGameBroadcasts& result);
    void RequestPromotBroadcastsFail(std::string_view failInfo);
    void CullInstallBroadcastGame();
    void BuildPromotedLists(const PromotResponseBodyOnPromotGames& result);

    // Paging.

    void RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& result);
    void RequestUnPromotListFail(std::string_view failInfo);
    void ReplaceInstalledGames(PromotGames& page);
    void RequestAdditionResourceFromServer(const PromotGames& addition);
    void RequestAdditionResourceSuccess(const PromotResponseBodyPromotResources& result);
    void RequestAdditionResourceFail(std::string_view failInfo);
    int GetAdditionGameIndex(std::string_view game_id) const;
    void InvokePromotGameInfosCallback();
    void InvokeUnPromotGameInfosCallback();
    bool ServeUnPromotRequest(GetGameInfoRequest& request);

    // Readiness.

    PromotGame GetPromotInfo(bool requireReady, const PromotGame& cullItem, int limitPreLoadCount,
                             const PromotGames& allGames, PromotGames& readyGames, const ResourceTypes& resourceTypes);
    void CheckResourceReady(PromotGames& readyGames, const PromotGames& allGames, int limitPreLoadCount,
                            const ResourceTypes& resourceTypes);
    bool IsPromotReady(PromotGames& readyGames, const std::function<PromotGame()>& pick);
    void CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& target, ResourceTypes& resourceTypes);
    std::shared_ptr<PromotResourceReadyInfo> ChechAndGetPromotGameReadyInfo(ResourceTypes& resourceTypes);

    // Statistics.

    void CheckSendClickEventToServer();
    void CheckSendDisplayedEventToServer();
    /// Puts the collected records of one kind in flight, unless a batch of it is in flight already or its next send
    /// is not due; true when they are to be sent.
    static bool CheckSendPromotEventsToServer(std::vector<PromotEventBodyPromotIDs>& collecting,
                                              std::vector<PromotEventBodyPromotIDs>& inSending, float& nextSendTime,
                                              float spacing);
    void SendClickEventToServer();
    void SendDisplayedEventToServer();
    void SendPromotEventsSuccess(std::vector<PromotEventBodyPromotIDs>& inSending, std::string_view handler,
                                 const PromotResponseBodyBaseMessage& result);
    void SendPromotEventsFail(std::vector<PromotEventBodyPromotIDs>& collecting,
                              std::vector<PromotEventBodyPromotIDs>& inSending, std::string_view handler,
                              std::string_view failInfo);
    void SendGameInnerFirstClickEvent(std::shared_ptr<InnerInstallOtherRecordData> data);
    void SendGameInnerEachClickEvent(std::shared_ptr<InnerInstallOtherRecordData> data);
    static std::string ReportGameId(const InnerInstallOtherRecordData& data);

    // The download queue.

    std::shared_ptr<PromotResourceInfoLoader> GetResourceLoader(bool forceLoad,
                                                                std::vector<PromotResourceInfoLoaderArray>& lists,
                                                                const PromotResponseResourceInfo* resourceInfo);
    engine::Task LoadResourceDatas(std::shared_ptr<PromotResourceInfoLoader> infoLoader, float delay);
    void EndLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    /// Takes a loader out of the queue and drops its download.
    void StopLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    bool CheckExpireResourceUrl(const platform::HttpResult& request) const;
    void AddExpireResourceUrl(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    void AddNewResourceLoad(PromotResourceType resourceType);
    void ClearResourceLoaders(bool forceClearAll);

    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool hasSetCountryAndLang = false;
    std::string _country{unknownCountryOrLang};
    std::string _lang{unknownCountryOrLang};
    bool _cullInstalledGames = true;
    bool _cullEmptyOfferWallReward = true;
    bool hasRetryRequestPromotFlag = false;
    bool hasRetryRequestPromotList = false;
    PromotResponseBodyGameBroadcasts _promotBroadcasts;
    /// Unscaled seconds of the last re-initialisation for expired addresses.
    std::optional<double> lastExpiresReInitTime;

    static inline engine::StaticRef<PromotSystemManagers> _instance;

    DESCRIBE(PromotSystemManagers, Component, nowLoadScene, _bundle, _platform, _country, _lang, debugFlag,
             simulateInstallInEditor, simulateInstallPercent, _cullInstalledGames, _cullEmptyOfferWallReward,
             failReconnectDelay, autoFreshResourceTypeTimeInterval, autoFreshResourceTypeTimeLeft,
             requireAutoFreshResourceTypes, promotListResourceTypes, promotListReplaceRequireResourceTypes,
             promotBannerResourceTypes, promotInterstitialResourceTypes, promotFullScreenInterstitialResourceTypes,
             promotVideoResourceTypes, maxVideoCacheResourceCount, maxImageCacheResourceCount,
             preLoadPromotInterstitialResourceCount, maxResourceLoading, maxExpiresResourceUrlCount,
             minExpiresReInitInterval, minSendEventOffsetTime, promotGames, promotBannerResourceReadyGames,
             promotInterstitialGames, promotInterstitialResourceReadyGames, promotFullScreenInterstitialGames,
             promotFullScreenInterstitialResourceReadyGames, promotVideoGames, promotVideoResourceReadyGames,
             promotGames_Installed, promotGames_Addition, unPromotGamesCurrentPage, unPromotGamesPageElementCount,
             unPromotGames, checkAutoSendTime, nextSendClickEventTime, nextSendDisplayEventTime,
             nextSendInnerInstallOtherEventTime, promotGamesCount, hasLoadPromotGameList, enablePromot,
             InShowingInterstitalTypePromotItem, Init, SetDebug, TestMsgJsonConvert, ClampCacheResourceCount,
             CheckAndRemoveInstallGames)
};

template <class Info>
bool PromotSystemManagers::ContainTargetResourceTypes(const Info& info, const ResourceTypes& resourceTypes) {
    bool all = true;
    for (const PromotResourceType type : resourceTypes)
        all = info.GetResource(type, true) != nullptr && all;
    return all;
}

template <class List>
void PromotSystemManagers::CullUnMatchResourceTypesGameList(List& list, const ResourceTypes& resourceTypes) {
    std::erase_if(list, [&](const auto& info) { return !ContainTargetResourceTypes(*info, resourceTypes); });
}

} // namespace PromotSystem
