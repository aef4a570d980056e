/*
 * Keeps a list of the sources that have begun and turns it into the playbacks that the device
 * should sound. Begin enters a source; Update hands the audible ones to the speakers, then
 * advances those that play and drops those that have stopped or vanished. The advance does not
 * depend on a device, so time passes for a source even in silence.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/device/speakers.h"
#include "engine/core/clock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t mostVoices = 48;
/// The share of its reach at which a sound begins to fade to nothing.
constexpr float fadeFromShare = 0.7f;

struct Mix {
    std::vector<Ref<AudioSource>> sources;
    uint64_t takes = 0;
    std::unique_ptr<Speakers> speakers;
};

PerRun<Mix> mix;

float ShareHeardAt(float distance, const AudioSource& source) {
    const float spread = distance > source.minDistance ? source.minDistance / distance : 1;
    // With a reach of 100 the fade runs from 70 to 100, so at 85 half is left; a minimum distance
    // of 10 makes that 10 / 85 * 0.5, about 0.06.
    return spread * (1 - ShareBetween(source.maxDistance * fadeFromShare, source.maxDistance, distance));
}

void Locate(Playback& playback, const AudioSource& source, const Transform& ears) {
    const Vec3 offset = ears.DirectionToLocal(source.Pose().Position() - ears.Position());
    const float distance = glm::length(offset);
    playback.gain *= Blend(1, ShareHeardAt(distance, source), source.spatialBlend);
    // What is close, as the engine is to the driver, surrounds the listener and does not jump from ear to ear.
    playback.pan = Saturate(source.spatialBlend) * offset.x / std::max({distance, source.minDistance, 1.0f});
}

} // namespace

void Mixer::OpenDevice() {
    mix->speakers = std::make_unique<Speakers>();
}

void Mixer::Update() {
    if (mix->speakers)
        mix->speakers->Follow(Audible());

    // A source that neither plays nor has stopped keeps its place here without being advanced.
    std::erase_if(mix->sources, [](Ref<AudioSource> source) {
        if (source && source->IsPlaying())
            source->Advance(Clock::UnscaledFrameTime());
        return !source || source->state == AudioSource::State::Stopped;
    });
}

std::vector<Playback> Mixer::Audible() {
    const AudioListener* listener = AudioListener::Current();
    std::vector<Playback> heard;
    for (const Ref<AudioSource> source : mix->sources) {
        if (!source || !source->IsPlaying() || !source->clip || source->delay > 0)
            continue;
        Playback playback{source->take,  source->clip, source->time,    source->Gain(),
                          source->pitch, source->loop, source->priority};
        if (listener)
            Locate(playback, *source, listener->Pose());
        if (playback.gain > 0)
            heard.push_back(playback);
    }

    // Low numbers come first. Among equals the order of the list stands, so when more than 48 are
    // audible the latest entered lose out.
    std::ranges::stable_sort(heard, {}, &Playback::priority);
    heard.resize(std::min(heard.size(), mostVoices));
    return heard;
}

uint64_t Mixer::Begin(AudioSource& source) {
    // A source that begins again while listed must not be entered twice, or it would advance twice
    // a frame.
    if (std::ranges::find(mix->sources, Ref(&source)) == mix->sources.end())
        mix->sources.push_back(&source);
    return ++mix->takes;
}

} // namespace engine
