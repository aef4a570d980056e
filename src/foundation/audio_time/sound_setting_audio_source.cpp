/*
 * Hands the audio sources in `items` to SoundSetting on the first frame, and with
 * autoDetectSelfChild also looks among the object's children on each frame. Both overloads of
 * AddToTargetList route by isMusicList, and muteInTimeFreeze counts only for sound effects.
 */
#include "foundation/audio_time/sound_setting_audio_source.h"

using namespace engine;

void SoundSetting_AudioSource::AddToTargetList(const SoundSetting::Sources& sources) const {
    if (isMusicList)
        SoundSetting::AdditionMusicAudio(sources);
    else
        SoundSetting::AdditionSoundAudio(sources, muteInTimeFreeze);
}

void SoundSetting_AudioSource::AddToTargetList(AudioSource* source) const {
    if (isMusicList)
        SoundSetting::AdditionMusicAudio(source);
    else
        SoundSetting::AdditionSoundAudio(source, muteInTimeFreeze);
}

void SoundSetting_AudioSource::DetectSelfChildAudioSource() {
    if (Object().ChildCount() == std::ssize(childTransforms))
        return;
    for (const SceneObject* child : Object().Children()) {
        // Children are matched by their Transform, which is what childTransforms holds, and not by
        // their audio source.
        const bool isKnown = std::ranges::find(childTransforms, Ref(&child->Pose())) != childTransforms.end();
        if (AudioSource* source = child->Get<AudioSource>(); source && !isKnown)
            AddToTargetList(source);
    }
}

void SoundSetting_AudioSource::CollectItems() {
    const std::vector<AudioSource*> sources = Object().FindAllBelow<AudioSource>(Among::All);
    // Replaces the whole list, so entries added by hand are lost.
    items.assign(sources.begin(), sources.end());
}

void SoundSetting_AudioSource::OnFirstFrame() {
    AddToTargetList(items);
}

void SoundSetting_AudioSource::OnFrame() {
    if (autoDetectSelfChild)
        DetectSelfChildAudioSource();
}
