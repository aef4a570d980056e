/*
 * Keeps one voice for each take and matches the voices to the list it is given. Lists are ignored
 * until the device, which can be opened on another thread, is ready. A voice that leaves the list
 * is silenced and moved to ending, and a later call destroys it once hushTime has passed.
 */
#include "engine/audio/device/speakers.h"

#include "engine/core/log.h"

using namespace std::chrono_literals;

namespace engine {
namespace {

/// Longer than the device needs to ramp a hushed voice down.
constexpr auto hushTime = 80ms;

// Takes charge of the device: without a context it is closed here, otherwise by the destructor.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
    } else if (device) {
        alcCloseDevice(device);
    }
    return context;
}

} // namespace

Speakers::Speakers()
    : opening(std::async(std::launch::async, [] { return MakeContext(alcOpenDevice(nullptr), nullptr); })) {}

Speakers::Speakers(ALCdevice* device, const ALCint* attributes) : context(MakeContext(device, attributes)) {}

Speakers::~Speakers() {
    // Waits for a device that is still being opened, so that it is closed too.
    if (opening.valid())
        context = opening.get();
    if (!context)
        return;

    // The voices delete their OpenAL objects, which needs the context to be current still.
    voices.clear();
    ending.clear();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Speakers::Follow(std::span<const Playback> playbacks) {
    if (!IsReady())
        return;

    const auto now = std::chrono::steady_clock::now();
    std::erase_if(ending, [&](const auto& ended) { return now - ended.second.lastWanted > hushTime; });

    std::map<uint64_t, Entry> unwanted = std::exchange(voices, {});
    for (const Playback& playback : playbacks) {
        // Keeps a voice that goes on. For a new take the extracted node is empty and inserting it
        // does nothing, so try_emplace makes the voice.
        voices.insert(unwanted.extract(playback.take));
        Entry& entry = voices.try_emplace(playback.take, playback).first->second;
        entry.voice.Follow(playback);
        entry.lastWanted = now;
    }

    for (auto& [take, entry] : unwanted)
        entry.voice.Hush();
    ending.merge(unwanted);
}

bool Speakers::IsReady() {
    if (opening.valid() && opening.wait_for(0s) == std::future_status::ready) {
        // Taking the result leaves the future invalid, so this branch runs once.
        context = opening.get();
        if (!context)
            LogInfo("There is no sound device; the game runs silent.");
    }
    return context;
}

} // namespace engine
