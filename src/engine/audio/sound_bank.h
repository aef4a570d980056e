#pragma once

#include "engine/audio/audio_clip.h"

#include <map>

namespace engine {

/// A sound that the game asks for by name.
struct SoundGroup {
    std::vector<Asset<AudioClip>> clips; // its variations, of which one is drawn
    float volume = 1;
    float pitchSpread = 0; // the most by which a play is off pitch, as a share
    bool loop = false;
    int voices = 3; // one more play ends the oldest
};

/// Music whose clips play in order, round and round.
struct Playlist {
    std::vector<Asset<AudioClip>> clips;
    float volume = 1;
};

/// The named sounds and playlists of data/sounds.yaml.
struct SoundBank : Resource {
    static constexpr ResourceKind kind{"data", ".yaml"};
    static Asset<SoundBank> Read(const std::filesystem::path& file);

    /// None, with an error logged, for an unknown name.
    static const SoundGroup* FindGroup(std::string_view name);
    static const Playlist* FindPlaylist(std::string_view name);

    std::map<std::string, SoundGroup, std::less<>> groups;
    std::map<std::string, Playlist, std::less<>> playlists;
};

} // namespace engine
