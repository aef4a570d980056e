/*
 * Keeps the enabled listeners in order of enabling, so that disabling the last brings back the one
 * before.
 */
#include "engine/audio/audio_listener.h"

namespace engine {

AudioListener* AudioListener::Current() {
    return listening->empty() ? nullptr : listening->back().Get();
}

void AudioListener::OnEnable() {
    listening->push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*listening, Ref(this));
}

} // namespace engine
