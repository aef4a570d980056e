/*
 * Gives the server's records their derived texts, lookups and repairs. Many of their texts and
 * lists may be null, so the helpers at the top read null as empty and the methods build on them.
 * Lookups return pointers into the record's own lists or caches, which stay good only while those
 * are unchanged. A broadcast works out its media and its type on first use and keeps what it
 * found, even through const methods.
 */
#include "promotion/protocol/promot_game_records.h"

#include "engine/core/text.h"
#include "platform/os/os_services.h"
#include "promotion/protocol/json_custom.h"

#include <algorithm>

namespace PromotSystem {
namespace {

using engine::ToText;

std::string_view Or(const Nullable<std::string>& text, std::string_view missing = "") {
    return text ? std::string_view(*text) : missing;
}

bool IsEmpty(const Nullable<std::string>& text) {
    return !text || text->empty();
}

template <class T>
size_t CountOf(const Nullable<std::vector<T>>& list) {
    return list ? list->size() : 0;
}

} // namespace

std::string PromotResponseResourceInfo::ToString() const {
    return fmt::format("({},{},{})", Or(resource_id), ToText(resource_type), Or(url));
}

// Joins kind, resource_id and tail: if the kind's number is 2, the id 42 and the name icon.png,
// the file is 2_42.png. The id then stands for the name, of which only the ending from the last
// dot is kept. Without an id or a dot the whole name stays, as in 2_icon.png or 2_42icon.
std::string PromotResponseResourceInfo::GetCacheFileName() const {
    if (IsEmpty(name))
        return "";

    std::string_view tail = *name;
    if (const size_t dot = tail.rfind('.'); !IsEmpty(resource_id) && dot != std::string_view::npos)
        tail.remove_prefix(dot);
    return fmt::format("{}_{}{}", static_cast<int>(resource_type), Or(resource_id), tail);
}

std::string PromotResponseResourceInfo::Info() const {
    return fmt::format("({},{},{},{},{})", Or(name), Or(size), ToText(resource_type), GetCacheFileName(), Or(url));
}

const PromotResponseResourceInfo*
PromotResponseResourceInfo::GetResource(const Nullable<std::vector<PromotResponseResourceInfo>>& list,
                                        PromotResourceType resource_type, bool logTargetTypeError) {
    // An empty list is logged whatever logTargetTypeError says; the flag only covers a list
    // without the kind.
    if (!list || list->empty()) {
        PromotDebug::PrintMessage(" Empty Resource List, Require " + ToText(resource_type));
        return nullptr;
    }

    const auto found = std::ranges::find(*list, resource_type, &PromotResponseResourceInfo::resource_type);
    if (found != list->end())
        return &*found;

    if (logTargetTypeError)
        PromotDebug::PrintMessage(" Not Find Target Resource type " + ToText(resource_type));
    return nullptr;
}

bool PromotResponseGameInfo::IsFreeDownload() const {
    return IsEmpty(price);
}

std::string PromotResponseGameInfo::GetRatingValueShowString() const {
    // Formats with a dot first, then swaps in the device's separator: 4.56 shows as (4.6), or as
    // (4,6) where a comma is used.
    std::string shown = fmt::format("({:.1f})", rating_value);
    std::ranges::replace(shown, '.', platform::Os().Numbers().decimal);
    return shown;
}

std::string PromotResponseGameInfo::GetRatingCountShowString() const {
    return IsEmpty(rating_count) ? "" : fmt::format("({})", *rating_count);
}

std::string PromotResponseGameInfo::GetInstallCountShowString() const {
    if (IsEmpty(install))
        return "";

    // Keeps the lower end of a range: "1000 - 5000" is cut to "1000 " and trimmed to (1000).
    // Without a dash find gives npos, so substr takes the whole text, which stays untrimmed.
    const std::string_view count = std::string_view(*install).substr(0, install->find('-'));
    return fmt::format("({})", install->find('-') == std::string::npos ? count : engine::Trim(count));
}

std::string PromotResponseGameInfo::ToString() const {
    return fmt::format("id:({}), name:({}), url:({}), interstitial:({})", Or(game_id), Or(name), Or(url),
                       ToText(interstitial));
}

bool PromotResponseGameInfo::IsNullOrEmpty(const PromotResponseGameInfo* game) {
    return !game || IsEmpty(game->game_id);
}

std::vector<std::string> PromotResponseGameInfoAndResource::GetTagIds() const {
    std::vector<std::string> ids;
    if (tags)
        for (const PromotResponseGameTagInfo& tag : *tags)
            ids.emplace_back(Or(tag.tag_id));
    return ids;
}

const PromotResponseResourceInfo* PromotResponseGameInfoAndResource::GetResource(PromotResourceType resource_type,
                                                                                 bool logTargetTypeError) const {
    return PromotResponseResourceInfo::GetResource(resources, resource_type, logTargetTypeError);
}

void PromotResponseGameInfoAndResource::CheckAndFixNullError() {
    // Undoes this one HTML entity and leaves others as they are.
    if (name && engine::Contains(*name, "&amp;"))
        name = engine::ReplaceAll(*name, "&amp;", "&");
    CheckNullList(resources);
    CheckNullList(tags);
}

std::string PromotResponseGameInfoAndResource::ToString() const {
    return fmt::format("{}, resourceCount:({}), tagCount:({})", PromotResponseGameInfo::ToString(), CountOf(resources),
                       CountOf(tags));
}

void PromotResponseGameInfoAndResource::CheckAndFixNullError(
    Nullable<std::vector<PromotResponseGameInfoAndResource>>& list) {
    // Has to run first: the loop dereferences list without a test of its own.
    CheckNullList(list);
    try {
        for (PromotResponseGameInfoAndResource& game : *list) {
            // Caught per game, so that one failure is logged and the remaining games are still
            // gone through.
            try {
                game.CheckAndFixNullError();
            } catch (const std::exception& failure) {
                PromotDebug::LogError(
                    fmt::format(" CheckAndFixNullError {} Exception {}", Or(game.name), failure.what()));
            }
        }
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("List CheckAndFixNullError  Exception {}", failure.what()));
    }
}

