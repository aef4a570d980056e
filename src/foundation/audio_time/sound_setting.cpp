/*
 * Switches effects and music on and off, plays sounds and playlists by name, and keeps three
 * shared lists of extra audio sources in step with those switches. The mute state is read from the
 * volumes themselves, so every instance sees the same one. Registering a source also makes sure
 * that one instance lives on across scenes; its OnFrame watches for a time freeze and mutes or
 * unmutes the sources registered for that. Toggles on screen feed SetMixerMuted and SetMusicMuted,
 * and ForceAllFreshState shows the result on the toggles of every live instance.
 */
#include "foundation/audio_time/sound_setting.h"

#include "engine/audio/playlist_controller.h"
#include "engine/audio/volumes.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio_time/clock_texts.h"
#include "foundation/audio_time/time_manager.h"

using namespace engine;

namespace {

/// False for none, and for a source that is listed already.
bool Append(SoundSetting::Sources& list, Ref<AudioSource> source) {
    if (!source || std::ranges::find(list, source) != list.end())
        return false;
    list.push_back(source);
    return true;
}

} // namespace

// Muted means a volume of exactly 0; any other level counts as on.
bool SoundSetting::MixerMuted() {
    return Volumes::Effects() == 0.0f;
}

// Volumes go to 0 or 1 and no earlier level is remembered, so unmuting gives full volume.
void SoundSetting::SetMixerMuted(bool muted) {
    Volumes::SetEffects(muted ? 0 : 1);
    ToggleMute(*additionSoundList, muted);
    // Unmuting effects during a time freeze must leave these sources muted until the freeze ends.
    ToggleMute(*additionSoundMuteInTimeFreezeList, muted || IsTimeFreeze());
}

bool SoundSetting::MusicMuted() {
    return Volumes::Music() == 0.0f;
}

// Music is paused as well as silenced, so it goes on from the same place when unmuted.
void SoundSetting::SetMusicMuted(bool muted) {
    Volumes::SetMusic(muted ? 0 : 1);
    ToggleMute(*additionMusicList, muted);
    if (muted)
        PauseMusic();
    else
        ResumeMusic();
}

bool SoundSetting::IsTimeFreeze() {
    return TimeManager::IsTimeFreeze();
}

void SoundSetting::PlaySound(std::string_view sType, float volume, float pitch, float delay) {
    if (!sType.empty())
        Sounds::Play(sType, {volume, pitch, delay});
}

void SoundSetting::PlaySound(std::string_view sType, const Transform& parent, float volume, float pitch, float delay) {
    if (!sType.empty())
        Sounds::PlayAt(sType, parent, {volume, pitch, delay});
}

void SoundSetting::PlaySoundDelay(std::string_view sType, float delay) {
    PlaySound(sType, 1, 1, delay);
}

AudioSource* SoundSetting::PlaySoundWithReturn(std::string_view sType, float pitch) {
    return sType.empty() ? nullptr : Sounds::Play(sType, {.pitch = pitch});
}

void SoundSetting::StopSound(std::string_view sType) {
    if (!sType.empty())
        Sounds::Stop(sType);
}

void SoundSetting::FadeOutAllOfSound(std::string_view sType, float fadeTime) {
    if (!sType.empty())
        Sounds::FadeOut(sType, fadeTime);
}

void SoundSetting::PlayMusic(std::string_view playlistName, float delayTime, bool ignoreTimeScale) {
    if (playlistName.empty())
        return;
    // The delayed call owns a copy of the name, because the text behind the view may be gone when
    // it runs. Without a delay the playlist starts within this call.
    if (delayTime <= 0)
        StartPlaylist(playlistName);
    else
        CallAfter(nullptr, delayTime, [name = std::string(playlistName)] {
            StartPlaylist(name);
        }).Unscaled(ignoreTimeScale);
}

void SoundSetting::StartPlaylist(std::string_view playlistName) {
    PlaylistController::KeepPlaying(playlistName);
}

void SoundSetting::PauseMusic() {
    PlaylistController::Pause();
}

void SoundSetting::ResumeMusic() {
    PlaylistController::Resume();
}

void SoundSetting::StopMusic() {
    PlaylistController::Stop();
}

// Serves a single source and a list alike, the argument's type choosing the AddToList overload.
// The checker is created first, so that something is there to notice the freeze begin or end.
template <class OneOrMore>
void SoundSetting::RegisterSound(const OneOrMore& sources, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    if (!muteInTimeFreeze)
        return AddToList(*additionSoundList, sources, MixerMuted());

    // A pause that mutes the newcomer must be on record, or its end would go unnoticed and leave it muted.
    FollowTimeFreeze();
    // Such a source starts muted if either reason holds, effects being off or time being frozen.
    AddToList(*additionSoundMuteInTimeFreezeList, sources, MixerMuted() || IsTimeFreeze());
}

void SoundSetting::AdditionSoundAudio(AudioSource* source, bool muteInTimeFreeze) {
    RegisterSound(source, muteInTimeFreeze);
}

void SoundSetting::AdditionSoundAudio(const Sources& sources, bool muteInTimeFreeze) {
    RegisterSound(sources, muteInTimeFreeze);
}

