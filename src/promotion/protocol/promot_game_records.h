#pragma once

#include "engine/scene/reflection/describe.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/promot_types.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>
#include <span>

// The games, media, tags and broadcasts inside the promotion server's answers.
namespace PromotSystem {

/// One picture or video of a game, or of a broadcast.
struct PromotResponseResourceInfo {
    /// A record that holds media of several kinds.
    class InterfaceResourceInfo {
    public:
        virtual ~InterfaceResourceInfo() = default;
        /// The first of that kind; none when there is none. Valid while the record's list is unchanged.
        virtual const PromotResponseResourceInfo* GetResource(PromotResourceType resource_type,
                                                              bool logTargetTypeError) const = 0;
    };

    Nullable<std::string> resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    /// The file's name with its extension.
    Nullable<std::string> name;
    Nullable<std::string> size;
    /// Of the file's bytes, in lower-case hexadecimal.
    Nullable<std::string> md5;
    /// Where it is downloaded from.
    Nullable<std::string> url;

    virtual ~PromotResponseResourceInfo() = default;

    virtual std::string ToString() const;
    /// The kind's number, "_", the id and the name's extension, as in "1_77.png"; empty without a name.
    std::string GetCacheFileName() const;
    std::string Info() const;

    /// The first of that kind in the list. An empty list is always reported; a missing kind when asked to.
    static const PromotResponseResourceInfo* GetResource(const Nullable<std::vector<PromotResponseResourceInfo>>& list,
                                                         PromotResourceType resource_type, bool logTargetTypeError);

    DESCRIBE_RECORD(PromotResponseResourceInfo, resource_id, resource_type, name, size, md5, url)
};

struct PromotResponseGameTagInfo {
    Nullable<std::string> tag_id;
    Nullable<std::string> name;

    DESCRIBE_RECORD(PromotResponseGameTagInfo, tag_id, name)
};

/// Another of the house's games, as its card shows it.
struct PromotResponseGameInfo {
    Nullable<std::string> name;
    Nullable<std::string> game_id;
    /// What the offer wall pays for installing it.
    Nullable<std::string> gtoken;
    Nullable<std::string> gtoken_desc;
    /// Empty for a free game.
    Nullable<std::string> price;
    /// Its store link.
    Nullable<std::string> url;
    /// Whether it may be a house interstitial.
    bool interstitial = false;
    /// Such as "10000-50000".
    Nullable<std::string> install;
    float rating_value = 0;
    Nullable<std::string> rating_count;

    virtual ~PromotResponseGameInfo() = default;

    bool IsFreeDownload() const;
    /// Such as "(4.5)", in the device's number format.
    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    /// The lower end of the range, as in "(10000)".
    std::string GetInstallCountShowString() const;
    virtual std::string ToString() const;

    /// True for no game, or one without an id.
    static bool IsNullOrEmpty(const PromotResponseGameInfo* game);

    DESCRIBE_RECORD(PromotResponseGameInfo, name, game_id, gtoken, gtoken_desc, price, url, interstitial, install,
                    rating_value, rating_count)
};

/// A game with its media and tags.
struct PromotResponseGameInfoAndResource : PromotResponseGameInfo, PromotResponseResourceInfo::InterfaceResourceInfo {
    Nullable<std::vector<PromotResponseResourceInfo>> resources = std::vector<PromotResponseResourceInfo>();
    Nullable<std::vector<PromotResponseGameTagInfo>> tags = std::vector<PromotResponseGameTagInfo>();

    std::vector<std::string> GetTagIds() const;
    const PromotResponseResourceInfo* GetResource(PromotResourceType resource_type,
                                                  bool logTargetTypeError) const override;
    /// Decodes "&amp;" in the name, and makes missing lists empty.
    void CheckAndFixNullError();
    std::string ToString() const override;

    /// Makes a missing list empty and repairs each game in it.
    static void CheckAndFixNullError(Nullable<std::vector<PromotResponseGameInfoAndResource>>& list);

