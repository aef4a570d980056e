#pragma once

#include "engine/render/image.h"

#include <cstdint>
#include <vector>

namespace platform {

/// The bytes of a PNG file of the picture, with its alpha. Empty when it has no pixels or cannot be encoded.
std::vector<uint8_t> EncodePng(const engine::Image& image);

/// The bytes of a JPEG file of the picture at that quality, 1 to 100; alpha is dropped. Empty when it has no pixels
/// or cannot be encoded.
std::vector<uint8_t> EncodeJpeg(const engine::Image& image, int quality);

} // namespace platform
