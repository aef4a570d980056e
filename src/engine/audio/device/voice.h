#pragma once

#include "engine/audio/device/playback.h"

#include <AL/al.h>
#include <sndfile.hh>

namespace engine {

/// Where a voice reads a clip made in memory, as a stream of raw samples.
struct SamplesCursor {
    std::shared_ptr<const SoundSamples> sound;
    sf_count_t at = 0; // bytes
};

/// One sound on the device. It streams: only the next two seconds of a baked clip are in memory.
class Voice {
public:
    explicit Voice(const Playback& playback);
    ~Voice();
    Voice(const Voice&) = delete;

    /// Takes on the gain, pitch and pan, and reads ahead.
    void Follow(const Playback& playback);
    /// The device ramps down to this, where stopping outright would click.
    void Hush();

private:
    void DropPlayedBlocks();
    /// False at the end of a clip that does not loop.
    bool QueueBlock(bool loop);
    ALint Query(ALenum property) const;

    SamplesCursor memory; // before the file, which reads through it
    SndfileHandle file;
    ALuint source = 0;
};

} // namespace engine
