/*
 * Streams one sound to an OpenAL source in short blocks. libsndfile decodes it from the clip's
 * file or, through callbacks over a SamplesCursor, from samples in memory. Follow sets the gain,
 * pitch and place, frees the blocks that have been played, queues new ones up to blocksAhead and
 * starts a source that is not playing. It must be called again before the queued blocks run out.
 */
#include "engine/audio/device/voice.h"

#include <cstring>

namespace engine {
namespace {

constexpr sf_count_t blockLength = 11025; // frames; a quarter of a second
/// Enough to play on while a scene loads.
constexpr int blocksAhead = 8;
constexpr float lowestPitch = 0.01f;

// The callbacks count in bytes, not in samples or frames.
sf_count_t Length(void* cursor) {
    const auto& memory = *static_cast<SamplesCursor*>(cursor);
    return static_cast<sf_count_t>(memory.sound->samples.size() * sizeof(int16_t));
}

sf_count_t Seek(sf_count_t offset, int whence, void* cursor) {
    auto& memory = *static_cast<SamplesCursor*>(cursor);
    const sf_count_t from = whence == SEEK_CUR ? memory.at : whence == SEEK_END ? Length(cursor) : 0;
    memory.at = std::clamp<sf_count_t>(from + offset, 0, Length(cursor));
    return memory.at;
}

sf_count_t Read(void* into, sf_count_t count, void* cursor) {
    auto& memory = *static_cast<SamplesCursor*>(cursor);
    // At the end this is 0, which tells libsndfile that the data is over.
    const sf_count_t taken = std::clamp<sf_count_t>(Length(cursor) - memory.at, 0, count);
    std::memcpy(into, reinterpret_cast<const char*>(memory.sound->samples.data()) + memory.at, taken);
    memory.at += taken;
    return taken;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* cursor) {
    return static_cast<SamplesCursor*>(cursor)->at;
}

SF_VIRTUAL_IO samplesInMemory{Length, Seek, Read, Write, Tell};

SndfileHandle Open(const AudioClip& clip, SamplesCursor& memory) {
    if (!clip.samples)
        return SndfileHandle(clip.file.c_str());
    memory.sound = clip.samples;
    // The handle keeps the cursor's address, so the cursor must stay in place while it is open.
    // The samples have no header, so format, channels and rate are given here.
    return SndfileHandle(samplesInMemory, &memory, SFM_READ, SF_FORMAT_RAW | SF_FORMAT_PCM_16 | SF_ENDIAN_CPU,
                         clip.samples->channels, clip.samples->rate);
}

} // namespace

// Open fills memory while file is being initialised, so memory must be declared before file.
Voice::Voice(const Playback& playback) : file(Open(*playback.clip, memory)) {
    file.seek(static_cast<sf_count_t>(playback.time * file.samplerate()), SEEK_SET);
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    // Stopping marks all queued blocks as played, so that the next call can free every one of
    // them.
    alSourceStop(source);
    DropPlayedBlocks();
    alDeleteSources(1, &source);
}

void Voice::Follow(const Playback& playback) {
    alSourcef(source, AL_GAIN, playback.gain);
    alSourcef(source, AL_PITCH, std::max(playback.pitch, lowestPitch));
    // Places the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
    // 0.6, 0, -0.8. Saturate keeps the root from a negative number. OpenAL places mono sounds
    // only, so stereo is not panned.
    alSource3f(source, AL_POSITION, playback.pan, 0, -std::sqrt(Saturate(1 - playback.pan * playback.pan)));

    // Asked first, because a source that stops after its played blocks were dropped would play the rest again.
    const bool hasRunDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    DropPlayedBlocks();
    // With 5 blocks still queued, up to 3 are added, or fewer where the sound ends.
    const int wanted = blocksAhead - Query(AL_BUFFERS_QUEUED);
    int added = 0;
    while (added < wanted && QueueBlock(playback.loop))
        ++added;
    // This also starts a new source, which is not playing yet. Without a new block the sound is
    // over and stays stopped.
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
    // Fills the rest of a loop's block from the beginning, so that no gap is heard: with 4000
    // frames left, the other 7025 come from the start.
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
