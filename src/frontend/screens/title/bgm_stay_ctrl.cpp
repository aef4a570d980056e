#include "frontend/screens/title/bgm_stay_ctrl.h"

#include "engine/audio/playlist_controller.h"

void BGMStayCtrl::OnFirstFrame() {
    constexpr float delay = 0.1f; // seconds, in which the scene's own start playlist has begun
    InvokeAfter(delay, &BGMStayCtrl::PlayBGM);
}

void BGMStayCtrl::PlayBGM() {
    engine::PlaylistController::KeepPlaying(MusicName);
}
