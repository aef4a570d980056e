/*
 * Measures, mixes and stores recordings whose channels share one length. Length and Mix read the
 * first channel, so a recording needs at least one, even if it is empty. Nothing here limits the
 * samples: callers use Peak and Loudness to choose a gain for Amplify before they call Write,
 * where 1 is full scale.
 */
#include "bake/sound/recording.h"

#include <algorithm>
#include <fmt/core.h>
#include <sndfile.hh>

namespace bake {
namespace {

constexpr float loudnessWindow = 0.2f; // seconds
constexpr float inaudible = -60;       // decibels below the peak
constexpr float fadeInTime = 0.001f;   // seconds
constexpr float fadeOutTime = 0.02f;   // seconds

void FadeIn(auto first, size_t count) {
    // The first sample becomes 0. Given a reverse iterator, the same loop fades out towards the
    // end.
    for (size_t index = 0; index < count; ++index)
        first[index] *= static_cast<float>(index) / count;
}

} // namespace

float Recording::Peak() const {
    float peak = 0;
    for (const Samples& channel : channels)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const {
    const size_t window = SamplesIn(loudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < Length(); ++index) {
        for (const Samples& channel : channels) {
            // The sum runs along with the window of 8820 samples: the newest square comes in and
            // the oldest goes out, which saves adding up the whole window at each sample.
            const double leaving = index < window ? 0 : channel[index - window];
            energy += double{channel[index]} * channel[index] - leaving * leaving;
        }
        most = std::max(most, energy);
    }
    // A recording shorter than the window is still divided by all of it, so a brief click counts
    // as quiet. Dividing by the channels makes a mono sound and its stereo copy equally loud.
    return std::sqrt(most / (window * channels.size()));
}

void Recording::Mix(const Recording& other, size_t start, float gain) {
    // A mono recording that meets a stereo one gets a copy of its own sound as the second side, so
    // it stays in the middle.
    channels.resize(std::max(channels.size(), other.channels.size()), Samples(channels.front()));
    for (size_t side = 0; side < channels.size(); ++side) {
        const Samples& added = other.channels[side % other.channels.size()];
        Samples& channel = channels[side];
        channel.resize(std::max(channel.size(), start + added.size()));
        for (size_t index = 0; index < added.size(); ++index)
            channel[start + index] += added[index] * gain;
    }
}

void Recording::WrapAround(size_t length) {
    for (Samples& channel : channels) {
        // It reads from `length` on and writes below it, so no sample is added twice. With a
        // length of 4, sample 9 lands on sample 1. A length beyond the end adds silence instead.
        for (size_t index = length; index < channel.size(); ++index)
            channel[index % length] += channel[index];
        channel.resize(length);
    }
}

void Recording::Trim() {
    const float quiet = Peak() * FromDecibels(inaudible);
    size_t length = 0;
    for (const Samples& channel : channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > quiet; });
        // The channel that is heard longest sets the length for both, which keeps them equal. In a
        // silent recording no sample exceeds the limit of 0, and the length stays 0.
        length = std::max<size_t>(length, channel.rend() - last);
    }

    for (Samples& channel : channels) {
        channel.resize(length);
        FadeIn(channel.begin(), std::min(length, SamplesIn(fadeInTime)));
        FadeIn(channel.rbegin(), std::min(length, SamplesIn(fadeOutTime)));
    }
}

void Recording::Amplify(float gain) {
    for (Samples& channel : channels)
        for (float& sample : channel)
            sample *= gain;
}

void Recording::Write(const std::filesystem::path& file) const {
    Samples frames;
    frames.reserve(Length() * channels.size());
    for (size_t index = 0; index < Length(); ++index)
        for (const Samples& channel : channels)
            frames.push_back(channel[index]);

    // A bare file name has an empty parent path, which create_directories does not accept; the
    // absolute path has a real one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    SndfileHandle out(file.c_str(), SFM_WRITE, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, channels.size(), sampleRate);
    // This write counts single samples, not frames, so both sides of a stereo frame are in the
    // number.
    if (out.error() || out.write(frames.data(), frames.size()) != std::ssize(frames))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), out.strError()));
}

} // namespace bake
