/*
 * Turns a path into a looping picture with sound. SetVideoFilePath has CheckCopyVideoFile choose
 * between the path itself and a copy in the cache folder, stores the result in videoFilePath and
 * hands over to PlayVideo, which starts or stops the player. FreshState then runs on each frame
 * and picks the player's picture or the black one. preVideoFilePath remembers what was last
 * started, so that a repeated call does not restart a running video. Muting works on the audio
 * sources behind the player's tracks, so the player has to be set up before the flag can reach
 * them.
 */
#include "promotion/items/promot_video_player.h"

#include "engine/audio/audio_source.h"
#include "platform/os/os_services.h"
#include "platform/os/whole_files.h"
#include "promotion/protocol/promot_debug.h"

#include <system_error>

namespace PromotSystem {
namespace fs = std::filesystem;
namespace {

using engine::VideoPlayer;

// Has to stay a relative path: joined to the cache folder with the path operator, an absolute one
// would replace that folder.
constexpr std::string_view copyFolder = "cachePromot/";
constexpr std::string_view fileHead = "file:///";

// The overload with an error code gives false for a path that is missing or cannot be read, where
// the other one could throw.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// An empty folder is ruled out first, because every text starts with the empty one.
bool BeginsWithFolder(std::string_view path, const fs::path& folder) {
    return !folder.empty() && path.starts_with(folder.string());
}

/// Copies into place through a temporary file beside the copy, so that a copy that exists is always whole.
void CopyWhole(const fs::path& from, const fs::path& to) {
    // The ending is added to the full name, so the temporary file lies in the same folder as the
    // copy and the rename need not cross file systems.
    fs::path partial = to;
    partial += platform::partEnding;
    try {
        fs::create_directories(to.parent_path());
        // Overwrites, since an interrupted run may have left a partial file behind.
        fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
        // Comes last: only a finished copy gets the name that CheckCopyVideoFile looks for.
        fs::rename(partial, to);
    } catch (...) {
        // A failure of the clean-up is dropped, so that the caller gets the exception that stopped
        // the copy.
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

} // namespace

// The player comes first, because SetMute logs an error and does nothing without one. The stored
// _mute then reaches the tracks set up here.
void PromotVideoPlayer::OnCreate() {
    CheckAndInitVideoCtrl();
    SetMute(videoCtrl.Get(), _mute);
}

void PromotVideoPlayer::OnEnable() {
    if (videoCtrl)
        videoCtrl->playAtOnce = true;
    FreshState();
}

void PromotVideoPlayer::OnFrame() {
    FreshState();
}

// A player already referenced wins over one found below, and a new one is added only when both are
// missing. The settings that follow are written over whatever the chosen player had.
void PromotVideoPlayer::CheckAndInitVideoCtrl() {
    if (!videoCtrl)
        videoCtrl = Object().FindBelow<VideoPlayer>(engine::Among::All);
    if (!videoCtrl)
        videoCtrl = &Object().Add<VideoPlayer>();
    VideoPlayer& player = *videoCtrl;
    player.address = videoFilePath;
    player.playAtOnce = false;
    player.waitForFirstFrame = true;
    player.loop = true;
    player.soundOutput = VideoPlayer::SoundOutput::AudioSource;
    // Only a player without sound tracks is given a source here. The controlled count has to be 1
    // as well, since SetMute and GetMute look at no tracks beyond it.
    if (player.SoundTrackCount() == 0) {
        engine::AudioSource& source = Object().GetOrAdd<engine::AudioSource>();
        source.playAtOnce = false;
        player.SetTrackTarget(0, &source);
        player.controlledTrackCount = 1;
    }
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture)
        empty_VideoTexture = engine::Texture::Black();
    // The order matters: isPlaying is false without a player, so Picture is asked only when there
    // is one. A player that runs but has no picture yet still counts as not live.
    const bool live = !videoFilePath.empty() && isPlaying() && videoCtrl->Picture();
    SetTexture(live ? videoCtrl->Picture() : empty_VideoTexture);
    // Follows the path alone, so the groups show a video as available even while it is loading.
    SetTargetState(!videoFilePath.empty());
}

// Runs on each frame through FreshState, so it writes only when the picture really changes.
void PromotVideoPlayer::SetTexture(const engine::Asset<engine::Texture>& picture) {
    if (videoRawImage && videoRawImage->sprite != picture)
        videoRawImage->sprite = picture;
}

void PromotVideoPlayer::SetTargetState(bool available) {
    for (const engine::Ref<PromotVideoPlayerStates>& state : playerState)
        if (state)
            state->SetTargetState(available);
}

void PromotVideoPlayer::SetVideoFilePath(std::string_view path) {
    // A card may hand over its video before this slot has ever been shown.
    if (!videoCtrl)
        CheckAndInitVideoCtrl();
    // Gives back an empty path, the copy's path or the path unchanged. A first copy is made during
    // this call, so the video starts only after the file has been written.
    videoFilePath = CheckCopyVideoFile(std::string(path));
    const platform::OsServices& os = platform::Os();
    if (!videoFilePath.empty() && !BeginsWithFolder(videoFilePath, os.CacheFolder()) &&
        !BeginsWithFolder(videoFilePath, os.StreamingAssetsFolder()))
        videoFilePath = std::string(fileHead) + videoFilePath;
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    FreshState();
    // An empty path means no video: the player is stopped, and the emptied preVideoFilePath makes
    // the next path count as new.
    if (videoFilePath.empty()) {
        preVideoFilePath = videoFilePath;
        if (videoCtrl)
            videoCtrl->Stop();
        SetTexture(empty_VideoTexture);
        return;
    }
    // Both conditions are needed: the same path is started again when its video is no longer
    // playing.
    if (videoFilePath == preVideoFilePath && isPlaying())
        return;

    if (loadFaceAnimation)
        loadFaceAnimation->StartTween();
    // Covers the last picture of the old video; FreshState swaps in the new one once the player
    // has it.
    SetTexture(empty_VideoTexture);
    if (videoCtrl) {
        videoCtrl->address = videoFilePath;
        videoCtrl->Play();
    }
    preVideoFilePath = videoFilePath;
}

// With the cache folder /data/cache, /movies/a/clip.mp4 becomes /data/cache/cachePromot/clip.mp4.
// With an empty path or no cache folder the path comes back unchanged, which CheckCopyVideoFile
// takes as nothing to copy.
std::string PromotVideoPlayer::GetInnerCacheFilePath(const std::string& path) {
    const fs::path folder = platform::Os().CacheFolder();
    if (path.empty() || folder.empty())
        return path;
    return (folder / copyFolder / fs::path(path).filename()).string();
}

std::string PromotVideoPlayer::CheckCopyVideoFile(const std::string& path) {
    if (path.empty())
        return path;
    const std::string copy = GetInnerCacheFilePath(path);
    // What is not an existing file cannot be copied and goes back as it came.
    if (!IsFile(path))
        return path;
    // A path that already names the copy is left alone, and a copy that exists is used again
    // without a new one being made.
    if (path != copy && !IsFile(copy)) {
        try {
            CopyWhole(path, copy);
        } catch (const std::exception& failure) {
            PromotDebug::LogError("PromotCache --> Copy File from " + path + " To InnerCache :" + copy + " Error. -> " +
                                  failure.what());
            // The file itself still plays.
            return path;
        }
    }
    return copy;
}

// The flag is stored before it is applied, so OnCreate or FreshMuteState can apply it to a player
// set up later.
void PromotVideoPlayer::mute(bool value) {
    _mute = value;
    SetMute(videoCtrl.Get(), value);
}

void PromotVideoPlayer::FreshMuteState() {
    SetMute(videoCtrl.Get(), _mute);
}

bool PromotVideoPlayer::HasMutableSound(const VideoPlayer* player) {
    if (!player) {
        PromotDebug::LogError(" -> Null videoCtrl gameobject ");
        return false;
    }
    // A player with no sound output passes as well; its tracks are then simply walked without an
    // error line.
    if (player->soundOutput != VideoPlayer::SoundOutput::None &&
        player->soundOutput != VideoPlayer::SoundOutput::AudioSource) {
        PromotDebug::LogError(player->Object().name + " -> Error videoCtrl.audioOutputMode of " +
                                  engine::ToText(player->soundOutput),
                              player->Object());
        return false;
    }
    return true;
}

void PromotVideoPlayer::SetMute(VideoPlayer* player, bool flag) {
    if (!HasMutableSound(player))
        return;
    for (uint16_t track = 0; track < player->controlledTrackCount; ++track)
        if (engine::AudioSource* target = player->TrackTarget(track))
            target->mute = flag;
}

// The first track that has a source answers for them all, which fits SetMute, as that gives each
// source the same flag. Without any source the answer is false.
bool PromotVideoPlayer::GetMute(const VideoPlayer* player) {
    if (!HasMutableSound(player))
        return false;
    for (uint16_t track = 0; track < player->controlledTrackCount; ++track)
        if (const engine::AudioSource* target = player->TrackTarget(track))
            return target->mute;
    return false;
}

} // namespace PromotSystem
