#pragma once

#include <optional>

namespace engine {

/// The player's two volumes, from 0 to 1, kept in the stored settings. One that was never set is none, and plays as 1.
class Volumes {
public:
    /// For the sounds that are played by name.
    static std::optional<float> Effects();
    static void SetEffects(float volume);

    /// For the playlists.
    static std::optional<float> Music();
    static void SetMusic(float volume);
};

} // namespace engine
