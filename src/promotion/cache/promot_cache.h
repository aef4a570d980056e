#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace PromotSystem {

/// The folder where the icons, pictures and videos of the house's other games are kept between runs, so that each is
/// downloaded once. On the desktop it is the game's own cache folder, never one that others share.
class PromotCache {
public:
    /// Turns a cached file's full path into an address for the web client.
    static constexpr std::string_view filePathHead = "file:///";
    /// The cache's own names are at most so long.
    static constexpr size_t maxFileNameLength = 128;

    /// Chosen on first use; ends with "/". Empty when the device gives the game no cache folder.
    static std::string CachesDir();
    static void CachesDir(std::string_view value);
    /// The game's own cache folder, where the cache goes when the chosen folder fails.
    static std::string SelfCacheDir();
    static void SelfCacheDir(std::string_view value);

    /// Whether the cache may use a name: 1 to 128 ASCII letters, digits, ".", "_" and "-", without "..". Names that
    /// come from a server must pass this, so that none of them leaves the folder or reaches the file system raw.
    static bool IsSafeFileName(std::string_view fileName);

    /// Empty for a name that the cache may not use, or without a cache folder.
    static std::string GetCacheFullPath(std::string_view fileName);
    /// The full path when that regular file exists, else empty.
    static std::string CheckCachesDirFileExit(std::string_view fileName, bool& result);
    static bool CheckCachesDirFileExit(std::string_view fileName);
    static std::string CheckCachesDirFileExitPath(std::string_view fileName);

    /// The path of the stored or kept file; empty when nothing could be stored.
    static std::string SaveFileToCachesDir(std::string_view fileName, std::span<const uint8_t> data, bool overrideFile);
    /// Removes one cached file that proved bad, so that it is downloaded again.
    static void DeleteCachedFile(std::string_view fileName);

    /// After a failed read: the game's own folder holds the cache for the rest of the run.
    static void ResetCacheToSelf();

    /// Keeps the newest files of the cache's own naming, so many videos and so many others; a limit below 1 keeps all.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);

private:
    struct CachedFile;

    static std::string CheckCacheDirAvaille(const std::vector<std::string>& folders);
    static void ClampFileCount(std::vector<CachedFile>& fileInfos, int maxCount);
    static void ChooseCachesDir();
};

} // namespace PromotSystem
