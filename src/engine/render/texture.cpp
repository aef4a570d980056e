/*
 * Keeps a picture in one of two ways, told apart by whether `file` is empty. A texture from a file
 * holds just the path and size, and ReadPixels opens the file again at each call. A blank one
 * holds the bytes that Write copies in, and ReadPixels widens them to four channels where needed.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/png_reader.h"

#include <algorithm>
#include <cassert>

namespace engine {

// An exception from the reader goes on to the caller here, while ReadPixels turns it into a logged
// nullopt.
Asset<Texture> Texture::Read(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture>();
    texture->file = file;
    texture->size = PngReader(file).Size();
    return texture;
}

Asset<Texture> Texture::Blank(Pixels size, PixelFormat format) {
    auto texture = std::make_shared<Texture>();
    texture->size = size;
    texture->format = format;
    return texture;
}

const Asset<Texture>& Texture::Black() {
    static PerRun<Asset<Texture>> black([](Asset<Texture>& texture) {
        constexpr Pixels size{16, 16};
        texture = Blank(size);
        std::vector<uint8_t> pixels(size.x * size.y * 4, 0);
        for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
            pixels[alpha] = 255;
        texture->Write({0, 0}, size, pixels);
    });
    return *black;
}

void Texture::Write(Pixels corner, Pixels extent, std::span<const uint8_t> bytes) {
    const size_t depth = BytesPerPixel();
    const size_t rowBytes = extent.x * depth;
    assert(file.empty() && bytes.size() >= rowBytes * extent.y);
    assert(corner.x >= 0 && corner.y >= 0 && corner.x + extent.x <= size.x && corner.y + extent.y <= size.y);

    // The first write makes room for the whole picture, filled with zeros, so pixels outside the
    // rectangle are clear. Later the length is already right and earlier pixels stay.
    written.resize(depth * size.x * size.y);
    // In an Rgba texture 8 wide, a corner of {2, 3} puts the first row at byte (3 * 8 + 2) * 4 =
    // 104.
    for (int row = 0; row < extent.y; ++row)
        std::copy_n(bytes.data() + row * rowBytes, rowBytes, &written[((corner.y + row) * size.x + corner.x) * depth]);
    ++revision;
}

std::optional<Image> Texture::ReadPixels() const {
    Image image{size, std::vector<PackedColor>(size.x * size.y, PackedColor(0))};
    if (!file.empty()) {
        try {
            PngReader reader(file);
            // Rows are decoded straight into the image, so PackedColor must match the bytes that
            // the reader puts out.
            reader.ReadRows(
                {reinterpret_cast<uint8_t*>(image.pixels.data()), image.pixels.size() * sizeof(PackedColor)});
        } catch (const std::exception& error) {
            LogError("{}", error.what());
            return std::nullopt;
        }
    } else if (!written.empty()) {
        for (size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = format == PixelFormat::Rgba ? PackedColor(written[4 * i], written[4 * i + 1],
                                                                        written[4 * i + 2], written[4 * i + 3])
                                                          : PackedColor(255, 255, 255, written[i]);
    }
    return image;
}

} // namespace engine
