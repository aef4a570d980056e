#pragma once

#include "engine/render/image.h"

#include <optional>
#include <span>
#include <string>

namespace platform {

/// The largest picture from outside that is decoded, on either side.
constexpr int maxPictureSide = 4096;

/// A PNG or JPEG file from outside, at its own size with its alpha. None, with the reason in `error`, for bytes that
/// are no such picture, a cut-short one or one larger than maxPictureSide.
std::optional<engine::Image> DecodePicture(std::span<const uint8_t> bytes, std::string& error);

} // namespace platform
