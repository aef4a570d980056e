#pragma once

#include "engine/core/resources.h"

#include <memory>
#include <vector>

namespace engine {

/// Sound samples in memory, 16 bits each, the channels interleaved.
struct SoundSamples {
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0; // frames a second
};

/// A sound: baked, when only its measures are read here and its samples stay in the file until it is heard, or made
/// in memory.
struct AudioClip : Resource {
    static constexpr ResourceKind kind{"audio", ".flac"};
    static Asset<AudioClip> Read(const std::filesystem::path& file);
    /// None for samples of no sound, or of more than two channels.
    static Asset<AudioClip> Of(SoundSamples sound);

    std::filesystem::path file;                  // empty for a clip in memory
    std::shared_ptr<const SoundSamples> samples; // only for a clip in memory
    float length = 0;                            // seconds
};

} // namespace engine
