// Makes a short clip: a bar in the house's colours that sweeps across a dark field with one steady tone, or, from a
// picture, a slow drift into it with a soft chime, as the short video of one of the house's games. Given a ".png" file
// it writes the sweep's first frame as a still.
#include "bake/video/clip_encoder.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int framesPerSecond = 30;
constexpr int frameCount = 60; // two seconds
constexpr int soundRate = 44100;
constexpr float tone = 440; // Hz
constexpr float loudness = 0.3f;

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb field{28, 36, 52};
constexpr Rgb bar{246, 183, 60};
constexpr Rgb edge{255, 236, 190};

/// A picture to drift into, as rows of RGB, top row first.
struct Still {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    static Still Load(const char* file) {
        Still still;
        int channels = 0;
        uint8_t* pixels = stbi_load(file, &still.width, &still.height, &channels, 3);
        if (!pixels)
            throw std::runtime_error(std::string("cannot read the picture ") + file);
        still.rgb.assign(pixels, pixels + size_t(still.width) * still.height * 3);
        stbi_image_free(pixels);
        return still;
    }
};

constexpr int driftFrameCount = 90; // three seconds
constexpr float driftZoom = 0.12f;  // how much closer the last frame is than the first

/// The middle of the picture cut to the clip's shape, a little closer in each frame, sampled between pixels.
std::vector<uint8_t> Drift(const Still& still, int width, int height, int frame) {
    const float progress = static_cast<float>(frame) / (driftFrameCount - 1);
    const float cover = std::max(static_cast<float>(width) / still.width, static_cast<float>(height) / still.height);
    const float scale = cover * (1 + driftZoom * progress); // clip pixels per picture pixel
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u =
                std::clamp((x + 0.5f - width / 2.0f) / scale + still.width / 2.0f - 0.5f, 0.0f, still.width - 1.0f);
            const float v =
                std::clamp((y + 0.5f - height / 2.0f) / scale + still.height / 2.0f - 0.5f, 0.0f, still.height - 1.0f);
            const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
            const int x1 = std::min(x0 + 1, still.width - 1), y1 = std::min(y0 + 1, still.height - 1);
            const float fx = u - x0, fy = v - y0;
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int px, int py) { return still.rgb[(size_t(py) * still.width + px) * 3 + c]; };
                const float top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
                const float bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
                rgb[(size_t(y) * width + x) * 3 + c] = static_cast<uint8_t>(top * (1 - fy) + bottom * fy + 0.5f);
            }
        }
    return rgb;
}

/// Two soft notes, a fifth apart, each fading away.
float Chime(double t) {
    const double first = std::exp(-3 * t) * std::sin(2 * std::numbers::pi * 523.25 * t);
    const double later = t < 1 ? 0 : std::exp(-3 * (t - 1)) * std::sin(2 * std::numbers::pi * 783.99 * (t - 1));
    return loudness * static_cast<float>(0.6 * (first + later));
}

int Number(std::string_view text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size() && value > 0 && value % 2 == 0 ? value : 0;
}

/// The bar crosses the longer side once in the clip's length, so that a loop shows as a jump back.
std::vector<uint8_t> Picture(int width, int height, int frame) {
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    const bool across = width >= height;
    const int length = across ? width : height;
    const int thickness = std::max(4, length / 8);
    const int start = (length + thickness) * frame / frameCount - thickness;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int along = (across ? x : y) - start;
            const Rgb colour = along < 0 || along >= thickness ? field : along < 2 ? edge : bar;
            uint8_t* pixel = &rgb[(size_t(y) * width + x) * 3];
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        }
    return rgb;
}

} // namespace

int main(int argc, char** argv) {
    const bool fromPicture = argc == 5;
    const int width = argc == 4 || fromPicture ? Number(argv[2]) : 0;
    const int height = argc == 4 || fromPicture ? Number(argv[3]) : 0;
    if (!width || !height) {
        std::fprintf(stderr, "usage: bake_video OUT.mp4|OUT.png WIDTH HEIGHT [PICTURE]   (even sizes)\n");
        return 2;
    }
    try {
        if (std::string_view(argv[1]).ends_with(".png") && !fromPicture) {
            const std::vector<uint8_t> still = Picture(width, height, 0);
            if (!stbi_write_png(argv[1], width, height, 3, still.data(), width * 3))
                throw std::runtime_error(std::string("cannot write ") + argv[1]);
            return 0;
        }
        const Still still = fromPicture ? Still::Load(argv[4]) : Still{};
        bake::ClipEncoder encoder(argv[1], width, height, framesPerSecond, soundRate);
        constexpr int samplesPerFrame = soundRate / framesPerSecond;
        std::vector<float> sound(samplesPerFrame);
        for (int frame = 0; frame < (fromPicture ? driftFrameCount : frameCount); ++frame) {
            encoder.AddPicture(fromPicture ? Drift(still, width, height, frame) : Picture(width, height, frame));
            for (int i = 0; i < samplesPerFrame; ++i) {
                const double t = double(frame * samplesPerFrame + i) / soundRate;
                sound[i] =
                    fromPicture ? Chime(t) : loudness * static_cast<float>(std::sin(2 * std::numbers::pi * tone * t));
            }
            encoder.AddSound(sound);
        }
        encoder.Finish();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bake_video: %s\n", failure.what());
        return 1;
    }
    return 0;
}
