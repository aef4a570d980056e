#pragma once

#include "engine/audio/sounds.h"
#include "engine/scene/scene.h"

namespace engine {
class Toggle;
}

/// The player's two switches, sound effects and music. It shows them on toggles, applies them to the audio sources
/// that register, and silences some of those while the game is paused.
class SoundSetting : public engine::Component {
public:
    using Sources = std::vector<engine::Ref<engine::AudioSource>>;

    bool debugLog = false;
    bool addChangeEventListener = true;
    /// On means not muted. Both are optional.
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    /// When it is gone, the scene has changed.
    engine::Ref<engine::SceneAudio> audioInstance;
    /// The static lists, for inspection.
    Sources viewAdditionSoundList;
    Sources viewAdditionSoundMuteInTimeFreezeList;
    Sources viewAdditionMusicList;
    bool hasInit = false;
    std::string nowScene;

    static inline engine::PerRun<std::vector<engine::Ref<SoundSetting>>> soundSettingList;
    static inline engine::PerRun<Sources> additionSoundList;
    static inline engine::PerRun<Sources> additionSoundMuteInTimeFreezeList;
    static inline engine::PerRun<Sources> additionMusicList;
    /// The frozen state last applied to the freeze list.
    static inline engine::PerRun<bool> preNotMuteTimeFreeze;
    /// Keeps watch in the scenes that have no SoundSetting of their own.
    static inline engine::StaticRef<SoundSetting> TimeFreezeChecker;

    static bool MixerMuted();
    static void SetMixerMuted(bool muted);
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);
    static bool IsTimeFreeze();

    // Named sounds and playlists. An empty name does nothing.

    static void PlaySound(std::string_view sType, float volume = 1, float pitch = 1, float delay = 0);
    static void PlaySound(std::string_view sType, const engine::Transform& parent, float volume = 1, float pitch = 1,
                          float delay = 0);
    static void PlaySoundDelay(std::string_view sType, float delay);
    static engine::AudioSource* PlaySoundWithReturn(std::string_view sType, float pitch);
    static void StopSound(std::string_view sType);
    static void FadeOutAllOfSound(std::string_view sType, float fadeTime);
    static void PlayMusic(std::string_view playlistName, float delayTime = 0, bool ignoreTimeScale = false);
    /// Does not restart the playlist that is playing.
    static void StartPlaylist(std::string_view playlistName);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    // Plain sources. Registering one only sets its mute flag; registering a list also pauses or resumes.

    static void AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const Sources& sources, bool muteInTimeFreeze);
    static void AdditionMusicAudio(engine::AudioSource* source);
    static void AdditionMusicAudio(const Sources& sources);
    static void ToggleMute(const Sources& sources, bool mute);
    static void AddToList(Sources& list, engine::AudioSource* source, bool mute);
    static void AddToList(Sources& list, const Sources& sources, bool mute);
    static void RemoveNullElement(Sources& list);
    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();

    void Init();
    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSoundToggle();
    void OnMusicToggle();
    void FreshState();
    void FreshStaticList();
    void ForceAllFreshState();
    /// Applies the stored switches again after a change of scene.
    void CheckAudioInstance();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowOn(engine::Ref<engine::Toggle> toggle, std::string_view kind, bool isOn) const;
    void Trace(std::string_view step) const;

    static void FollowTimeFreeze();
    template <class OneOrMore>
    static void RegisterSound(const OneOrMore& sources, bool muteInTimeFreeze);

    DESCRIBE(SoundSetting, Component, debugLog, addChangeEventListener, music, sound, audioInstance,
             viewAdditionSoundList, viewAdditionSoundMuteInTimeFreezeList, viewAdditionMusicList, hasInit, nowScene,
             soundSettingList, additionSoundList, additionSoundMuteInTimeFreezeList, additionMusicList,
             preNotMuteTimeFreeze, TimeFreezeChecker, MixerMuted, MusicMuted, IsTimeFreeze, Init, OnSound, OnMusic,
             OnSoundToggle, OnMusicToggle, FreshState, FreshStaticList, ForceAllFreshState)
};
