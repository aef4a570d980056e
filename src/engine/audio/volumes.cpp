/*
 * Passes both volumes straight to and from the stored settings, each under its own key, and keeps
 * no copy.
 */
#include "engine/audio/volumes.h"

#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

constexpr std::string_view effectsKey = "MA_sfxVolume";
constexpr std::string_view musicKey = "MA_musicVolume";

std::optional<float> StoredVolume(std::string_view key) {
    // The key is checked first, since the fallback of 1 would look the same as a volume that was
    // set to 1.
    return StoredSettings::Has(key) ? std::optional(StoredSettings::Float(key, 1)) : std::nullopt;
}

} // namespace

std::optional<float> Volumes::Effects() {
    return StoredVolume(effectsKey);
}

void Volumes::SetEffects(float volume) {
    StoredSettings::SetFloat(effectsKey, volume);
}

std::optional<float> Volumes::Music() {
    return StoredVolume(musicKey);
}

void Volumes::SetMusic(float volume) {
    StoredSettings::SetFloat(musicKey, volume);
}

} // namespace engine
