#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

namespace bake {

constexpr float sampleRate = 44100; // a second

using Samples = std::vector<float>;

inline size_t SamplesIn(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * double{sampleRate}));
}

inline float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / sampleRate;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// A stretch of sound in one channel, or in two of the same length.
struct Recording {
    std::vector<Samples> channels;

    size_t Length() const { return channels.front().size(); }
    float Peak() const;
    /// The root mean square of the loudest fifth of a second.
    float Loudness() const;

    /// Grows to hold the other one, in length and in channels.
    void Mix(const Recording& other, size_t start, float gain);
    /// What lies beyond `length` is heard over the beginning, as it is when a loop comes round.
    void WrapAround(size_t length);
    /// Drops the inaudible end, and fades both edges so that they do not click.
    void Trim();
    void Amplify(float gain);
    /// As 16-bit FLAC, which loops without a gap.
    void Write(const std::filesystem::path& file) const;
};

} // namespace bake
