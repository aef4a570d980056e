// Makes a short test clip: a bar in the house's colours that sweeps across a dark field, and one steady tone.
#include "bake/video/clip_encoder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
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
    const int width = argc == 4 ? Number(argv[2]) : 0;
    const int height = argc == 4 ? Number(argv[3]) : 0;
    if (!width || !height) {
        std::fprintf(stderr, "usage: bake_video OUT.mp4 WIDTH HEIGHT   (even sizes)\n");
        return 2;
    }
    try {
        bake::ClipEncoder encoder(argv[1], width, height, framesPerSecond, soundRate);
        constexpr int samplesPerFrame = soundRate / framesPerSecond;
        std::vector<float> sound(samplesPerFrame);
        for (int frame = 0; frame < frameCount; ++frame) {
            encoder.AddPicture(Picture(width, height, frame));
            for (int i = 0; i < samplesPerFrame; ++i) {
                const double t = double(frame * samplesPerFrame + i) / soundRate;
                sound[i] = loudness * static_cast<float>(std::sin(2 * std::numbers::pi * tone * t));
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
