/*
 * Carries one media record from request to use: GetDownloadRequest picks the source, SetData
 * checks and stores the bytes, and GetSprite or GetFilePath hands out the result.
 * GetDownloadRequest notes whether it chose the cached file, and SetData relies on that note to
 * tell a bad cached copy from a bad download, so bytes must answer the latest request. A cached
 * copy that proves wrong stays refused until ResetInfo brings a new record, and requests then go
 * to the record's web address. The static functions at the end look loaders up in the shared
 * lists, by identity or by resource id.
 */
#include "promotion/cache/promot_resource_info_loader.h"

#include "engine/core/clock.h"
#include "engine/core/enums.h"
#include "engine/core/text.h"
#include "platform/crypto/digests.h"
#include "platform/media/pictures.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/promot_game_records.h"

#include <algorithm>
#include <cstring>

namespace PromotSystem {
namespace {

using State = PromotResourceInfoLoaderState;

// IsWebAddress cuts an address to 8 characters, the length of the longer entry; a longer entry
// here needs a longer cut there.
constexpr std::string_view webStarts[] = {"https://", "http://"};

/// A text field of a record, null read as empty.
template <class Field>
std::string_view TextOf(const Field& field) {
    // Optional and plain string fields both pass through here. The view points into the record, so
    // it must not outlive it.
    if constexpr (requires { field.has_value(); })
        return field ? std::string_view(*field) : std::string_view();
    else
        return field;
}

/// The picture's pixels as a texture takes them, a byte a channel.
std::vector<uint8_t> PixelBytes(const engine::Image& image) {
    // Four bytes a pixel, which the copy below relies on: a picture of 2 by 3 has 6 pixels and
    // gives 24 bytes.
    std::vector<uint8_t> bytes(image.pixels.size() * 4);
    std::memcpy(bytes.data(), image.pixels.data(), bytes.size());
    return bytes;
}

bool IsVideo(PromotResourceType kind) {
    return kind == PromotResourceType::ShortVideo || kind == PromotResourceType::BroadcastVideo;
}

} // namespace

PromotResourceInfoLoader::PromotResourceInfoLoader() = default;

PromotResourceInfoLoader::PromotResourceInfoLoader(const PromotResponseResourceInfo& resourceInfo)
    : resourceInfo(std::make_shared<PromotResponseResourceInfo>(resourceInfo)) {}

PromotResourceInfoLoader::~PromotResourceInfoLoader() = default;

void PromotResourceInfoLoader::ResetInfo(const PromotResponseResourceInfo& newInfo) {
    task.Stop();
    // The copy is complete before the old record is released, so newInfo may even refer to the
    // loader's own record.
    resourceInfo = std::make_shared<PromotResponseResourceInfo>(newInfo);
    data.clear();
    _sprite.reset();
    _filePath.clear();
    // The refusal and the warning belonged to the old record's file name; the new record's cached
    // copy gets its own chance.
    readsCachedFile = droppedCachedFile = cachedFileRefused = unsafeNameReported = false;
    state = State::None;
}

std::string PromotResourceInfoLoader::CacheFileName() {
    if (!resourceInfo)
        return "";
    const std::string name = resourceInfo->GetCacheFileName();
    // An empty name goes back without a warning: it means that there is nothing to cache, not that
    // the name is bad.
    if (name.empty() || PromotCache::IsSafeFileName(name))
        return name;

    // The exchange sets the flag and yields its old value, so only the first call warns, although
    // every cache lookup comes through here.
    if (!std::exchange(unsafeNameReported, true))
        PromotDebug::LogWarning(fmt::format("PromotCache. unsafe cache file name ({})", PromotDebug::Quote(name)));
    return "";
}

std::optional<platform::HttpRequest> PromotResourceInfoLoader::GetDownloadRequest() {
    droppedCachedFile = false;
    // A refused copy is not even looked for, since it may still lie in the folder when its removal
    // failed.
    const std::string cached = cachedFileRefused ? "" : GetCachesDirFilePath();
    readsCachedFile = !cached.empty();
    if (readsCachedFile)
        return platform::HttpRequest{.address = platform::FileAddress(cached),
                                     .schemes = platform::HttpRequest::Schemes::WebAndFiles};

    // A loader without a record has an empty address, which fails the check below and gives no
    // request.
    const std::string_view address = resourceInfo ? TextOf(resourceInfo->url) : "";
    if (!IsWebAddress(address))
        return std::nullopt;
    return platform::HttpRequest{.address = std::string(address), .maxRedirects = maxRedirects};
}

bool PromotResourceInfoLoader::IsWebAddress(std::string_view address) {
    const std::string lowered = engine::ToLower(address.substr(0, 8));
    return std::ranges::any_of(webStarts, [&](std::string_view start) { return lowered.starts_with(start); });
}

void PromotResourceInfoLoader::SetData(std::vector<uint8_t> bytes) {
    droppedCachedFile = false;
    const std::string_view md5 = resourceInfo ? TextOf(resourceInfo->md5) : "";
    // Must come before the general test for empty bytes: an empty cached file can be replaced by a
    // download, while an empty download is a plain failure.
    if (bytes.empty() && readsCachedFile) {
        PromotDebug::LogError("Error Data File Empty" + Quote());
        RefuseCachedFile();
        return;
    }
    if (bytes.empty()) {
        Fail();
        return;
    }
    // A record without an MD5 accepts any bytes that are not empty.
    if (!md5.empty() && !CheckMd5(bytes, md5)) {
        PromotDebug::LogError("Error Data File MD5" + Quote());
        if (readsCachedFile)
            RefuseCachedFile();
        else
            Fail();
        return;
    }

    // Saving reads from the member, so the bytes move in first.
    data = std::move(bytes);
    // A refused copy that could not be removed is written over, or else not taken for these bytes.
    _filePath = PromotCache::SaveFileToCachesDir(CacheFileName(), data, cachedFileRefused);
    // Success does not depend on the file: when nothing could be stored, the path is empty but
    // pictures are still made from memory.
    state = State::Success;
}

void PromotResourceInfoLoader::RefuseCachedFile() {
    // A copy that no longer matches is fetched again, rather than failing on every load; the media come from the
    // record's address from now on, even when the copy cannot be removed.
    PromotCache::DeleteCachedFile(CacheFileName());
    // The two flags last differently: the refusal holds until ResetInfo, the dropped mark only
    // until the next request or SetData.
    cachedFileRefused = droppedCachedFile = true;
    // The state becomes Failed here too; DroppedCachedFile is what tells the caller that the web
    // address is still worth trying.
    Fail();
}

std::string PromotResourceInfoLoader::Quote() const {
    return resourceInfo ? PromotDebug::Quote(resourceInfo->ToString()) : "";
}

// Releases the bytes and the texture, so that a failed loader holds no media, and notes the time
// for whoever spaces out the retries.
void PromotResourceInfoLoader::Fail() {
    data.clear();
    _sprite.reset();
    state = State::Failed;
    failedAt = engine::Clock::UnscaledTime();
}

bool PromotResourceInfoLoader::CheckMd5(std::span<const uint8_t> bs, std::string_view fileMd5Value) {
    std::string current;
    try {
        current = platform::Md5Hex(bs);
    } catch (const std::exception& failure) {
        // The error text takes the digest's place: it does not match the expected value, so the
        // check fails, and the log line below shows the reason.
        current = failure.what();
    }
    if (current == fileMd5Value)
        return true;

    PromotDebug::LogError(fmt::format("FileMD5:{}, current md5 {}", PromotDebug::Quote(fileMd5Value), current));
    return false;
}

// Looks in the folder on each call and does not heed a refusal; GetDownloadRequest and GetFilePath
// test cachedFileRefused themselves.
std::string PromotResourceInfoLoader::GetCachesDirFilePath() {
    const std::string name = CacheFileName();
    return name.empty() ? "" : PromotCache::CheckCachesDirFileExitPath(name);
}

engine::Asset<engine::Texture> PromotResourceInfoLoader::GetSprite() {
    // A texture once made is returned from here on, so the bytes are decoded only once.
    if (_sprite || state != State::Success)
        return _sprite;
    if (data.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return nullptr;
    }

    std::string error;
    const std::optional<engine::Image> picture = platform::DecodePicture(data, error);
    if (!picture) {
        PromotDebug::LogError(fmt::format("{}except :{}", PromotDebug::Quote(TextOf(resourceInfo->url)), error));
        // The cached copy holds these same bytes: without it, the next start downloads the picture again.
        if (!IsVideo(resourceInfo->resource_type)) {
            // A video's file is spared: that its bytes are no picture does not make the video bad.
            PromotCache::DeleteCachedFile(CacheFileName());
            cachedFileRefused = true;
        }
        // The path may name the file just deleted, and GetFilePath would go on returning it.
        _filePath.clear();
        Fail();
        return nullptr;
    }

    _sprite = engine::Texture::Blank(picture->size);
    _sprite->Write({0, 0}, picture->size, PixelBytes(*picture));
    return _sprite;
}

std::string PromotResourceInfoLoader::GetFilePath() {
    // A known path is returned without a look at the disk; the folder is searched only while the
    // path is empty.
    if (!_filePath.empty() || state != State::Success)
        return _filePath;
    if (data.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return _filePath;
    }
    // A refused copy that is still there is not these bytes.
    if (!cachedFileRefused)
        _filePath = GetCachesDirFilePath();
    return _filePath;
}

// A loader that waits out a delay counts as requesting as well.
bool PromotResourceInfoLoader::InRequesting() const {
    return state == State::InRequesting || state == State::DelayInRequesting;
}

std::string PromotResourceInfoLoader::ToString() const {
    const std::string id = resourceInfo ? std::string(TextOf(resourceInfo->resource_id)) : "Null Resource Info";
    return fmt::format("({},{})", id, engine::ToText(state));
}

int PromotResourceInfoLoader::IndexOf(const PromotResourceInfoLoaders& list, const PromotResourceInfoLoader* loader) {
    // Compares the raw pointers, so two loaders with equal records remain different entries.
    const auto found = std::ranges::find(list, loader, &std::shared_ptr<PromotResourceInfoLoader>::get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int PromotResourceInfoLoader::IndexOf(const PromotResourceInfoLoaders& list,
                                      const PromotResponseResourceInfo& resourceInfo) {
    // A missing id reads as empty, so a record without an id finds the first loader whose record
    // has none either. Loaders without any record are passed over.
    const std::string_view id = TextOf(resourceInfo.resource_id);
    const auto found = std::ranges::find_if(list, [&](const std::shared_ptr<PromotResourceInfoLoader>& loader) {
        return loader->resourceInfo && TextOf(loader->resourceInfo->resource_id) == id;
    });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool PromotResourceInfoLoader::Contains(const PromotResourceInfoLoaders& list, const PromotResourceInfoLoader* loader) {
    return IndexOf(list, loader) >= 0;
}

void PromotResourceInfoLoader::AddWithCheck(PromotResourceInfoLoaders& list,
                                            const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    if (!Contains(list, loader.get()))
        list.push_back(loader);
}

bool PromotResourceInfoLoader::RemoveWithCheck(PromotResourceInfoLoaders& list,
                                               const PromotResourceInfoLoader* loader) {
    const int index = IndexOf(list, loader);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

// Adding an entry can move the whole list in memory, so a reference returned earlier for another
// kind must not be used after a call that adds one.
PromotResourceInfoLoaders& PromotResourceInfoLoaderArray::GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                                     PromotResourceType resourceType) {
    const auto found = std::ranges::find(list, resourceType, &PromotResourceInfoLoaderArray::resourceType);
    if (found != list.end())
        return found->loaders;
    return list.emplace_back(PromotResourceInfoLoaderArray{resourceType, {}}).loaders;
}

} // namespace PromotSystem
