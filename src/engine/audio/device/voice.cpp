#include "engine/audio/device/voice.h"

namespace engine {
namespace {

constexpr sf_count_t blockLength = 11025; // frames; a quarter of a second
/// Enough to play on while a scene loads.
constexpr int blocksAhead = 8;
constexpr float lowestPitch = 0.01f;

} // namespace

Voice::Voice(const Playback& playback) : file(playback.clip->file.c_str()) {
    file.seek(static_cast<sf_count_t>(playback.time * file.samplerate()), SEEK_SET);
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    alSourceStop(source);
    DropPlayedBlocks();
    alDeleteSources(1, &source);
}

void Voice::Follow(const Playback& playback) {
    alSourcef(source, AL_GAIN, playback.gain);
    alSourcef(source, AL_PITCH, std::max(playback.pitch, lowestPitch));
    alSource3f(source, AL_POSITION, playback.pan, 0, -std::sqrt(Saturate(1 - playback.pan * playback.pan)));

    // Asked first, because a source that stops after its played blocks were dropped would play the rest again.
    const bool hasRunDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    DropPlayedBlocks();
    const int wanted = blocksAhead - Query(AL_BUFFERS_QUEUED);
    int added = 0;
    while (added < wanted && QueueBlock(playback.loop))
        ++added;
    if (hasRunDry && added > 0)
        alSourcePlay(source);
}

void Voice::Hush() {
    alSourcef(source, AL_GAIN, 0);
}

void Voice::DropPlayedBlocks() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint block = 0;
        alSourceUnqueueBuffers(source, 1, &block);
        alDeleteBuffers(1, &block);
    }
}

bool Voice::QueueBlock(bool loop) {
    std::vector<short> samples(blockLength * file.channels());
    sf_count_t frames = file.readf(samples.data(), blockLength);
    if (frames < blockLength && loop && file.seek(0, SEEK_SET) == 0)
        frames += file.readf(samples.data() + frames * file.channels(), blockLength - frames);
    if (frames <= 0)
        return false;

    ALuint block = 0;
    alGenBuffers(1, &block);
    alBufferData(block, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 frames * file.channels() * sizeof(short), file.samplerate());
    alSourceQueueBuffers(source, 1, &block);
    return true;
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace engine
