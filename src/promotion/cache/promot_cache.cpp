/*
 * Keeps media files under checked names in one folder, which is chosen at the first request and
 * remembered in folders. Lookups, saves and deletions all build their path with GetCacheFullPath,
 * whose empty result means that there is no folder or the name is not allowed, and they then do
 * nothing. ClaimCachesDirFiles trims videos and images separately, oldest first. When a lookup or
 * save fails, the error is logged and the caller gets an empty path or false.
 */
#include "promotion/cache/promot_cache.h"

#include "engine/core/per_run.h"
#include "platform/os/os_services.h"
#include "platform/os/whole_files.h"
#include "promotion/protocol/promot_debug.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <utility>

namespace PromotSystem {
namespace {

namespace fs = std::filesystem;

/// The cache's two folders, which belong to the run.
struct Folders {
    /// The chosen folder; empty until chosen.
    std::string _CachesDir;
    /// The game's own cache folder.
    std::string _SelfCacheDir;
    // While no folder is found, each request tries the choice again; this keeps the warning to
    // one.
    bool missingFolderReported = false;
};

engine::PerRun<Folders> folders;

// Ends with a slash because it is appended as plain text to a folder that ends with one, and the
// result is used as a folder in the same form.
constexpr std::string_view cacheFolderName = "cachePromot/";
/// Cached file names begin with the number of their media kind and "_"; short videos are kind 4.
constexpr std::string_view kindNumbers[] = {"0", "1", "2", "3", "4", "101", "102"};
constexpr std::string_view videoNameStart = "4_";

// Compares ASCII ranges directly, so the locale has no influence; slashes, spaces and bytes
// outside ASCII fail.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

/// A name that the cache itself or a sibling game would have written: a kind number, "_", then name characters.
bool HasCacheNameForm(std::string_view name) {
    // Splits at the first underscore: "101_a_b.png" has kind "101" and the rest "a_b.png".
    // "7_a.png" fails for its kind, and "4_" because nothing follows.
    const size_t separator = name.find('_');
    if (separator == std::string_view::npos || separator + 1 == name.size())
        return false;
    return std::ranges::find(kindNumbers, name.substr(0, separator)) != std::end(kindNumbers) &&
           std::ranges::all_of(name.substr(separator + 1), IsNameCharacter);
}

std::string WithSlash(std::string folder) {
    // An empty folder would become "/", the root, which is why ChooseCachesDir turns an empty path
    // away first.
    return folder.ends_with('/') ? folder : folder + "/";
}

std::string TypeName(const std::exception& failure) {
    // As the exception is held by a reference to a polymorphic type, typeid gives the type that
    // was really thrown, not std::exception.
    return boost::core::demangle(typeid(failure).name());
}

/// A regular file, not a link nor a folder, stands at the path.
bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    // Unlike status, symlink_status does not follow a link, so a link to a regular file gives
    // false. So does a path that cannot be examined.
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// The time of last access in UTC, for the log only; which files go is decided by the time of last
// write.
std::string AccessTimeText(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "unknown";
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(info.st_atim.tv_sec));
}

} // namespace

struct PromotCache::CachedFile {
    fs::path path;
    fs::file_time_type lastWrite;
};

std::string PromotCache::CachesDir() {
    // An empty value means not chosen yet. If the choice fails it stays empty, and the next call
    // tries again.
    if (folders->_CachesDir.empty())
        ChooseCachesDir();
    return folders->_CachesDir;
}

void PromotCache::CachesDir(std::string_view value) {
    PromotDebug::LogError(fmt::format("PromotCache.CachesDir, change from({}) \n to ({})", folders->_CachesDir, value));
    folders->_CachesDir = value;
}

std::string PromotCache::SelfCacheDir() {
    // The call to CachesDir comes first for its side effect: choosing the folder also fills in
    // _SelfCacheDir.
    return CachesDir().empty() ? "" : folders->_SelfCacheDir;
}

void PromotCache::SelfCacheDir(std::string_view value) {
    PromotDebug::LogWarning(
        fmt::format("PromotCache.SelfCacheDir. change from({}) \n to ({})", folders->_SelfCacheDir, value));
    folders->_SelfCacheDir = value;
}

