/*
 * Turns each operation of the promotion client into one signed HTTP POST and hands the answer to a
 * callback. The public operations choose a path and a request body and pass them on to Connect,
 * which writes the body as JSON and wraps the typed success callback in a reader that takes plain
 * text. Exchange is the one coroutine: it signs the address, sends, waits for the transfer, and
 * then runs the reader or failCallback. Operations that pass true for checkActioning share a
 * single flag. Settings and timestamp are read inside Exchange, while the JSON is already fixed
 * when the operation returns.
 */
#include "promotion/protocol/server_connector.h"

#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "platform/crypto/digests.h"
#include "platform/net/http_client.h"
#include "platform/os/os_services.h"
#include "promotion/protocol/server_settings.h"

#include <algorithm>

namespace PromotSystem {
namespace {

// Stands behind both inActioning overloads and the checkActioning branches of Exchange; requests
// that pass false neither read nor write it.
engine::PerRun<bool> actioning;
/// The extra roots that the web client was last given, so that a file is read once, not for every request.
engine::PerRun<std::optional<std::string>> trustedFile;

// Compared as text, so an answer with code "0" is no success; Connect's reader turns down every
// code but this one.
constexpr std::string_view successCode = "0000";

} // namespace

bool ServerConnector::inActioning() {
    return *actioning;
}

// Passing false clears what a stopped task left behind; otherwise the next checked request begins
// by calling its failCallback with the WaitForLastOneRequest text.
void ServerConnector::inActioning(bool value) {
    *actioning = value;
}

// Passes true for checkActioning, so it shares the flag with RequestUnPromotGameList: while either
// is under way, the other finds the flag set.
engine::Task ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                    SuccessCallback<PromotResponseBodyPromotFlag> successCallback,
                                                    FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyPromotFlag>(promoteEnablePath, PromotRequestBodyGameKey(bundle, platform),
                                                    std::move(successCallback), std::move(failCallback), true);
}

// Passes false for checkActioning, so it can overlap with other requests, the checked ones
// included.
engine::Task ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                    std::vector<PromotResourceType> kinds,
                                                    SuccessCallback<PromotResponseBodyOnPromotGames> successCallback,
                                                    FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyOnPromotGames>(promoteActiveListPath,
                                                       PromotRequestBodyResourceType(bundle, platform, kinds),
                                                       std::move(successCallback), std::move(failCallback), false);
}

// The page goes into the body as given, with no range check here. This is the second of the two
// operations that use the shared flag.
engine::Task ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                      std::vector<PromotResourceType> kinds,
                                                      SuccessCallback<PromotResponseBodyUnPromotGames> successCallback,
                                                      FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyUnPromotGames>(
        promoteInactiveListPath, PromotRequestBodyResourceTypeAndPage(bundle, platform, page, kinds),
        std::move(successCallback), std::move(failCallback), true);
}

// The list of games is moved into the body, which is written as JSON before this returns, so
// nothing of it has to outlive the call.
engine::Task
ServerConnector::RequestGamePromotResources(std::vector<PromotRequestBodyGameIDResourceType> games,
                                            SuccessCallback<PromotResponseBodyPromotResources> successCallback,
                                            FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyPromotResources>(resourceListPath,
                                                         PromotRequestBodyGameResourceList(std::move(games)),
                                                         std::move(successCallback), std::move(failCallback), false);
}

engine::Task
ServerConnector::RequestGameBroadcastList(std::string game_id, std::string lang,
                                          SuccessCallback<PromotResponseBodyGameBroadcasts> successCallback,
                                          FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyGameBroadcasts>(broadcastPath, PromotRequestBodyGameBroadcast(game_id, lang),
                                                        std::move(successCallback), std::move(failCallback), false);
}

// Differs from SendClickEvenst in the path alone; both send the device's id with the list of ids.
engine::Task ServerConnector::SendDisplayedEvenst(std::vector<PromotEventBodyPromotIDs> ids,
                                                  BaseCallback successCallback, FailCallback failCallback) {
    return SendPromotEvent(resourceShowPath, std::move(successCallback), std::move(failCallback), false,
                           std::move(ids));
}

