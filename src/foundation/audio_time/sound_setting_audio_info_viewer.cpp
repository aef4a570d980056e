/*
 * Copies an audio source's playback state into plain fields each frame, keeping the last values
 * once the source is gone.
 */
#include "foundation/audio_time/sound_setting_audio_info_viewer.h"

void SoundSettingAudioInfoViewer::PlayBySetStart() {
    SetTime();
    Play();
}

void SoundSettingAudioInfoViewer::OnFrame() {
    if (!targetAudio)
        return;
    nowPlaying = targetAudio->IsPlaying();
    nowTime = targetAudio->Time();
    length = targetAudio->clip ? targetAudio->clip->length : -1;
    process = length > 0 ? nowTime / length : 0;
}
