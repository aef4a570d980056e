#pragma once

#include "engine/audio/audio_source.h"

namespace engine {

/// Plays the playlists of data/sounds.yaml at the player's music volume. Each scene has one, on the object
/// "PlaylistController", but the music belongs to the run: it plays on through a change of scene.
class PlaylistController : public Component {
public:
    enum class State { Stopped, Playing, Paused };
    BOOST_DESCRIBE_NESTED_ENUM(State, Stopped, Playing, Paused)

    /// Started with the scene, unless it is playing already. Empty leaves the music as it is.
    std::string startPlaylist;

    /// The scene's controller, or none.
    static PlaylistController* Current() { return current.Get(); }

    /// From its first clip, fading over from what played before. An unknown name is logged and changes nothing.
    static void Start(std::string_view playlist);
    /// Starts it unless it is playing already.
    static void KeepPlaying(std::string_view playlist);
    /// Goes to the clip of that name in the current playlist.
    static void PlayClip(std::string_view clip);
    static void Pause();
    static void Resume();
    /// The playlist stays the current one.
    static void Stop();

    static State CurrentState();
    static bool IsPlaying() { return CurrentState() == State::Playing; }
    /// Empty before the first.
    static std::string CurrentPlaylist();
    /// Empty while stopped.
    static std::string CurrentClip();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    static inline StaticRef<PlaylistController> current;

    DESCRIBE(PlaylistController, Component, startPlaylist, Start, PlayClip, Pause, Resume, Stop, CurrentState,
             CurrentPlaylist, CurrentClip)
};

} // namespace engine
