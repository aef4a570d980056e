#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

/// Rows of pixels from the top down, with straight alpha. Whatever fails throws std::runtime_error.
class Picture {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Picture(int width, int height) : width(width), height(height), pixels(width * height) {}

    /// At the drawing's own size.
    static Picture FromSvgFile(const std::filesystem::path& file);
    static Picture FromSvgText(std::string_view svg);

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Gives clear pixels the colour of the nearest drawn ones, so that filtering leaves no dark fringe.
    void BleedColors();
    /// Makes the file's folder too.
    void WritePng(const std::filesystem::path& file) const;
    /// Drops the alpha, so it is for opaque drawings; makes the file's folder too.
    void WriteJpeg(const std::filesystem::path& file) const;

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace bake
