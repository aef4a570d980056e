#pragma once

#include "engine/scene/task.h"
#include "promotion/protocol/json_custom.h"
#include "promotion/protocol/promot_requests.h"
#include "promotion/protocol/promot_responses.h"

#include <functional>
#include <memory>

namespace PromotSystem {

/// The client's only way to the promotion server: each operation signs a JSON body, posts it, and reports the answer
/// to one of its callbacks. Nothing is sent until the task that it gives is started. There is no time-out and no retry.
class ServerConnector {
public:
    template <class Answer>
    using SuccessCallback = std::function<void(std::shared_ptr<Answer>)>;
    using FailCallback = std::function<void(const std::string&)>;
    using BaseCallback = SuccessCallback<PromotResponseBodyBaseMessage>;

    static constexpr std::string_view promoteEnablePath = "/game/promote/enable";
    static constexpr std::string_view promoteActiveListPath = "/game/promote/active/list";
    static constexpr std::string_view promoteInactiveListPath = "/game/promote/inactive/list";
    static constexpr std::string_view resourceListPath = "/game/resource/list";
    static constexpr std::string_view broadcastPath = "/game/broadcast";
    static constexpr std::string_view resourceShowPath = "/statistic/resource/show";
    static constexpr std::string_view resourceClickPath = "/statistic/resource/click";
    static constexpr std::string_view gameStartPath = "/statistic/game/start";
    static constexpr std::string_view gameInstallPath = "/statistic/game/install";
    static constexpr std::string_view innerInstallPath = "/statistic/game/innerinstall";
    static constexpr std::string_view innerFirstClickPath = "/statistic/game/innerfirstclick";
    static constexpr std::string_view innerEachClickPath = "/statistic/game/inneratclick";
    static constexpr std::string_view broadcastShowPath = "/statistic/game/broadcast/show";
    static constexpr std::string_view favoritePath = "/statistic/game/favorite";

    /// Set while a request that waits for no other is under way. One flag serves every such request; a task that is
    /// stopped leaves it set.
    static bool inActioning();
    static void inActioning(bool value);

    static engine::Task RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                              SuccessCallback<PromotResponseBodyPromotFlag> successCallback,
                                              FailCallback failCallback);
    static engine::Task RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                              std::vector<PromotResourceType> kinds,
                                              SuccessCallback<PromotResponseBodyOnPromotGames> successCallback,
                                              FailCallback failCallback);
    static engine::Task RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                std::vector<PromotResourceType> kinds,
                                                SuccessCallback<PromotResponseBodyUnPromotGames> successCallback,
                                                FailCallback failCallback);
    static engine::Task RequestGamePromotResources(std::vector<PromotRequestBodyGameIDResourceType> games,
                                                   SuccessCallback<PromotResponseBodyPromotResources> successCallback,
                                                   FailCallback failCallback);
    static engine::Task RequestGameBroadcastList(std::string game_id, std::string lang,
                                                 SuccessCallback<PromotResponseBodyGameBroadcasts> successCallback,
                                                 FailCallback failCallback);

    static engine::Task SendDisplayedEvenst(std::vector<PromotEventBodyPromotIDs> ids, BaseCallback successCallback,
                                            FailCallback failCallback);
    static engine::Task SendClickEvenst(std::vector<PromotEventBodyPromotIDs> ids, BaseCallback successCallback,
                                        FailCallback failCallback);
    static engine::Task SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                           BaseCallback successCallback, FailCallback failCallback);
    static engine::Task SendGameInstalledEvent(std::string game_id, std::string country, std::string lang,
                                               BaseCallback successCallback, FailCallback failCallback);
    static engine::Task SendGameInnerInstallOtherEvent(std::string game_id, std::string promot_account_id,
                                                       std::string promot_game_id, std::string promot_broadcast_id,
                                                       BaseCallback successCallback, FailCallback failCallback);
    static engine::Task SendGameInnerFirstClickEvent(std::string game_id, std::string promot_account_id,
                                                     std::string promot_game_id, std::string promot_broadcast_id,
                                                     BaseCallback successCallback, FailCallback failCallback);
    static engine::Task SendGameInnerEachClickEvent(std::string game_id, std::string promot_account_id,
                                                    std::string promot_game_id, std::string promot_broadcast_id,
                                                    BaseCallback successCallback, FailCallback failCallback);
    static engine::Task SendBroadcastDisplayEvent(std::string game_id, std::string promot_broadcast_id,
                                                  BaseCallback successCallback, FailCallback failCallback);
    static engine::Task SendGameFavoriteTagEventEvent(std::string game_id, std::vector<std::string> tags,
                                                      BaseCallback successCallback, FailCallback failCallback);

    /// With the device's id and the media of each game.
    static engine::Task SendPromotEvent(std::string_view api, BaseCallback successCallback, FailCallback failCallback,
                                        bool checkActioning, std::vector<PromotEventBodyPromotIDs> ids);
    /// With the device's id and this game's.
    static engine::Task SendPromotEvent(std::string_view api, std::string bundle, PromotPlatformType platform,
                                        BaseCallback successCallback, FailCallback failCallback, bool checkActioning);

    /// Milliseconds since 1970 began in UTC, in decimal.
    static std::string GetTimeStamp();
    static std::string GetSign(std::string_view jsonStr, std::string_view timestamp);
    /// Of the text's UTF-16 code units without blanks, sorted, in UTF-8; empty when it cannot be computed.
    static std::string GetSHA1(std::string_view text);
    /// Adds the timestamp, the sign and the app key to the address, and gives the JSON text that was signed.
    template <class Body>
    static std::string SignConnectUrl(std::string& address, const Body& body);
    /// The address as log lines show it: without the server and without the app key.
    static std::string CullURLAddress(std::string_view address);

    /// Calls the callback when there is one.
    template <class Callback, class Value>
    static void InvokeAction(const Callback& callback, Value&& value) {
        if (callback)
            callback(std::forward<Value>(value));
    }

private:
    /// Reads an answer that came without a transport error; false when it is no success.
    using AnswerReader = std::function<bool(const std::string& answer, const std::string& cullUrl)>;

    template <class Answer, class Body>
    static engine::Task ConnectAPI(std::string_view api, const Body& body, SuccessCallback<Answer> successCallback,
                                   FailCallback failCallback, bool checkActioning);
    template <class Answer, class Body>
    static engine::Task Connect(std::string_view api, const Body& body, SuccessCallback<Answer> successCallback,
                                FailCallback failCallback, bool checkActioning);
    /// The request task itself.
    static engine::Task Exchange(std::string api, std::string jsonStr, AnswerReader readAnswer,
                                 FailCallback failCallback, bool checkActioning);
    static void SignAddress(std::string& address, std::string_view jsonStr);
};

template <class Body>
std::string ServerConnector::SignConnectUrl(std::string& address, const Body& body) {
    std::string jsonStr = JsonCustom::ToJson(body);
    SignAddress(address, jsonStr);
    return jsonStr;
}

} // namespace PromotSystem
