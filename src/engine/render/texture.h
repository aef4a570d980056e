#pragma once

#include "engine/core/resources.h"
#include "engine/render/image.h"

#include <optional>
#include <span>

namespace engine {

enum class PixelFormat {
    Rgba,     // four bytes, straight alpha
    Coverage, // one byte, drawn as white with that alpha
};

/// A picture to draw with. Texture coordinates start at its top left. A file is decoded only when it is first drawn.
class Texture : public Resource {
public:
    static constexpr ResourceKind kind{"textures", ".png"};
    static Asset<Texture> Read(const std::filesystem::path& file);

    /// A clear texture to write into, or for a camera to draw into.
    static Asset<Texture> Blank(Pixels size, PixelFormat format = PixelFormat::Rgba);
    /// One small opaque black picture for the run, shown where a picture is still missing.
    static const Asset<Texture>& Black();

    Pixels Size() const { return size; }

    /// Replaces a rectangle that lies inside a blank texture. The rows are tightly packed, top row first.
    void Write(Pixels corner, Pixels extent, std::span<const uint8_t> bytes);
    /// Its pixels in memory: the file's, or those written (white with the coverage as alpha), or clear ones. None,
    /// with the reason logged, for a file that cannot be read.
    std::optional<Image> ReadPixels() const;

private:
    friend class GpuTextures;

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }

    Pixels size{0};
    PixelFormat format = PixelFormat::Rgba;
    std::filesystem::path file;   // empty for a blank texture
    std::vector<uint8_t> written; // all its pixels, once any have been written
    int revision = 0;             // counts the writes
};

} // namespace engine
