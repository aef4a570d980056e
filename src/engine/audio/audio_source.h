#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Plays one clip, from the object's place or from everywhere. It keeps its own time, so it behaves the same without
/// a sound device, and it goes on while the game is paused.
class AudioSource : public Component {
public:
    /// Which of the player's stored volumes applies.
    enum class Channel { Plain, Effects, Music };
    BOOST_DESCRIBE_NESTED_ENUM(Channel, Plain, Effects, Music)

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1; // also its speed
    bool loop = false;
    bool mute = false;
    /// Starts whenever it is activated.
    bool playAtOnce = false;
    /// Its object goes when the sound ends or is stopped.
    bool destroyWhenDone = false;
    float spatialBlend = 0;  // 0 is heard the same everywhere, 1 comes wholly from the object
    float minDistance = 10;  // metres within which it is at full volume
    float maxDistance = 100; // metres beyond which it is silent
    int priority = 128;      // when too much plays at once, the lowest numbers are heard
    Channel channel = Channel::Plain;

    /// From the beginning, or from where Seek has just put it. Does nothing without a clip or while disabled.
    void Play();
    /// The seconds are unscaled, and it counts as playing during them.
    void PlayAfter(float seconds);
    void Stop();
    void Pause();
    /// Does nothing unless it was paused.
    void Resume();
    void FadeIn(float seconds);
    /// Stops at the end of the fade.
    void FadeOut(float seconds);

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    /// Seconds into the clip.
    float Time() const { return time; }
    void Seek(float seconds);
    /// How much of the clip's own level is sent out, before distance: its volume, fade, mute flag and channel.
    float Gain() const;

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    State state = State::Stopped;
    float time = 0;
    float delay = 0;     // seconds until it sounds
    float fade = 1;      // share of the volume
    float fadeSpeed = 0; // shares a second
    bool justSought = false;
    /// Changes with every jump in time, so that the device starts afresh.
    uint64_t take = 0;

    DESCRIBE(AudioSource, Component, clip, volume, pitch, loop, mute, playAtOnce, destroyWhenDone, spatialBlend,
             minDistance, maxDistance, priority, channel, Play, Stop, Pause, Resume, IsPlaying, Time, Gain)
};

} // namespace engine