void PromotCache::ChooseCachesDir() {
    const fs::path own = platform::Os().CacheFolder();
    if (own.empty() || !own.is_absolute()) {
        if (!std::exchange(folders->missingFolderReported, true))
            PromotDebug::LogWarning(fmt::format("PromotCache. no cache folder ({}): media are not kept", own.string()));
        return;
    }

    // The desktop is neither a phone nor the editor: its first choice is the game's own cache folder itself.
    SelfCacheDir(WithSlash(own.string()));
    const std::string& self = folders->_SelfCacheDir;
    // The repeated last entry is not tried twice, but it is what the check returns when no
    // candidate works.
    folders->_CachesDir = CheckCacheDirAvaille({self, self + std::string(cacheFolderName), self});
    PromotDebug::LogWarning("PromotCache.CachesDir:" + folders->_CachesDir);
}

// Returns the first candidate that can be created and listed. If none can, the last one is
// returned untested, so a result that is not empty does not prove that the folder works.
std::string PromotCache::CheckCacheDirAvaille(const std::vector<std::string>& candidates) {
    for (size_t index = 0; index < candidates.size(); ++index) {
        const std::string& folder = candidates[index];
        // A folder that failed once fails again, and says so once.
        if (std::find(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(index), folder) !=
            candidates.begin() + static_cast<std::ptrdiff_t>(index))
            continue;
        PromotDebug::Log(fmt::format("PromotCache. folders[{}/{}]:{}", index, candidates.size(), folder));
        try {
            // A folder that exists already is no error here, so this throws only when the folder
            // is missing and cannot be made, or something else stands in its place.
            fs::create_directories(folder);
        } catch (const std::exception& failure) {
            PromotDebug::LogError(
                fmt::format("PromotCache --> Common CacheFolder:({}). CreateDirectory Access Denied! --> {}", folder,
                            failure.what()));
            continue;
        }
        try {
            // Opening the listing is the whole test; no entry is read. It shows that the folder
            // can be read, not that files can be written to it.
            fs::directory_iterator listing(folder);
            return folder;
        } catch (const std::exception& failure) {
            PromotDebug::LogError(fmt::format("PromotCache --> Common CacheFolder:({}). GetFiles Access Denied! --> {}",
                                              folder, failure.what()));
        }
    }
    return candidates.empty() ? "" : candidates.back();
}

void PromotCache::ResetCacheToSelf() {
    const std::string self = SelfCacheDir();
    if (self.empty())
        return;
    PromotDebug::LogWarning("PromotCache.  permission error . try change CachesDir to SelfCacheDir");
    // Here the subfolder is tried first and the game's own cache folder second, the reverse of the
    // first choice.
    CachesDir(CheckCacheDirAvaille({self + std::string(cacheFolderName), self}));
}

// A slash is not a name character, so an accepted name cannot lead into another folder. Two dots
// in a row are refused anywhere, so "a..b" fails as well.
bool PromotCache::IsSafeFileName(std::string_view fileName) {
    // "." alone passes the other tests but names the folder itself.
    return !fileName.empty() && fileName.size() <= maxFileNameLength && fileName != "." &&
           std::ranges::all_of(fileName, IsNameCharacter) && fileName.find("..") == std::string_view::npos;
}

std::string PromotCache::GetCacheFullPath(std::string_view fileName) {
    const std::string folder = CachesDir();
    // Joining as paths adds a separator when needed, so a folder set from outside may come without
    // its final slash.
    return folder.empty() || !IsSafeFileName(fileName) ? "" : (fs::path(folder) / fileName).string();
}

std::string PromotCache::CheckCachesDirFileExit(std::string_view fileName, bool& result) {
    result = false;
    const std::string path = GetCacheFullPath(fileName);
    if (path.empty())
        return "";

    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    // A missing file sets the error code too, but with the type not_found. That is an ordinary
    // miss and is not logged; a denied access, for example, is.
    if (error && type != fs::file_type::not_found) {
        PromotDebug::LogError("CheckCachesDirFileExit Error:" + error.message());
        return "";
    }
    // A link or a folder under that name counts as no file, without a log entry.
    result = type == fs::file_type::regular;
    return result ? path : "";
}

