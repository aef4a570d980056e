#pragma once

#include "engine/audio/audio_source.h"

/// Shows how far an audio source has got, and lets a tester work it.
class SoundSettingAudioInfoViewer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> targetAudio;
    float length = 0;  // seconds; -1 without a clip
    float process = 0; // 0 to 1
    bool nowPlaying = false;
    float nowTime = 0;        // seconds
    float targetSartTime = 0; // seconds

    void Play() { targetAudio->Play(); }
    void PlayBySetStart();
    void SetTime() { targetAudio->Seek(targetSartTime); }
    void Pause() { targetAudio->Pause(); }
    void UnPause() { targetAudio->Resume(); }
    void Stop() { targetAudio->Stop(); }

private:
    void OnFrame() override;

    DESCRIBE(SoundSettingAudioInfoViewer, Component, targetAudio, length, process, nowPlaying, nowTime, targetSartTime,
             Play, PlayBySetStart, SetTime, Pause, UnPause, Stop)
};