std::string PromotResponseResourceInfoList::ToString() const {
    return "PromotSystem::PromotResponseResourceInfoList";
}

const PromotResponseResourceInfo* PromotResponseResourceInfoList::GetResource(PromotResourceType resource_type,
                                                                              bool logTargetTypeError) const {
    return PromotResponseResourceInfo::GetResource(resources, resource_type, logTargetTypeError);
}

void PromotResponseResourceInfoList::CheckAndFixNullError() {
    CheckNullList(resources);
}

std::string PromotResponseGameIDResource::ToString() const {
    return fmt::format("game_id: {} {}", Or(game_id), CountOf(resources));
}

const PromotResponseResourceInfo* PromotResponseBroadcastInfo::imageResourceInfo() const {
    return CachedMedia(imageResource, image, false);
}

const PromotResponseResourceInfo* PromotResponseBroadcastInfo::videoResourceInfo() const {
    return CachedMedia(videoResource, video, true);
}

// A cached entry with a url wins, so a later change of address is not seen. Otherwise address is
// turned into a resource and kept in cache, and the returned pointer lasts until cache changes. An
// empty address gives none and caches nothing.
const PromotResponseResourceInfo* PromotResponseBroadcastInfo::CachedMedia(Nullable<PromotResponseResourceInfo>& cache,
                                                                           const Nullable<std::string>& address,
                                                                           bool isVideo) {
    if (cache && !IsEmpty(cache->url))
        return &*cache;
    if (IsEmpty(address))
        return nullptr;
    return &cache.emplace(GetResourceInfoFormUrl(*address, isVideo));
}

bool PromotResponseBroadcastInfo::type_bool() const {
    return JsonCustom::StringForceToBool(Or(type), false);
}

PromotBroadcastType PromotResponseBroadcastInfo::CheckBroadcastType() const {
    // None means not yet decided, so any other value is final.
    if (broadcastType != PromotBroadcastType::None)
        return broadcastType;

    // Content with an image or a video gives TextAndMedia, content alone TextOnly and a video
    // alone MediaOnly. With none of them the type stays None and is worked out again next time.
    const bool hasMedia = !IsEmpty(image) || !IsEmpty(video);
    const bool hasText = !IsEmpty(content);
    if (hasText)
        broadcastType = hasMedia ? PromotBroadcastType::TextAndMedia : PromotBroadcastType::TextOnly;
    else if (hasMedia)
        broadcastType = PromotBroadcastType::MediaOnly;
    return broadcastType;
}

bool PromotResponseBroadcastInfo::CheckContainInDisplayTypes(std::span<const PromotBroadcastType> displayTypes,
                                                             PromotBroadcastType kind) {
    if (displayTypes.empty())
        return true;
    // None among the wanted types lets every kind through, as an empty list does.
    for (const PromotBroadcastType wanted : displayTypes)
        if (wanted == kind || wanted == PromotBroadcastType::None)
            return true;
    return false;
}

PromotResponseResourceInfo PromotResponseBroadcastInfo::GetResourceInfoFormUrl(std::string_view address, bool isVideo) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole address is taken.
    // media/clip.mp4?v=2 is cut to clip.mp4?v=2 and then to clip.mp4.
    std::string_view name = address.substr(address.rfind('/') + 1);
    name = name.substr(0, name.find('?'));

    PromotResponseResourceInfo media;
    media.url = std::string(address);
    media.resource_type = isVideo ? PromotResourceType::BroadcastVideo : PromotResourceType::BroadcastImage;
    media.name = std::string(name);
    // The id is the name without its ending, here clip, and GetCacheFileName puts the ending back
    // after it. The url keeps the query.
    media.resource_id = std::string(name.substr(0, name.rfind('.')));
    return media;
}

} // namespace PromotSystem