engine::Task ServerConnector::SendClickEvenst(std::vector<PromotEventBodyPromotIDs> ids, BaseCallback successCallback,
                                              FailCallback failCallback) {
    return SendPromotEvent(resourceClickPath, std::move(successCallback), std::move(failCallback), false,
                           std::move(ids));
}

// Takes the SendPromotEvent overload that has a bundle and a platform; the argument order selects
// it, since both overloads share the name.
engine::Task ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                 BaseCallback successCallback, FailCallback failCallback) {
    return SendPromotEvent(gameStartPath, std::move(bundle), platform, std::move(successCallback),
                           std::move(failCallback), false);
}

// Like the other statistic events, it expects only the base message back, so success means no more
// than the success code.
engine::Task ServerConnector::SendGameInstalledEvent(std::string game_id, std::string country, std::string lang,
                                                     BaseCallback successCallback, FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(gameInstallPath,
                                                     PromotEventBodyGameInstallStart(game_id, country, lang),
                                                     std::move(successCallback), std::move(failCallback), false);
}

// This and the two click events below post the same body type with the same four ids; only the
// path tells the server which of the three happened.
engine::Task ServerConnector::SendGameInnerInstallOtherEvent(std::string game_id, std::string promot_account_id,
                                                             std::string promot_game_id,
                                                             std::string promot_broadcast_id,
                                                             BaseCallback successCallback, FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        innerInstallPath,
        PromotEventBodyGameInnerInstallClick(game_id, promot_account_id, promot_game_id, promot_broadcast_id),
        std::move(successCallback), std::move(failCallback), false);
}

engine::Task ServerConnector::SendGameInnerFirstClickEvent(std::string game_id, std::string promot_account_id,
                                                           std::string promot_game_id, std::string promot_broadcast_id,
                                                           BaseCallback successCallback, FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        innerFirstClickPath,
        PromotEventBodyGameInnerInstallClick(game_id, promot_account_id, promot_game_id, promot_broadcast_id),
        std::move(successCallback), std::move(failCallback), false);
}

engine::Task ServerConnector::SendGameInnerEachClickEvent(std::string game_id, std::string promot_account_id,
                                                          std::string promot_game_id, std::string promot_broadcast_id,
                                                          BaseCallback successCallback, FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        innerEachClickPath,
        PromotEventBodyGameInnerInstallClick(game_id, promot_account_id, promot_game_id, promot_broadcast_id),
        std::move(successCallback), std::move(failCallback), false);
}

// Calls Connect directly. ConnectAPI only forwards its arguments, so the request goes the same way
// as the others.
engine::Task ServerConnector::SendBroadcastDisplayEvent(std::string game_id, std::string promot_broadcast_id,
                                                        BaseCallback successCallback, FailCallback failCallback) {
    return Connect<PromotResponseBodyBaseMessage>(broadcastShowPath,
                                                  PromotEventBodyBroadcastDisplayIds(game_id, promot_broadcast_id),
                                                  std::move(successCallback), std::move(failCallback), false);
}

engine::Task ServerConnector::SendGameFavoriteTagEventEvent(std::string game_id, std::vector<std::string> tags,
                                                            BaseCallback successCallback, FailCallback failCallback) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(favoritePath,
                                                     PromotEventBodyGameFavorite(game_id, std::move(tags)),
                                                     std::move(successCallback), std::move(failCallback), false);
}

// The device's id is read when this is called, not when the task runs, because the body is built
// before Exchange gets it.
engine::Task ServerConnector::SendPromotEvent(std::string_view api, BaseCallback successCallback,
                                              FailCallback failCallback, bool checkActioning,
                                              std::vector<PromotEventBodyPromotIDs> ids) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        api, PromotEventBodyDeviceAndPromotIds(platform::Os().DeviceId(), std::move(ids)), std::move(successCallback),
        std::move(failCallback), checkActioning);
}

