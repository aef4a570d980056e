#pragma once

#include "engine/render/texture.h"
#include "engine/scene/task.h"
#include "platform/net/http_client.h"
#include "promotion/protocol/promot_types.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PromotSystem {

struct PromotResponseResourceInfo;
class PromotSystemManagers;

enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };
BOOST_DESCRIBE_ENUM(PromotResourceInfoLoaderState, None, InRequesting, Success, Failed, DelayInRequesting)

class PromotResourceInfoLoader;
/// Loaders in a queue or of one kind. Each kind and resource id has exactly one loader for the run.
using PromotResourceInfoLoaders = std::vector<std::shared_ptr<PromotResourceInfoLoader>>;

/// One icon, house-ad picture or video of another game: downloaded once, kept in memory and in the media cache, and
/// handed to whatever shows it.
class PromotResourceInfoLoader {
public:
    /// The error text of a download whose address the game does not fetch.
    static constexpr std::string_view refusedAddress = "refused address";
    /// Redirects that a media download follows, to web addresses only.
    static constexpr int maxRedirects = 5;

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    /// A copy of the record; none for a loader without one.
    std::shared_ptr<PromotResponseResourceInfo> resourceInfo;

    PromotResourceInfoLoader();
    explicit PromotResourceInfoLoader(const PromotResponseResourceInfo& resourceInfo);
    ~PromotResourceInfoLoader();

    /// Takes a new record and forgets the old one's bytes, picture and file. A download under way is stopped, and its
    /// result never arrives.
    void ResetInfo(const PromotResponseResourceInfo& resourceInfo);

    /// What a download of the media reads: the cached file when there is one, else the record's address. None when
    /// that address is no web address; the download then fails with refusedAddress.
    std::optional<platform::HttpRequest> GetDownloadRequest();
    /// Whether the last request made reads the cached file.
    bool ReadsCachedFile() const { return readsCachedFile; }
    /// Accepts the downloaded bytes when they match the record's MD5; empty bytes fail the loader. A cached file that
    /// is empty or fails the check is removed, and the next request fetches the record's address, also when it could
    /// not be removed.
    void SetData(std::vector<uint8_t> bytes);
    /// The last SetData removed a cached file that was wrong; a download goes on with GetDownloadRequest.
    bool DroppedCachedFile() const { return droppedCachedFile; }
    static bool CheckMd5(std::span<const uint8_t> bs, std::string_view fileMd5Value);
    /// Whether the game fetches media from the address: https and http only.
    static bool IsWebAddress(std::string_view address);

    /// The full path of this record's cached file; empty when it has none.
    std::string GetCachesDirFilePath();
    /// Made on first request, for a loader in state Success only. A picture that cannot be decoded fails the loader
    /// and removes its cached file, so that the next start downloads it.
    engine::Asset<engine::Texture> GetSprite();
    /// Where a video plays from, for a loader in state Success only; empty when the media are not in the cache.
    std::string GetFilePath();

    bool InRequesting() const;
    /// Unscaled seconds at the last failure.
    double FailedAt() const { return failedAt; }
    std::string ToString() const;

    // The queue's lists know a loader by the loader itself; a kind's list by its record's resource id.

    static int IndexOf(const PromotResourceInfoLoaders& list, const PromotResourceInfoLoader* loader);
    static int IndexOf(const PromotResourceInfoLoaders& list, const PromotResponseResourceInfo& resourceInfo);
    static bool Contains(const PromotResourceInfoLoaders& list, const PromotResourceInfoLoader* loader);
    static void AddWithCheck(PromotResourceInfoLoaders& list, const std::shared_ptr<PromotResourceInfoLoader>& loader);
    static bool RemoveWithCheck(PromotResourceInfoLoaders& list, const PromotResourceInfoLoader* loader);

private:
    friend class PromotSystemManagers;

    /// The record's cache file name when the cache may use it; else empty, with a warning once per record.
    std::string CacheFileName();
    /// Removes the cached file that proved wrong, and reads it no more.
    void RefuseCachedFile();
    /// The record as the log names it.
    std::string Quote() const;
    void Fail();

    std::vector<uint8_t> data;
    engine::Asset<engine::Texture> _sprite;
    std::string _filePath;

    bool readsCachedFile = false;
    bool droppedCachedFile = false;
    bool cachedFileRefused = false;
    bool unsafeNameReported = false;
    double failedAt = 0;
    /// The download under way, so that a new record can stop it.
    engine::TaskHandle task;
};

/// Every loader of one kind of media.
struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    PromotResourceInfoLoaders loaders;

    /// Those of the first entry of that kind; a new entry when there is none.
    static PromotResourceInfoLoaders& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                 PromotResourceType resourceType);
};

} // namespace PromotSystem
