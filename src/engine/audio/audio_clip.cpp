/*
 * Makes clips in two ways: Read opens a sound file just to measure it, while Of takes over samples
 * and works out their length.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.hh>

namespace engine {

Asset<AudioClip> AudioClip::Read(const std::filesystem::path& file) {
    const SndfileHandle sound(file.c_str());
    if (sound.error() || sound.channels() > 2)
        throw ContentError(fmt::format("{}:1: not a mono or stereo sound", file.string()));

    auto clip = std::make_shared<AudioClip>();
    clip->file = file;
    clip->length = static_cast<float>(sound.frames()) / sound.samplerate();
    return clip;
}

Asset<AudioClip> AudioClip::Of(SoundSamples sound) {
    // The last test turns away less than one whole frame, such as a single sample in stereo.
    if (sound.channels < 1 || sound.channels > 2 || sound.rate <= 0 || sound.samples.size() < size_t(sound.channels))
        return {};
    auto clip = std::make_shared<AudioClip>();
    // Dividing by the channels gives frames: 88200 stereo samples at a rate of 44100 last 1
    // second.
    clip->length = static_cast<float>(sound.samples.size() / sound.channels) / sound.rate;
    clip->samples = std::make_shared<const SoundSamples>(std::move(sound));
    return clip;
}

} // namespace engine