// The same route as the overload above, with the bundle and platform in place of the list of ids.
engine::Task ServerConnector::SendPromotEvent(std::string_view api, std::string bundle, PromotPlatformType platform,
                                              BaseCallback successCallback, FailCallback failCallback,
                                              bool checkActioning) {
    return ConnectAPI<PromotResponseBodyBaseMessage>(
        api, PromotEventBodyClientDevice(std::move(bundle), platform, platform::Os().DeviceId()),
        std::move(successCallback), std::move(failCallback), checkActioning);
}

// A plain pass-through to Connect. Both templates are defined in a source file, so only code in
// this file can instantiate them; a new operation that needs them belongs here too.
template <class Answer, class Body>
engine::Task ServerConnector::ConnectAPI(std::string_view api, const Body& body,
                                         SuccessCallback<Answer> successCallback, FailCallback failCallback,
                                         bool checkActioning) {
    return Connect<Answer>(api, body, std::move(successCallback), std::move(failCallback), checkActioning);
}

// Not a coroutine itself: it runs at once and returns the task of Exchange. The Answer type is
// known only here, so everything that depends on it is packed into the reader.
template <class Answer, class Body>
engine::Task ServerConnector::Connect(std::string_view api, const Body& body, SuccessCallback<Answer> successCallback,
                                      FailCallback failCallback, bool checkActioning) {
    // The success callback is captured by copy because the reader is called after the transfer,
    // long after this function has returned.
    AnswerReader readAnswer = [successCallback](const std::string& answer, const std::string& cullUrl) {
        bool parsed = false;
        const std::shared_ptr<Answer> record = JsonCustom::ToObject<Answer>(answer, parsed);
        // Three things count as failure alike: no record, text that did not parse, and a code
        // other than the success code. False makes Exchange log the answer and call failCallback.
        if (!record || !parsed || record->code != successCode)
            return false;

        // An exception from ExplainValues or from the callback is logged here and true is still
        // returned, so a request that the server accepted does not also reach failCallback.
        try {
            record->ExplainValues();
            InvokeAction(successCallback, record);
        } catch (const std::exception& failure) {
            PromotDebug::LogError(fmt::format("ServerConnector.End Connect. cullUrl:({0}) success callback Error:\n{1}",
                                              cullUrl, failure.what()));
        }
        return true;
    };
    // The path becomes an owned string and the body becomes text now: the coroutine can outlive
    // the caller's string_view and the reference to the body, which it must not keep.
    return Exchange(std::string(api), JsonCustom::ToJson(body), std::move(readAnswer), std::move(failCallback),
                    checkActioning);
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait.
engine::Task ServerConnector::Exchange(std::string api, std::string jsonStr, AnswerReader readAnswer,
                                       FailCallback failCallback, bool checkActioning) {
    if (checkActioning) {
        if (*actioning) {
            // The callback is foreign code; what it throws is logged so that it does not end the
            // task.
            try {
                InvokeAction(failCallback, std::string(PromotDebug::WaitForLastOneRequest));
            } catch (const std::exception& failure) {
                PromotDebug::LogError("Connect cullUrl:(" + api + "), Exception:" + failure.what());
            }
        }
        *actioning = true;
    }

    const ServerSettings& settings = ServerSettings::Current();
    std::string address = settings.baseAddress + api;
    // The sign covers exactly this JSON text, so the same jsonStr has to be posted; writing the
    // body anew with other spelling could give a sign that does not match.
    SignAddress(address, jsonStr);
    // Has to be made before the address is moved into the request below, as the log lines after
    // the wait still need it.
    const std::string cullUrl = CullURLAddress(address);

    // Media come from addresses in the answers, so the client trusts the configured roots for them too from here on.
    platform::HttpClient& client = platform::HttpClient::Get();
    // An unset optional differs from every string, so the first pass hands over caFile even when
    // it is empty. Later passes do so only after the setting has changed. The name is stored after
    // the call, so if SetExtraRoots throws, the next request tries again.
    if (*trustedFile != settings.caFile) {
        client.SetExtraRoots(settings.caFile);
        *trustedFile = settings.caFile;
    }
    // The address is moved because nothing needs it any more, but the body is copied: the failure
    // log quotes jsonStr after the answer has come. The redirect limit of 0 keeps the signed
    // address from being followed elsewhere.
    platform::HttpTransfer transfer = client.Send({.method = platform::HttpRequest::Method::Post,
                                                   .address = std::move(address),
                                                   .body = jsonStr,
                                                   .schemes = platform::HttpRequest::Schemes::Web,
                                                   .maxRedirects = 0});
    // Holding the transfer by reference is sound because it is a local of the coroutine's frame,
    // which stays alive while the task is suspended here.
    co_await engine::Until([&transfer] { return transfer.IsDone(); });

    const platform::HttpResult& result = transfer.Result();
    try {
        // Cleared before any callback runs, so a callback that looks at inActioning or starts
        // another checked request does not find this finished one.
        if (checkActioning)
            *actioning = false;
        // A transport error goes straight to failCallback, with whatever body came along; the
        // reader sees only answers that arrived without one.
        if (!result.error.empty()) {
            InvokeAction(failCallback, "www.Error:" + result.error + " www.Text " + result.BodyText());
        } else if (const std::string answer = result.BodyText(); !readAnswer(answer, cullUrl)) {
            // Reached only when the error text is empty, so the error field of this line is blank,
            // and the certificate field is a fixed false. The body and answer are what help to
            // find the cause.
            PromotDebug::LogError(fmt::format(
                "Fail Request:\n json:({0}). \nignoreSSLCertificate:({1}). \n error:({2}). \n Text:({3})\n",
                PromotDebug::Quote(jsonStr), engine::ToText(false), result.error, PromotDebug::Quote(answer)));
            InvokeAction(failCallback, " www.Text " + answer);
        }
    } catch (const std::exception& failure) {
        PromotDebug::LogError("Connect cullUrl:(" + cullUrl + "), Exception:" + failure.what());
    }
    if (checkActioning)
        *actioning = false;
}

std::string ServerConnector::GetTimeStamp() {
    const auto sinceEpoch = platform::Os().UtcNow().time_since_epoch();
    // The cast drops the fraction of a millisecond: 1234.9 ms after the epoch gives "1234".
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

// Hashes the body, the timestamp and the secret joined into one text. The timestamp must be the
// very text that goes into the address.
std::string ServerConnector::GetSign(std::string_view jsonStr, std::string_view timestamp) {
    return GetSHA1(std::string(jsonStr) + std::string(timestamp) + ServerSettings::Current().signingSecret);
}

std::string ServerConnector::GetSHA1(std::string_view text) {
    std::u16string units = engine::ToUtf16(text);
    // Drops only the space character U+0020; tabs and line breaks stay. With the sort, "b a1"
    // becomes "1ab" before it is hashed.
    std::erase(units, u' ');
    std::ranges::sort(units);
    // A failure gives an empty text, which SignAddress then writes as a sign without a value; the
    // request is sent all the same.
    try {
        return platform::Sha1Hex(engine::FromUtf16(units));
    } catch (const std::exception& failure) {
        PromotDebug::LogError(std::string("SHA1 Error:") + failure.what());
        return "";
    }
}

// Starts the query with "?", so the address must not have one yet. The timestamp is taken once and
// used twice, since a second reading could be a millisecond later and no longer fit the sign.
void ServerConnector::SignAddress(std::string& address, std::string_view jsonStr) {
    const std::string timestamp = GetTimeStamp();
    address += "?timestamp=" + timestamp + "&sign=" + GetSign(jsonStr, timestamp) +
               "&appkey=" + ServerSettings::Current().appKey;
}

std::string ServerConnector::CullURLAddress(std::string_view address) {
    // Cuts by length without comparing, so the address must begin with the current baseAddress.
    // The min keeps substr from throwing when the address is shorter.
    std::string shortAddress(address.substr(std::min(ServerSettings::Current().baseAddress.size(), address.size())));
    if (const size_t key = shortAddress.find("&appkey="); key != std::string::npos)
        shortAddress.erase(key, shortAddress.find('&', key + 1) - key);
    return shortAddress;
}

} // namespace PromotSystem
