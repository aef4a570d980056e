/*
 * Runs the state, time and fade of one sound. The public calls set these fields, and Advance moves
 * them on by the seconds it is given and stops the sound at its end. Starting and seeking fetch a
 * new take from the mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/volumes.h"

namespace engine {

void AudioSource::Play() {
    PlayAfter(0);
}

void AudioSource::PlayAfter(float seconds) {
    if (!clip || !IsRunning())
        return;
    // The flag lasts until the next Advance, so a Seek further back does not count.
    if (!justSought)
        time = 0;
    state = State::Playing;
    delay = seconds;
    fade = 1;
    fadeSpeed = 0;
    take = Mixer::Begin(*this);
}

void AudioSource::Stop() {
    // Stopping a source that is not playing or paused, as when it is disabled, leaves its object
    // alone.
    if (destroyWhenDone && state != State::Stopped)
        Object().Destroy();
    state = State::Stopped;
    time = 0;
}

void AudioSource::Pause() {
    if (IsPlaying())
        state = State::Paused;
}

void AudioSource::Resume() {
    if (IsPaused())
        state = State::Playing;
}

void AudioSource::FadeIn(float seconds) {
    fade = seconds > 0 ? 0 : 1;
    fadeSpeed = seconds > 0 ? 1 / seconds : 0;
}

void AudioSource::FadeOut(float seconds) {
    if (seconds > 0 && IsPlaying())
        fadeSpeed = -1 / seconds;
    else
        Stop();
}

void AudioSource::Seek(float seconds) {
    time = clip ? std::clamp(seconds, 0.0f, clip->length) : 0;
    justSought = true;
    if (state != State::Stopped)
        take = Mixer::Begin(*this);
}

float AudioSource::Gain() const {
    const std::optional<float> stored = channel == Channel::Effects ? Volumes::Effects()
                                        : channel == Channel::Music ? Volumes::Music()
                                                                    : std::nullopt;
    // A Plain source has no stored volume and counts as 1. A volume of 0.5, halfway through a
    // fade, with 0.8 stored gives 0.2.
    return mute ? 0 : Saturate(volume) * fade * Saturate(stored.value_or(1));
}

void AudioSource::OnEnable() {
    if (playAtOnce)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float seconds) {
    justSought = false;
    fade = Saturate(fade + fadeSpeed * seconds);
    // The time stands still during the delay, though a fade already runs.
    if (delay > 0)
        delay -= seconds;
    else
        time += seconds * std::max(pitch, 0.0f);

    // The speed is tested too, as a fade-in also begins at 0. A loop keeps what it ran over: 3.2
    // seconds into a clip of 3 becomes 0.2.
    if (!clip || (fadeSpeed < 0 && fade == 0))
        Stop();
    else if (time >= clip->length && loop && clip->length > 0)
        time = std::fmod(time, clip->length);
    else if (time >= clip->length)
        Stop();
}

} // namespace engine
