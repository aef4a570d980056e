#pragma once

#include "engine/audio/device/voice.h"

#include <AL/alc.h>
#include <chrono>
#include <future>
#include <map>

namespace engine {

/// The sound device, through OpenAL. It only follows what it is told, and the game never asks it anything.
class Speakers {
public:
    /// Opens the system's device in the background, as a sound server can take long to answer.
    Speakers();
    /// Takes over a device that is already open, with the attributes of its context.
    Speakers(ALCdevice* device, const ALCint* attributes);
    ~Speakers();

    /// Starts what is new in the list, adjusts what goes on, and ends what is no longer there.
    void Follow(std::span<const Playback> playbacks);

private:
    /// A voice, and when it was last in the list.
    struct Entry {
        explicit Entry(const Playback& playback) : voice(playback) {}

        Voice voice;
        std::chrono::steady_clock::time_point lastWanted;
    };

    bool IsReady();

    std::future<ALCcontext*> opening;
    ALCcontext* context = nullptr;
    std::map<uint64_t, Entry> voices; // by take
    std::map<uint64_t, Entry> ending;
};

} // namespace engine
