#pragma once

#include "engine/audio/audio_source.h"

namespace engine {

/// A scene's main sound object, which the template "Audio/Main" brings. The named sounds play below it.
class SceneAudio : public Component {
public:
    /// None in a scene without one.
    static SceneAudio* Current() { return current.Get(); }

private:
    void OnCreate() override { current = this; }

    static inline StaticRef<SceneAudio> current;

    DESCRIBE(SceneAudio, Component)
};

/// How one play of a named sound differs from the usual.
struct SoundOptions {
    float volume = 1; // a factor, as is the pitch
    float pitch = 1;
    float delay = 0; // unscaled seconds
};

/// Plays the sound groups of data/sounds.yaml at the player's effects volume. A sound ends with its scene.
class Sounds {
public:
    /// The source that plays it, which lasts as long as the sound. None, with an error logged, for an unknown name.
    static AudioSource* Play(std::string_view group, const SoundOptions& options = {});
    /// Heard from where the transform stands now.
    static AudioSource* PlayAt(std::string_view group, const Transform& place, const SoundOptions& options = {});

    /// The sources that play the group now, or wait out their delay, oldest first.
    static std::vector<AudioSource*> VoicesOf(std::string_view group);
    static bool IsPlaying(std::string_view group) { return !VoicesOf(group).empty(); }

    static void Stop(std::string_view group) { FadeOut(group, 0); }
    static void FadeOut(std::string_view group, float seconds);
    /// Every named sound, and the music.
    static void StopEverything();
};

} // namespace engine
