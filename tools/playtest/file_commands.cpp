/*
 * Lets a script put files into the game's data and cache folders, remove them from the data
 * folder, and read back what is there. Paths from the script go through Inside, which keeps them
 * below the folder in question. The values of a script are returned as functions, which look at
 * the disk each time they are called, so a waiting condition sees files come and go. Lists are
 * sorted, because a directory is read in no fixed order.
 */
#include "playtest/file_commands.h"

#include "engine/core/text.h"
#include "platform/media/picture_header.h"
#include "platform/os/os_services.h"
#include "playtest/local_promotion.h"
#include "playtest/playthrough.h"
#include "promotion/server/media_kinds.h"

#include <fstream>

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view listSeparator = " | ";

/// A path of the script's inside the folder, refused when it would lead out of it.
fs::path Inside(const fs::path& folder, const std::string& relative) {
    // Resolves the dots before the test: "a/../b" becomes "b" and is accepted, while "a/../../b"
    // becomes "../b" and is refused. An empty path has no first part to look at, hence the test
    // for it.
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == ".."))
        Fail("\"{}\" lies outside {}", relative, folder.string());
    return folder / path;
}

fs::path InDataFolder(const std::string& relative) {
    return Inside(platform::Os().DataFolder(), relative);
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Folders on the way are made as needed, so a script can name a deep path at once.
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed write, for instance on a full disk; the stream's
    // destructor would swallow it.
    if (!stream.flush())
        Fail("{} cannot be written", file.string());
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> names;
    // With an error code a missing folder counts as no folder and gives an empty list; the other
    // overload could throw.
    std::error_code error;
    if (fs::is_directory(folder, error))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (!entry.is_directory())
                names.push_back(entry.path().lexically_relative(folder).string());
    std::ranges::sort(names);
    return names;
}

// Tells a missing folder ("absent") from an empty one, which gives an empty text. CachedFiles goes
// straight to FilesBelow and makes no such difference.
std::string Listing(const fs::path& folder, bool below) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return "absent";
    if (below)
        return engine::Join(FilesBelow(folder), listSeparator);

    std::vector<std::string> names;
    // Names of subfolders are listed here too, whereas FilesBelow leaves folders out and shows
    // only the files in them.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return engine::Join(names, listSeparator);
}

/// The media kinds of the local promotion server that are files, or an empty folder.
/// The bytes depend on the file's name alone, as those that the promotion server serves under that name.
void WriteKind(const fs::path& file, const std::string& kind) {
    const std::string name = file.filename().string();
    using promotion_server::MediaKind;
    const std::optional<MediaKind> media = promotion_server::MediaKindNamed(kind);
    // The kind `expired` is known to the server but has no meaning for a file on disk, so it ends
    // in the failure below with the unknown ones.
    if (kind == "dir")
        fs::create_directories(file);
    else if (media && *media != MediaKind::Expired)
        WriteBytes(file, promotion_server::MakeMedia(*media, name).bytes);
    else
        FailUnknown("kind", kind, {"png", "jpg", "mp4", "mp4-tall", "junk", "dir"});
}

} // namespace

void PutFile(Playthrough&, Arguments& arguments) {
    const std::string relative = arguments.Word();
    const std::string kind = arguments.Word();
    arguments.End();
    WriteKind(InDataFolder(relative), kind);
}

void PutCacheFile(Playthrough&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string kind = arguments.Word();
    const double hours = arguments.HasMore() ? arguments.Float() : 0;
    arguments.End();

    const fs::path file = Inside(platform::Os().CacheFolder(), name);
    WriteKind(file, kind);
    // Counted in floating point first, so parts of an hour work: 1.5 gives 5400 s. The cast then
    // fits it to the clock of the file system.
    const auto age =
        std::chrono::duration_cast<fs::file_time_type::duration>(std::chrono::duration<double>(hours * 3600));
    // Comes after the write, which would set the time to now again.
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

std::string CachedFiles(Playthrough&) {
    return engine::Join(FilesBelow(platform::Os().CacheFolder()), listSeparator);
}

std::string CachedFileCount(Playthrough&) {
    return std::to_string(FilesBelow(platform::Os().CacheFolder()).size());
}

// Copies the name but refers to the playthrough, so the value must not outlive it. The answer is
// "none" both for a missing file and for bytes that the server does not recognise.
Value CacheSource(Playthrough& play, Arguments& arguments) {
    return [&play, name = arguments.Word()] {
        const fs::path file = Inside(platform::Os().CacheFolder(), name);
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            return std::string("none");
        const std::vector<uint8_t> bytes = ReadBytes(file);
        // Only a view of the bytes, which therefore have to stay in a variable until the server
        // has compared them.
        const std::string_view served(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return play.Promotion().Server().MediaServing(served).value_or("none");
    };
}

void RemoveFile(Playthrough&, Arguments& arguments) {
    const std::string relative = arguments.Word();
    arguments.End();

    std::error_code error;
    // remove also returns false, without an error, when nothing is there; the message tells this
    // from a real error such as a folder that is not empty.
    if (!fs::remove(InDataFolder(relative), error))
        Fail("{} cannot be removed: {}", relative, error ? error.message() : "there is no such file");
}

Value FilesIn(Playthrough&, Arguments& arguments) {
    // The path is checked while the line is read, so a bad one fails at once; the folder itself is
    // listed at each call.
    return [folder = InDataFolder(arguments.Word())] { return Listing(folder, false); };
}

Value TreeOf(Playthrough&, Arguments& arguments) {
    return [folder = InDataFolder(arguments.Word())] { return Listing(folder, true); };
}

Value PictureIn(Playthrough&, Arguments& arguments) {
    return [file = InDataFolder(arguments.Word())]() -> std::string {
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            return "absent";
        // Goes by the content and not by the file's extension, so a clip or junk named like a
        // picture is reported as "other".
        const std::optional<platform::PictureHeader> header = platform::ReadPictureHeader(ReadBytes(file));
        return header ? fmt::format("{} {}x{}", header->kind, header->size.x, header->size.y) : "other";
    };
}

} // namespace playtest
