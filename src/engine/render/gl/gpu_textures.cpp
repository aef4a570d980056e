/*
 * Keeps driver copies of textures and binds them to units, together with the sampler for the
 * wanted Sampling. Bind asks NameOf for the copy, which Upload makes when the cache has none; when
 * a texture's revision has moved on, its written pixels are sent again. Files are read in strips
 * and their coarser levels averaged along the way, while written textures go up whole. Colours are
 * multiplied by their alpha before upload, so blending must expect that.
 */
#include "engine/render/gl/gpu_textures.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/png_reader.h"

#include <GLES2/gl2ext.h>
#include <bit>

namespace engine {
namespace {

constexpr int anisotropy = 8;
constexpr int rowsPerStrip = 32; // even, so that a strip makes whole rows of the next level
constexpr int channels = 4;      // of a texture from a file

void MultiplyByAlpha(std::span<uint8_t> rgba) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 becomes 2, where plain division would give
    // 1. Opaque pixels would not change, so they are passed over.
    for (size_t pixel = 0; pixel < rgba.size(); pixel += 4)
        if (const int alpha = rgba[pixel + 3]; alpha != 255)
            for (uint8_t& channel : rgba.subspan(pixel, 3))
                channel = (channel * alpha + 127) / 255;
}

// Rounds down but never below 1, so 5 by 1 becomes 2 by 1 and then 1 by 1.
Pixels Halved(Pixels size) {
    return glm::max(size / 2, Pixels(1));
}

/// Makes `into.size()` rows of the next coarser level from rows of this one: each pixel is the mean of the two by two
/// above it. A last row or column that has no partner is left out, as the coarser level's size is rounded down.
void HalveRows(std::span<const uint8_t> rows, int width, std::span<uint8_t> into) {
    const int height = static_cast<int>(rows.size()) / (channels * width);
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = static_cast<int>(into.size()) / (channels * halfWidth);
    for (int y = 0; y < halfHeight; ++y) {
        const uint8_t* upper = &rows[2 * y * width * channels];
        // In a level one row high the lower row is the upper one again, and likewise for the
        // columns below, so the mean still takes four values.
        const uint8_t* lower = &rows[std::min(2 * y + 1, height - 1) * width * channels];
        uint8_t* out = &into[y * halfWidth * channels];
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x * channels;
            const int right = std::min(2 * x + 1, width - 1) * channels;
            for (int channel = 0; channel < channels; ++channel)
                *out++ = static_cast<uint8_t>((upper[left + channel] + upper[right + channel] + lower[left + channel] +
                                               lower[right + channel] + 2) /
                                              4);
        }
    }
}

void UploadLevel(int level, Pixels size, std::span<const uint8_t> pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void SetUpSampler(GLuint sampler, GLenum shrinking, GLenum edges) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edges);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edges);
}

} // namespace

GpuTextures::GpuTextures(bool isSoftware) {
    // A software renderer reads only the nearest level instead of blending two, and goes without
    // anisotropy.
    const GLenum shrinking = isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLuint surface = samplers[static_cast<int>(Sampling::Surface)];
    SetUpSampler(surface, shrinking, GL_REPEAT);
    SetUpSampler(samplers[static_cast<int>(Sampling::Flat)], shrinking, GL_CLAMP_TO_EDGE);
    SetUpSampler(samplers[static_cast<int>(Sampling::Exact)], GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (!isSoftware && Contains(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "filter_anisotropic"))
        glSamplerParameteri(surface, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);

    // Rows are packed tightly. With the default alignment of 4, a one-byte texture 5 pixels wide
    // would be read as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Bind uses this single pixel where there is no texture, so that the shader's colour comes
    // through unchanged.
    white->Write({0, 0}, {1, 1}, std::array<uint8_t, 4>{255, 255, 255, 255});
}

void GpuTextures::Bind(int unit, const Asset<Texture>& texture, Sampling sampling) {
    // Comes first, because NameOf may bind textures in order to upload them, and this confines
    // that to the unit being set.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, NameOf(texture ? texture : white, sampling));
    glBindSampler(unit, samplers[static_cast<int>(sampling)]);
}

GLuint GpuTextures::NameOf(const Asset<Texture>& texture, Sampling sampling) {
    Copy& copy = cache.Get(texture, [=](const Texture& source) { return Upload(source, sampling); });
    // The new pixels go into the storage already made, so the texture must have kept its size and
    // format. UploadWritten writes to whatever is bound, hence the bind.
    if (copy.revision != texture->revision) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        UploadWritten(*texture);
        copy.revision = texture->revision;
    }
    return copy.name;
}

