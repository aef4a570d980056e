/*
 * Plays one clip at a time on a source of its own and moves on when that source is gone. What
 * plays is kept in one record for the run, not in the component, so the controller of the next
 * scene carries on with it. Every new clip passes through PlayEntry, which lets the old source
 * fade out before it makes the next. The check in OnFrame acts only while the state is Playing, so
 * neither a pause nor a stop leads to the next clip.
 */
#include "engine/audio/playlist_controller.h"

#include "engine/audio/sound_bank.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float fadeTime = 0.4f; // seconds

struct Music {
    std::string name;
    const Playlist* playlist = nullptr;
    size_t index = 0;
    PlaylistController::State state = PlaylistController::State::Stopped;
    Ref<AudioSource> source; // gone once its clip has ended
};

PerRun<Music> music;

void PlayEntry(size_t index) {
    if (IsQuitting())
        return;
    // Must be read before Stop, which empties the reference.
    const bool interrupts = music->source && music->source->IsPlaying();
    PlaylistController::Stop();

    auto& source = SceneObject::Create("Music").Add<AudioSource>();
    source.Object().KeepAcrossScenes();
    source.clip = music->playlist->clips[index];
    source.volume = music->playlist->volume;
    source.channel = AudioSource::Channel::Music;
    source.priority = 0;
    // OnFrame takes the vanished source for the end of the clip; one that stayed would hold the
    // playlist at this entry.
    source.destroyWhenDone = true;
    source.Play();
    source.FadeIn(interrupts ? fadeTime : 0);

    music->source = &source;
    music->index = index;
    music->state = PlaylistController::State::Playing;
}

} // namespace

void PlaylistController::Start(std::string_view playlist) {
    if (const Playlist* found = SoundBank::FindPlaylist(playlist)) {
        music->name = playlist;
        music->playlist = found;
        PlayEntry(0);
    }
}

void PlaylistController::KeepPlaying(std::string_view playlist) {
    // Paused music does not count as playing, so even the same playlist then starts over from its
    // first clip.
    if (!IsPlaying() || music->name != playlist)
        Start(playlist);
}

void PlaylistController::PlayClip(std::string_view clip) {
    for (size_t index = 0; music->playlist && index < music->playlist->clips.size(); ++index)
        if (music->playlist->clips[index]->path == clip)
            return PlayEntry(index);
    LogError("The playlist \"{}\" has no clip \"{}\"", music->name, clip);
}

void PlaylistController::Pause() {
    if (music->state != State::Playing)
        return;
    music->state = State::Paused;
    if (music->source)
        music->source->Pause();
}

void PlaylistController::Resume() {
    if (music->state != State::Paused)
        return;
    music->state = State::Playing;
    if (music->source)
        music->source->Resume();
}

void PlaylistController::Stop() {
    music->state = State::Stopped;
    // The reference is given up at once, while the old source fades out on its own beside whatever
    // starts next.
    if (const Ref<AudioSource> source = std::exchange(music->source, nullptr))
        source->FadeOut(fadeTime);
}

PlaylistController::State PlaylistController::CurrentState() {
    return music->state;
}

std::string PlaylistController::CurrentPlaylist() {
    return music->name;
}

std::string PlaylistController::CurrentClip() {
    return music->state == State::Stopped ? "" : music->playlist->clips[music->index]->path;
}

void PlaylistController::OnCreate() {
    current = this;
}

void PlaylistController::OnFirstFrame() {
    if (!startPlaylist.empty())
        KeepPlaying(startPlaylist);
}

void PlaylistController::OnFrame() {
    // After the last of three clips, (2 + 1) % 3 leads back to 0. The divisor is not zero, because
    // ReadClips refuses an empty list.
    if (IsPlaying() && !music->source)
        PlayEntry((music->index + 1) % music->playlist->clips.size());
}

} // namespace engine
