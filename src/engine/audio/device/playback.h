#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// One sound as it should come out of the speakers at this moment.
struct Playback {
    /// The same from frame to frame for as long as the sound runs on unbroken.
    uint64_t take = 0;
    Asset<AudioClip> clip;
    float time = 0; // seconds into the clip
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    int priority = 0;
    float pan = 0; // -1 left to 1 right
};

} // namespace engine
