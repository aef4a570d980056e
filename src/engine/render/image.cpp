/*
 * Looks up single pixels and writes the picture out as a PNG.
 */
#include "engine/render/image.h"

#include <stb/stb_image_write.h>

namespace engine {

Color Image::At(int x, int y) const {
    return Color::From(Vec4(pixels.at(y * size.x + x)) / 255.0f);
}

bool Image::WritePng(const std::filesystem::path& file) const {
    // A stride of 0 means tightly packed rows.
    return stbi_write_png(file.c_str(), size.x, size.y, sizeof(PackedColor), pixels.data(), 0) != 0;
}

} // namespace engine
