#pragma once

#include "foundation/audio_time/sound_setting.h"

/// Makes an object's audio sources obey the player's sound or music switch.
class SoundSetting_AudioSource : public engine::Component {
public:
    bool isMusicList = false;
    bool muteInTimeFreeze = true;
    SoundSetting::Sources items;
    /// Also registers the sources of children that come later.
    bool autoDetectSelfChild = false;
    /// Children that need no look.
    std::vector<engine::Ref<engine::Transform>> childTransforms;

    void AddToTargetList(const SoundSetting::Sources& sources) const;
    void AddToTargetList(engine::AudioSource* source) const;
    void DetectSelfChildAudioSource();
    /// For authoring: fills `items` with every source on and below the object.
    void CollectItems();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(SoundSetting_AudioSource, Component, isMusicList, muteInTimeFreeze, items, autoDetectSelfChild,
             childTransforms, DetectSelfChildAudioSource, CollectItems)
};
