#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promotion_server {

/// What the server can make for a media name.
enum class MediaKind {
    /// 64 x 64 in one flat colour made from the name.
    Png,
    Jpg,
    /// A clip of 2 s, 160 x 90, with sound.
    Mp4,
    /// The same, 90 x 160.
    Mp4Tall,
    /// Bytes that are no picture or video.
    Junk,
    /// A refusal of an address whose time is up, as a storage server gives it.
    Expired,
};

/// What /media/NAME answers.
struct ServedMedia {
    int status = 200;
    std::string contentType;
    std::string bytes;
};

/// "png", "jpg", "mp4", "mp4-tall", "junk" or "expired"; none for another word.
std::optional<MediaKind> MediaKindNamed(std::string_view word);
std::vector<std::string> MediaKindNames();

/// The bytes differ for every name. Throws std::runtime_error when they cannot be made.
ServedMedia MakeMedia(MediaKind kind, std::string_view name);

/// The content type of a file of the catalogue, by its extension.
std::string ContentTypeOf(std::string_view fileName);

} // namespace promotion_server
