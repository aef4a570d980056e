#pragma once

#include "engine/scene/reflection/describe.h"
#include "promotion/protocol/promot_types.h"

#include <span>

// What the game sends to the promotion server, each as a JSON object of these fields. Numbers go as decimal texts.
namespace PromotSystem {

/// Names this game to the server.
struct PromotRequestBodyGameKey {
    Nullable<std::string> bundle;
    /// The PromotPlatformType's number.
    Nullable<std::string> platform;

    PromotRequestBodyGameKey() = default;
    PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);

    DESCRIBE_RECORD(PromotRequestBodyGameKey, bundle, platform)
};

/// Asks for the games, with media of these kinds.
struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    std::vector<std::string> resource_type;

    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                  std::span<const PromotResourceType> kinds);

    /// Empties the list and fills it with the kinds' numbers.
    static void SetResourceTypesJson(std::vector<std::string>& list, std::span<const PromotResourceType> kinds);

    DESCRIBE_RECORD(PromotRequestBodyResourceType, bundle, platform, resource_type)
};

/// One page of the games that are not promoted; the first is "1".
struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    Nullable<std::string> page;

    PromotRequestBodyResourceTypeAndPage() = default;
    PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform, int page,
                                         std::span<const PromotResourceType> kinds);

    DESCRIBE_RECORD(PromotRequestBodyResourceTypeAndPage, bundle, platform, resource_type, page)
};

/// The media of these kinds for one game.
struct PromotRequestBodyGameIDResourceType {
    Nullable<std::string> game_id;
    std::vector<std::string> resource_type;

    PromotRequestBodyGameIDResourceType() = default;
    PromotRequestBodyGameIDResourceType(std::string game_id, std::span<const PromotResourceType> kinds);
    /// The kinds' numbers as they stand.
    PromotRequestBodyGameIDResourceType(std::string game_id, std::vector<std::string> kinds);

    DESCRIBE_RECORD(PromotRequestBodyGameIDResourceType, game_id, resource_type)
};

struct PromotRequestBodyGameResourceList {
    std::vector<PromotRequestBodyGameIDResourceType> game_ids;

    PromotRequestBodyGameResourceList() = default;
    explicit PromotRequestBodyGameResourceList(std::vector<PromotRequestBodyGameIDResourceType> game_ids)
        : game_ids(std::move(game_ids)) {}

    DESCRIBE_RECORD(PromotRequestBodyGameResourceList, game_ids)
};

/// The broadcasts in the player's language.
struct PromotRequestBodyGameBroadcast {
    Nullable<std::string> game_id;
    Nullable<std::string> lang;

    PromotRequestBodyGameBroadcast() = default;
    PromotRequestBodyGameBroadcast(std::string game_id, std::string lang)
        : game_id(std::move(game_id)), lang(std::move(lang)) {}

    DESCRIBE_RECORD(PromotRequestBodyGameBroadcast, game_id, lang)
};

/// The media of one game that a card has shown or that were clicked.
struct PromotEventBodyPromotIDs {
    Nullable<std::string> game_id;
    std::vector<std::string> resource_ids;

    PromotEventBodyPromotIDs() = default;
    PromotEventBodyPromotIDs(std::string game_id, std::vector<std::string> resource_ids)
        : game_id(std::move(game_id)), resource_ids(std::move(resource_ids)) {}

    DESCRIBE_RECORD(PromotEventBodyPromotIDs, game_id, resource_ids)
};

struct PromotEventBodyDeviceAndPromotIds {
    Nullable<std::string> device_id;
    std::vector<PromotEventBodyPromotIDs> info;

    PromotEventBodyDeviceAndPromotIds() = default;
    PromotEventBodyDeviceAndPromotIds(std::string device_id, std::vector<PromotEventBodyPromotIDs> info)
        : device_id(std::move(device_id)), info(std::move(info)) {}

    DESCRIBE_RECORD(PromotEventBodyDeviceAndPromotIds, device_id, info)
};

/// This game started on a device.
struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    Nullable<std::string> device_id;

    PromotEventBodyClientDevice() = default;
    PromotEventBodyClientDevice(std::string bundle, PromotPlatformType platform, std::string device_id)
        : PromotRequestBodyGameKey(std::move(bundle), platform), device_id(std::move(device_id)) {}

    DESCRIBE_RECORD(PromotEventBodyClientDevice, bundle, platform, device_id)
};

struct PromotEventBodyGameInstallStart {
    Nullable<std::string> game_id;
    Nullable<std::string> country;
    Nullable<std::string> lang;

    PromotEventBodyGameInstallStart() = default;
    PromotEventBodyGameInstallStart(std::string game_id, std::string country, std::string lang)
        : game_id(std::move(game_id)), country(std::move(country)), lang(std::move(lang)) {}

    DESCRIBE_RECORD(PromotEventBodyGameInstallStart, game_id, country, lang)
};

/// A click in this game that led to another of the house's games.
struct PromotEventBodyGameInnerInstallClick {
    Nullable<std::string> game_id;
    Nullable<std::string> promot_account_id;
    Nullable<std::string> promot_game_id;
    Nullable<std::string> promot_broadcast_id;

    PromotEventBodyGameInnerInstallClick() = default;
    PromotEventBodyGameInnerInstallClick(std::string game_id, std::string promot_account_id, std::string promot_game_id,
                                         std::string promot_broadcast_id)
        : game_id(std::move(game_id)), promot_account_id(std::move(promot_account_id)),
          promot_game_id(std::move(promot_game_id)), promot_broadcast_id(std::move(promot_broadcast_id)) {}

    DESCRIBE_RECORD(PromotEventBodyGameInnerInstallClick, game_id, promot_account_id, promot_game_id,
                    promot_broadcast_id)
};

struct PromotEventBodyBroadcastDisplayIds {
    Nullable<std::string> game_id;
    Nullable<std::string> promot_broadcast_id;

    PromotEventBodyBroadcastDisplayIds() = default;
    PromotEventBodyBroadcastDisplayIds(std::string game_id, std::string promot_broadcast_id)
        : game_id(std::move(game_id)), promot_broadcast_id(std::move(promot_broadcast_id)) {}

    DESCRIBE_RECORD(PromotEventBodyBroadcastDisplayIds, game_id, promot_broadcast_id)
};

/// The tags of a game that the player marked as liked.
struct PromotEventBodyGameFavorite {
    Nullable<std::string> game_id;
    std::vector<std::string> tags;

    PromotEventBodyGameFavorite() = default;
    PromotEventBodyGameFavorite(std::string game_id, std::vector<std::string> tags)
        : game_id(std::move(game_id)), tags(std::move(tags)) {}

    DESCRIBE_RECORD(PromotEventBodyGameFavorite, game_id, tags)
};

/// The shape of a body, for trying the mapper; no request sends it.
struct PromotRequestBodyExample {
    Nullable<std::string> id1;
    Nullable<std::string> id2;

    PromotRequestBodyExample() = default;
    PromotRequestBodyExample(std::string bundle, PromotPlatformType platform);

    DESCRIBE_RECORD(PromotRequestBodyExample, id1, id2)
};

} // namespace PromotSystem