GpuTextures::Copy GpuTextures::Upload(const Texture& texture, Sampling sampling) {
    Copy copy;
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const Pixels size = texture.size;
    const bool hasOneLevel = texture.file.empty() || sampling == Sampling::Exact;
    // Counts the halvings down to one pixel: a longer side of 600 gives 10 levels, from 600, 300
    // and 150 to 1. The storage has exactly this many, so a texture of one level is complete under
    // any of the samplers.
    const int levels = hasOneLevel ? 1 : std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
    const bool isCoverage = texture.format == PixelFormat::Coverage;
    glTexStorage2D(GL_TEXTURE_2D, levels, isCoverage ? GL_R8 : GL_RGBA8, size.x, size.y);
    // The one stored channel is read as all four, so a coverage of 0.5 comes out as white at half
    // alpha, already multiplied.
    if (isCoverage)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);

    if (texture.file.empty())
        UploadWritten(texture);
    else
        UploadFile(texture, levels);
    copy.revision = texture.revision;
    return copy;
}

// The coarser levels are made here rather than by the driver, which a software renderer would first have to compile a
// program for: that took a third of the time to the first frame. The finest level is read in strips, to keep little of
// a large texture in memory at once.
void GpuTextures::UploadFile(const Texture& texture, int levels) {
    try {
        PngReader reader(texture.file);
        Pixels size = reader.Size();
        Pixels coarser = Halved(size);
        std::vector<uint8_t> strip;
        // Holds the whole second level, which the strips fill piece by piece; the finest level is
        // never in memory as a whole.
        std::vector<uint8_t> next(levels > 1 ? channels * coarser.x * coarser.y : 0);
        for (int top = 0; top < size.y; top += rowsPerStrip) {
            const int rows = std::min(rowsPerStrip, size.y - top);
            strip.resize(channels * size.x * rows);
            reader.ReadRows(strip);
            // Must come before the averaging, or the hidden colour of transparent pixels would
            // bleed into the coarser levels.
            MultiplyByAlpha(strip);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
            if (levels > 1) {
                // At a height of 70, strips of 32, 32 and 6 rows fill 16, 16 and 3 rows from 0, 16
                // and 32. At 65 the last strip is a single row without a partner and adds none.
                // Only a texture one row high makes a row out of one.
                const int coarserTop = std::min(top / 2, coarser.y - 1);
                const int coarserRows = size.y == 1 ? 1 : std::min(rows / 2, coarser.y - coarserTop);
                HalveRows(
                    strip, size.x,
                    std::span(next).subspan(channels * coarser.x * coarserTop, channels * coarser.x * coarserRows));
            }
        }

        for (int level = 1; level < levels; ++level) {
            UploadLevel(level, coarser, next);
            // Afterwards size belongs to the level just uploaded and coarser to the one to be
            // made. This must come before the exchange below, which takes the new buffer's length
            // from coarser.
            size = std::exchange(coarser, Halved(coarser));
            std::vector<uint8_t> finer = std::exchange(next, std::vector<uint8_t>(channels * coarser.x * coarser.y));
            HalveRows(finer, size.x, next);
        }
    } catch (const ContentError& error) {
        // A bad file does not stop the caller: Upload still returns a copy, holding the strips
        // read so far.
        LogError("{}", error.what());
    }
}

void GpuTextures::UploadWritten(const Texture& texture) {
    // Works on a copy, so that the texture's own pixels keep their straight alpha. Pixels not yet
    // written are filled with zeros, which is fully transparent.
    std::vector<uint8_t> bytes = texture.written;
    bytes.resize(texture.size.x * texture.size.y * texture.BytesPerPixel());

    const bool isRgba = texture.format == PixelFormat::Rgba;
    if (isRgba)
        MultiplyByAlpha(bytes);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.size.x, texture.size.y, isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    bytes.data());
}

} // namespace engine