void SoundSetting::AdditionMusicAudio(AudioSource* source) {
    AddToList(*additionMusicList, source, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const Sources& sources) {
    AddToList(*additionMusicList, sources, MusicMuted());
}

// Sources already in the wanted state are skipped, so Resume is not called on one that was not
// muted. Pausing along with the mute lets a sound continue where it was cut off.
void SoundSetting::ToggleMute(const Sources& sources, bool mute) {
    for (const Ref<AudioSource> source : sources) {
        if (!source || source->mute == mute)
            continue;
        source->mute = mute;
        if (mute)
            source->Pause();
        else
            source->Resume();
    }
}

// Sets the mute only on a source that was really added; for null or one listed already nothing
// changes.
void SoundSetting::AddToList(Sources& list, AudioSource* source, bool mute) {
    RemoveNullElement(list);
    if (Append(list, source))
        source->mute = mute;
}

// Unlike the overload for a single source, this applies the mute to the whole batch, including
// sources that were listed before.
void SoundSetting::AddToList(Sources& list, const Sources& sources, bool mute) {
    RemoveNullElement(list);
    for (const Ref<AudioSource> source : sources)
        Append(list, source);
    ToggleMute(sources, mute);
}

void SoundSetting::RemoveNullElement(Sources& list) {
    DropDead(list);
}

// Makes the shared watcher at most once while it lives, and creates no object while the program is
// quitting. Being a SoundSetting itself, it follows the freeze from its own OnFrame, even in a
// scene that has no other.
void SoundSetting::CheckTimeFreezeCheckerManager() {
    if (TimeFreezeChecker || IsQuitting())
        return;
    TimeFreezeChecker = &SceneObject::Create("SoundsTimeFreezeChecker").Add<SoundSetting>();
    TimeFreezeChecker->Object().KeepAcrossScenes();
}

// With effects off it returns before recording the freeze. The record then still differs from the
// real state, so FollowTimeFreeze keeps calling, and the change is applied in the first frame
// after effects are back on.
void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    if (MixerMuted())
        return;
    *preNotMuteTimeFreeze = IsTimeFreeze();
    ToggleMute(*additionSoundMuteInTimeFreezeList, *preNotMuteTimeFreeze);
}

// Acts on a change only, so the list is not walked in every frame of a long freeze.
void SoundSetting::FollowTimeFreeze() {
    if (IsTimeFreeze() != *preNotMuteTimeFreeze)
        CheckTimeScaleAdditionMixerMuted();
}

void SoundSetting::OnFirstFrame() {
    soundSettingList->push_back(this);
    Init();
}

void SoundSetting::Init() {
    // Later calls return here, which keeps the toggle listeners from being added twice.
    if (std::exchange(hasInit, true))
        return;

    CheckTimeFreezeCheckerManager();
    if (addChangeEventListener && sound)
        sound->onChange.Add(this, &SoundSetting::OnSound);
    if (addChangeEventListener && music)
        music->onChange.Add(this, &SoundSetting::OnMusic);
    FreshState();
    FreshStaticList();
}

void SoundSetting::OnFrame() {
    FollowTimeFreeze();
    CheckAudioInstance();
    FreshStaticList();
}

// Does its work only when the active scene's name has changed and the audio object it held is
// gone. Writing each mute state back to itself then applies it again to the volumes, the listed
// sources and the playlist.
void SoundSetting::CheckAudioInstance() {
    if (nowScene == Scenes::ActiveName())
        return;
    nowScene = Scenes::ActiveName();
    if (audioInstance)
        return;

    audioInstance = SceneAudio::Current();
    SetMusicMuted(MusicMuted());
    SetMixerMuted(MixerMuted());
}

// The toggle says "on" where the setter wants "muted", hence the negation.
void SoundSetting::OnSound(bool ison) {
    Trace(fmt::format("OnSound set isOn {} ->", ToText(ison)));
    SetMixerMuted(!ison);
}

void SoundSetting::OnMusic(bool ison) {
    Trace(fmt::format("OnMusic set isOn {} ->", ToText(ison)));
    SetMusicMuted(!ison);
}

// Several instances may show the same setting, so after the flip all their toggles are refreshed,
// not just this one's.
void SoundSetting::OnSoundToggle() {
    SetMixerMuted(!MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    SetMusicMuted(!MusicMuted());
    ForceAllFreshState();
}

void SoundSetting::FreshState() {
    Trace("FreshState");
    ShowOn(sound, "sound", !MixerMuted());
    ShowOn(music, "music", !MusicMuted());
}

// These are copies of the shared lists, renewed each frame; changing them has no effect on which
// sources get muted.
void SoundSetting::FreshStaticList() {
    viewAdditionSoundList = *additionSoundList;
    viewAdditionSoundMuteInTimeFreezeList = *additionSoundMuteInTimeFreezeList;
    viewAdditionMusicList = *additionMusicList;
}

void SoundSetting::ForceAllFreshState() {
    DropDead(*soundSettingList);
    for (const Ref<SoundSetting> setting : *soundSettingList)
        if (setting)
            setting->FreshState();
}

// An instance may lack either toggle, as the watcher made in code does; then nothing is shown or
// logged.
void SoundSetting::ShowOn(Ref<Toggle> toggle, std::string_view kind, bool isOn) const {
    if (!toggle)
        return;
    toggle->SetOn(isOn);
    Trace(fmt::format("{} toggle item ({}) -> set isOn {} ->", kind, toggle->Object().name, ToText(isOn)));
}

// Writes only with debugLog on, but callers build their text beforehand either way.
void SoundSetting::Trace(std::string_view step) const {
    if (debugLog)
        LogError("{} -> {} {}", Object().name, step, RealTimeText());
}
