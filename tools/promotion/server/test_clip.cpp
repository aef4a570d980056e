/*
 * Builds a short clip whose look depends on a name, so that clips can be told apart. MakeTestClip
 * feeds the encoder one picture and the matching stretch of sound in turn, 50 times, then finishes
 * it and takes its bytes.
 */
#include "promotion/server/test_clip.h"

#include "bake/video/clip_encoder.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace promotion_server {
namespace {

constexpr int framesPerSecond = 25;
constexpr int clipSeconds = 2;
constexpr int sampleRate = 44100;     // Hz
constexpr double toneFrequency = 440; // Hz
constexpr float toneLoudness = 0.2f;

struct Colour {
    uint8_t r, g, b;
};

/// A colour of the name's own, never too dark to see the bar against.
Colour ColourOf(std::string_view name) {
    // An FNV-1a hash that wraps at 32 bits. Red is kept between 32 and 223; green and blue may
    // take any value.
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr int darkest = 32, range = 192;
    return {static_cast<uint8_t>(darkest + hash % range), static_cast<uint8_t>(hash >> 8),
            static_cast<uint8_t>(hash >> 16)};
}

/// The flat colour with a light bar that crosses it once in the clip's length.
std::vector<uint8_t> Picture(ClipSize size, Colour colour, int index) {
    // Multiplying first keeps the fraction: at width 160 the bar stands at 0, 3, 6 and so on, up
    // to 156 for picture 49.
    const int bar = size.width * index / (framesPerSecond * clipSeconds);
    std::vector<uint8_t> rgb(static_cast<size_t>(size.width) * size.height * 3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const bool onBar = std::abs(x - bar) < 3;
            uint8_t* pixel = &rgb[(static_cast<size_t>(y) * size.width + x) * 3];
            pixel[0] = onBar ? 235 : colour.r;
            pixel[1] = onBar ? 235 : colour.g;
            pixel[2] = onBar ? 235 : colour.b;
        }
    return rgb;
}

} // namespace

std::string MakeTestClip(ClipSize size, std::string_view name) {
    bake::ClipEncoder encoder(size.width, size.height, framesPerSecond, sampleRate);
    const Colour colour = ColourOf(name);
    // Divides evenly, 44100 / 25 = 1764, so sound and pictures end together.
    constexpr int samplesPerFrame = sampleRate / framesPerSecond;
    std::vector<float> sound(samplesPerFrame);
    for (int index = 0; index < framesPerSecond * clipSeconds; ++index) {
        encoder.AddPicture(Picture(size, colour, index));
        for (int at = 0; at < samplesPerFrame; ++at) {
            // Time runs on from the start of the clip, not of the picture, so the tone has no jump
            // where two stretches meet.
            const double time = static_cast<double>(index * samplesPerFrame + at) / sampleRate;
            sound[at] = static_cast<float>(toneLoudness * std::sin(2 * std::numbers::pi * toneFrequency * time));
        }
        encoder.AddSound(sound);
    }
    encoder.Finish();
    return encoder.Bytes();
}

} // namespace promotion_server
