#pragma once

#include "engine/audio/device/playback.h"

#include <vector>

namespace engine {

class AudioSource;

/// Keeps the time of every source that plays, and tells the sound device what is to be heard.
class Mixer {
public:
    /// The device opens in the background; until then, and without one, the game is silent.
    static void OpenDevice();
    /// Once a frame, after everything has moved.
    static void Update();
    /// What the listener hears now, most important first.
    static std::vector<Playback> Audible();

private:
    friend class AudioSource;

    /// Follows the source until it stops. Returns a new number for this take.
    static uint64_t Begin(AudioSource& source);
};

} // namespace engine