bool PromotCache::CheckCachesDirFileExit(std::string_view fileName) {
    bool result = false;
    CheckCachesDirFileExit(fileName, result);
    return result;
}

std::string PromotCache::CheckCachesDirFileExitPath(std::string_view fileName) {
    bool result = false;
    return CheckCachesDirFileExit(fileName, result);
}

std::string PromotCache::SaveFileToCachesDir(std::string_view fileName, std::span<const uint8_t> data,
                                             bool overrideFile) {
    const std::string path = GetCacheFullPath(fileName);
    if (path.empty())
        return "";

    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (error && type != fs::file_type::not_found) {
        PromotDebug::LogError(fmt::format("SaveFileToCachesDir {} ExceptionType {} --> Error:{}", path,
                                          "std::filesystem::filesystem_error", error.message()));
        return "";
    }
    // The existing file is kept without comparing its bytes with the new data, and its path is
    // returned just as after a save.
    if (type == fs::file_type::regular && !overrideFile)
        return path;
    // Stops before the write, whose final rename could otherwise replace a link that stands under
    // this name.
    if (type != fs::file_type::regular && type != fs::file_type::not_found) {
        PromotDebug::LogError(fmt::format("SaveFileToCachesDir {} --> Error:not a file", path));
        return "";
    }

    // The bytes reach the file's own name only once all of them are written, so a cut-short copy is never read.
    try {
        platform::WriteWhole(path, data);
        return path;
    } catch (const std::exception& failure) {
        PromotDebug::LogError(
            fmt::format("SaveFileToCachesDir WriteAllBytes :{}-> bytes:{} ExceptionType {} --> Error:{}", path,
                        data.size(), TypeName(failure), failure.what()));
        return "";
    }
}

void PromotCache::DeleteCachedFile(std::string_view fileName) {
    bool exists = false;
    const std::string path = CheckCachesDirFileExit(fileName, exists);
    std::error_code error;
    // If the file vanished since the check, remove gives false without an error, and nothing is
    // logged.
    if (exists && !fs::remove(path, error) && error)
        PromotDebug::LogError(fmt::format("PromotCache. cannot delete ({}): {}", path, error.message()));
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    const std::string folder = CachesDir();
    if (folder.empty())
        return;

    std::vector<CachedFile> videos, images;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The chosen folder can be the game's whole cache folder, so files without the cache's
        // name form must be left alone. The part file of an interrupted save, such as
        // "4_clip.mp4.part", has that form and is counted and trimmed with the others.
        if (!HasCacheNameForm(name) || !IsRegularFile(entry.path()))
            continue;
        const CachedFile file{entry.path(), fs::last_write_time(entry.path(), error)};
        (name.starts_with(videoNameStart) ? videos : images).push_back(file);
    }
    if (error)
        PromotDebug::LogError(fmt::format("PromotCache. cannot list ({}): {}", folder, error.message()));

    PromotDebug::PrintMessage(fmt::format("Video Count:{} maxVideoCount:{}", videos.size(), maxVideoCount));
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage(fmt::format("Image Count:{} maxImageCount:{}", images.size(), maxImageCount));
    ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<CachedFile>& fileInfos, int maxCount) {
    // A limit below 1 switches trimming off; it does not mean that every file goes.
    if (maxCount < 1 || fileInfos.size() <= static_cast<size_t>(maxCount))
        return;

    // Newest first, so the oldest file stands at the back, where the loop takes it. With five
    // files and a limit of 3 the two oldest go.
    std::ranges::sort(fileInfos, std::greater(), &CachedFile::lastWrite);
    while (fileInfos.size() > static_cast<size_t>(maxCount)) {
        const fs::path& path = fileInfos.back().path;
        PromotDebug::PrintMessage(
            fmt::format("Delete Cache File{} -> {}", path.filename().string(), AccessTimeText(path)));
        std::error_code error;
        if (!fs::remove(path, error) && error)
            PromotDebug::LogError(fmt::format("PromotCache. cannot delete ({}): {}", path.string(), error.message()));
        // The entry is dropped even if its file could not be deleted; otherwise the loop would try
        // the same file forever.
        fileInfos.pop_back();
    }
}

} // namespace PromotSystem
