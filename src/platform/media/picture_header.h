#pragma once

#include "engine/render/image.h"

#include <optional>
#include <span>
#include <string>

namespace platform {

/// What a picture file says of itself in its first bytes, without decoding it.
struct PictureHeader {
    /// "png" or "jpeg".
    std::string kind;
    engine::Pixels size{0};
};

/// None for bytes that begin no PNG or baseline or progressive JPEG file.
std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes);

} // namespace platform
