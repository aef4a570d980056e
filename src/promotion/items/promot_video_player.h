#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/video/video_player.h"
#include "foundation/ui/animations/looping_tweens.h"
#include "promotion/items/promot_video_player_states.h"

namespace PromotSystem {

/// Plays a promotion video in a loop on a picture, black until its first frame, with sound that can be muted. A
/// local file plays from a copy in the game's own cache folder. Its state groups show whether a video is set.
class PromotVideoPlayer : public engine::Component {
public:
    /// Restarted for every new video.
    engine::Ref<ColorAnimation> loadFaceAnimation;
    engine::Ref<engine::UiImage> videoRawImage;
    /// Found or added when it is made.
    engine::Ref<engine::VideoPlayer> videoCtrl;
    std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;

    bool mute() const { return _mute; }
    void mute(bool value);
    bool isPlaying() const { return videoCtrl && videoCtrl->IsPlaying(); }

    /// Plays the video of that file or address; an empty path stops it.
    void SetVideoFilePath(std::string_view path);
    void PlayVideo();
    void FreshMuteState();

    static void SetMute(engine::VideoPlayer* player, bool flag);
    static bool GetMute(const engine::VideoPlayer* player);
    /// The path to play: a local file is copied once into the game's own cache folder and played from there.
    static std::string CheckCopyVideoFile(const std::string& path);
    /// Where the copy of a file goes: the game's cache folder, "cachePromot/" and the file's own name.
    static std::string GetInnerCacheFilePath(const std::string& path);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void CheckAndInitVideoCtrl();
    void FreshState();
    void SetTexture(const engine::Asset<engine::Texture>& picture);
    void SetTargetState(bool available);
    /// Whether the player's sound goes where mute can reach it; an error line when not.
    static bool HasMutableSound(const engine::VideoPlayer* player);

    bool _mute = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    engine::Asset<engine::Texture> empty_VideoTexture;

    DESCRIBE(PromotVideoPlayer, Component, _mute, preVideoFilePath, videoFilePath, loadFaceAnimation, videoRawImage,
             videoCtrl, playerState, isPlaying, SetVideoFilePath, PlayVideo, FreshMuteState)
};

} // namespace PromotSystem