    template <class T>
    static void CheckNullList(Nullable<std::vector<T>>& list) {
        if (!list)
            list.emplace();
    }

    DESCRIBE_RECORD(PromotResponseGameInfoAndResource, name, game_id, gtoken, gtoken_desc, price, url, interstitial,
                    install, rating_value, rating_count, resources, tags)
};

/// Media without a game.
struct PromotResponseResourceInfoList : PromotResponseResourceInfo::InterfaceResourceInfo {
    Nullable<std::vector<PromotResponseResourceInfo>> resources = std::vector<PromotResponseResourceInfo>();

    virtual std::string ToString() const;
    const PromotResponseResourceInfo* GetResource(PromotResourceType resource_type,
                                                  bool logTargetTypeError) const override;
    /// Makes a missing list of media empty.
    virtual void CheckAndFixNullError();

    /// Makes a missing list empty and repairs each entry in it.
    template <class T>
    static void CheckAndFixNullError(Nullable<std::vector<T>>& list);

    template <class T>
    static void CheckNullList(Nullable<std::vector<T>>& list) {
        PromotResponseGameInfoAndResource::CheckNullList(list);
    }

    DESCRIBE_RECORD(PromotResponseResourceInfoList, resources)
};

/// The media of one game, in the answer to a resource request.
struct PromotResponseGameIDResource : PromotResponseResourceInfoList {
    Nullable<std::string> game_id;

    std::string ToString() const override;

    DESCRIBE_RECORD(PromotResponseGameIDResource, resources, game_id)
};

/// A message from the house, with a picture or a video, that may lead to one of its games.
struct PromotResponseBroadcastInfo {
    Nullable<std::string> id;
    /// The text to show.
    Nullable<std::string> content;
    /// The addresses of its picture and its video.
    Nullable<std::string> image;
    Nullable<std::string> video;
    Nullable<std::string> link;
    /// Broadcasts show in ascending order of this.
    int sort = 0;
    /// Read as a flag: whether it leads to its game.
    Nullable<std::string> type;
    Nullable<PromotResponseGameInfoAndResource> game;

    /// Made from the address; none without one.
    const PromotResponseResourceInfo* imageResourceInfo() const;
    const PromotResponseResourceInfo* videoResourceInfo() const;
    bool type_bool() const;
    PromotBroadcastType CheckBroadcastType() const;

    /// Whether a broadcast of that kind may show where these kinds are wanted. None among them means any.
    static bool CheckContainInDisplayTypes(std::span<const PromotBroadcastType> displayTypes, PromotBroadcastType kind);
    /// Named after the address's last segment, and known by that name without its extension.
    static PromotResponseResourceInfo GetResourceInfoFormUrl(std::string_view address, bool isVideo);

    DESCRIBE_RECORD(PromotResponseBroadcastInfo, id, content, image, video, link, sort, type, game)

private:
    static const PromotResponseResourceInfo* CachedMedia(Nullable<PromotResponseResourceInfo>& cache,
                                                         const Nullable<std::string>& address, bool isVideo);

    mutable Nullable<PromotResponseResourceInfo> imageResource;
    mutable Nullable<PromotResponseResourceInfo> videoResource;
    mutable PromotBroadcastType broadcastType = PromotBroadcastType::None;
};

template <class T>
void PromotResponseResourceInfoList::CheckAndFixNullError(Nullable<std::vector<T>>& list) {
    CheckNullList(list);
    try {
        for (T& entry : *list) {
            try {
                entry.CheckAndFixNullError();
            } catch (const std::exception& failure) {
                PromotDebug::LogError(fmt::format("\n({0})\n -> CheckAndFixNullError  Exception :\n({1})",
                                                  entry.ToString(), failure.what()));
            }
        }
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("\n({0})\n -> List CheckAndFixNullError  Exception :\n({1})",
                                          boost::core::demangle(typeid(T).name()), failure.what()));
    }
}

} // namespace PromotSystem
