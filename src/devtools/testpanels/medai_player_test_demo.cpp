/*
 * Scans a folder for video files, puts their names on a row of buttons and plays the one that is
 * clicked. A scan fills videoFiles, the button texts follow that list by position, and a click
 * uses the same position to build a path for videoPlayer. Play, pause, stop, loop, speed and mute
 * act on scrMedia, which is also read on every frame for the state text. The two text fields only
 * write back into videoFolder and currentVideoName, so an edit takes effect at the next scan or
 * load.
 */
#include "devtools/testpanels/medai_player_test_demo.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "engine/video/video_player.h"
#include "platform/os/os_services.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/items/promot_video_player.h"
#include "services/links/exit_game.h"
#include "services/log_words.h"

#include <filesystem>

using namespace engine;
using PromotSystem::PromotVideoPlayer;
namespace fs = std::filesystem;

namespace {

// Null both for an empty slot in the row and for a button without a label, so callers need one
// test for the two cases.
Label* TextOf(const Ref<Button>& button) {
    return button ? button->Object().FindBelow<Label>(Among::All) : nullptr;
}

// Takes what follows the last dot, in lower case and without the dot: "Clip.MP4" gives "mp4",
// which can match an entry of videoFormats. A path without a dot gives an empty string.
std::string Extension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? "" : ToLower(path.substr(dot + 1));
}

} // namespace

void MedaiPlayerTestDemo::OnFirstFrame() {
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (!buttons[index])
            continue;
        // The callback keeps the button, not its index; OnPlayVideoButtonClick looks the position
        // up at click time, so it follows the row as it is then.
        buttons[index]->onClick.Add(this, [this, button = buttons[index]] { OnPlayVideoButtonClick(button); });
        if (Label* label = TextOf(buttons[index]))
            label->SetText(std::to_string(index));
    }
    // The scan replaces the numbers just written with file names or "Null", and the preset
    // videoFolder with the cache folder. It runs before the folder field is filled below, which
    // therefore shows the scanned folder.
    ChangeToCacheDir();
    if (scrMedia)
        scrMedia->onLoopPoint.Add(this, [this] { OnEnd(scrMedia.Get()); });
    if (folderInputField) {
        folderInputField->SetText(videoFolder);
        folderInputField->onEndEdit.Add(this, &MedaiPlayerTestDemo::FoldEndEditor);
    }
    if (videoFileInputField) {
        videoFileInputField->SetText(currentVideoName);
        videoFileInputField->onEndEdit.Add(this, &MedaiPlayerTestDemo::FileEndEditor);
    }
    if (videoSoundMute && scrMedia) {
        // The toggle takes over the player's present mute state before the listener is added, so
        // this first value cannot run ChangeMuteState.
        videoSoundMute->SetOnSilently(PromotVideoPlayer::GetMute(scrMedia.Get()));
        videoSoundMute->onChange.Add(this, &MedaiPlayerTestDemo::ChangeMuteState);
    }
}

void MedaiPlayerTestDemo::OnFrame() {
    FreshStateInfo();
    FreshAudioSourceState();
    if (Input::WasReleased(Input::backKey))
        ExitGame::QuitGame();
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() {
    ScanVideoFile(platform::Os().StreamingAssetsFolder().string(), true);
}

void MedaiPlayerTestDemo::ChangeToCacheDir() {
    ScanVideoFile(PromotSystem::PromotCache::CachesDir(), false);
}

// The flag and the folder are stored first because the scan without arguments reads both. The
// field is written last, since the scan may cut a trailing "/" from videoFolder.
void MedaiPlayerTestDemo::ScanVideoFile(std::string folder, bool isStreemFolder) {
    LogInfo("ScanVideoFile. isStreemFolder {0}, Path:({1})", ToText(isStreemFolder), folder);
    isStreamAssetFileFolder = isStreemFolder;
    videoFolder = std::move(folder);
    ScanVideoFile();
    if (folderInputField)
        folderInputField->SetText(videoFolder);
}

void MedaiPlayerTestDemo::ScanVideoFile() {
    // A filled streamAssetVideoFiles stands in for the directory: nothing is read from disk and
    // videoFormats is not applied again. While it is empty, the streaming folder is listed like
    // any other.
    if (isStreamAssetFileFolder && !streamAssetVideoFiles.empty()) {
        LogInfo("ScanVideoFile. use streamAssetVideoFiles , count:({0})", streamAssetVideoFiles.size());
        videoFiles = streamAssetVideoFiles;
    } else {
        ScanVideoFiles(videoFiles, videoFolder, videoFormats);
    }
    FreshButtonText();
}

void MedaiPlayerTestDemo::ScanStreamAssetVideoFiles() {
    // A local copy, because ScanVideoFiles may shorten the string it is given; videoFolder and the
    // shown list stay as they are until the next ScanVideoFile.
    std::string folder = platform::Os().StreamingAssetsFolder().string();
    ScanVideoFiles(streamAssetVideoFiles, folder, videoFormats);
}

void MedaiPlayerTestDemo::ScanVideoFiles(std::vector<std::string>& files, std::string& folder,
                                         const std::vector<std::string>& formats) {
    // The cut below drops the folder and exactly one separator, so the folder must not end in "/"
    // itself.
    if (folder.ends_with('/'))
        folder.pop_back();
    files.clear();

    // A path that is there but cannot be listed, such as a file or a folder without read access, says why.
    std::error_code error;
    // This form of exists reports trouble through the error code and gives false, while the
    // iterator below throws; hence the try block.
    if (fs::exists(folder, error)) {
        try {
            // Lists the direct entries only, not those of inner folders, and in no specified
            // order, so the order of the buttons is not alphabetical by rule.
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                // Only files are videos, whatever a folder inside is called.
                if (!entry.is_regular_file(error))
                    continue;
                const std::string path = entry.path().string();
                // With the folder "/data/v", 7 characters long, "/data/v/a.mp4" is cut at 8 and
                // leaves "a.mp4". The min keeps substr from throwing should a path be shorter than
                // the cut.
                if (std::ranges::find(formats, Extension(path)) != formats.end())
                    files.push_back(path.substr(std::min(path.size(), folder.size() + 1)));
            }
        } catch (const fs::filesystem_error& problem) {
            // A failure halfway drops the names found so far, so the result is a full listing or
            // none.
            files.clear();
            LogError("ScanVideoFile: cannot list {} -> {}", folder, problem.what());
        }
    }
    LogError("ScanVideoFile: {} in Folder{}->{}", files.size(), folder, RealTimeText());
}

// Files beyond the last button are not shown. Buttons beyond the last file read "Null", and a
// click on one is turned away by the range check in OnPlayVideoButtonClick.
void MedaiPlayerTestDemo::FreshButtonText() {
    for (size_t index = 0; index < buttons.size(); ++index)
        if (Label* label = TextOf(buttons[index]))
            label->SetText(index < videoFiles.size() ? videoFiles[index] : "Null");
}

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(Ref<Button> button) {
    const auto found = std::ranges::find(buttons, button);
    // A button outside the row gives -1. With 3 files, the fifth button gives 4, and both values
    // fail the check below before videoFiles is indexed.
    const int index = found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
    const int count = static_cast<int>(videoFiles.size());
    if (index < 0 || index >= count) {
        LogInfo("OnPlayVideoButtonClick. error button Index:({0}/{1}): ", index, count);
        return;
    }
    const std::string& name = videoFiles[index];
    LogInfo("OnPlayVideoButtonClick. Index:({0}/{1}): ({2}): TempError:({3})", index, count, name,
            videoFolder + "/" + name);
    LoadVideo((fs::path(videoFolder) / name).string());
}

// After this, currentVideoName and its field hold the path as given, which for a button click is
// folder and name together.
void MedaiPlayerTestDemo::LoadVideo(std::string_view path) {
    currentVideoName = path;
    if (videoFileInputField)
        videoFileInputField->SetText(currentVideoName);
    LoadVideo();
}

// Loads whatever currentVideoName holds, from a click or typed into the field. The test for the
// cache folder only adds a log line.
void MedaiPlayerTestDemo::LoadVideo() {
    LogInfo("LoadVideo:{} -> {}", currentVideoName, RealTimeText());
    if (!isStreamAssetFileFolder && currentVideoName.starts_with(platform::Os().CacheFolder().string()))
        LogInfo("is temporaryCachePath :{}", ToText(isStreamAssetFileFolder));
    if (videoPlayer)
        videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::UnLoad() {
    Stop();
}

void MedaiPlayerTestDemo::Play() {
    if (!scrMedia)
        return;
    if (scrMedia->IsPaused() && !scrMedia->IsPlaying())
        scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (scrMedia)
        scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    if (scrMedia)
        scrMedia->Stop();
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    if (scrMedia)
        scrMedia->loop = !scrMedia->loop;
}

void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty())
        return;
    // The exact comparison of floats works because currentSpeed is normally a copy of a list entry
    // or the 1 of NormalSpeed.
    const auto found = std::ranges::find(speedList, currentSpeed);
    const int count = static_cast<int>(speedList.size());
    const int index = found == speedList.end() ? -1 : static_cast<int>(found - speedList.begin());
    // With 0.5, 1, 2, 4 a speed of 1 has index 1, and (1 + 4 + 1) % 4 = 2 picks 2; from 4, (3 + 4
    // + 1) % 4 = 0 wraps to 0.5. A speed not in the list has index -1 and also lands on 0.
    SetSpeed(speedList[(index + count + 1) % count]);
}

void MedaiPlayerTestDemo::NormalSpeed() {
    SetSpeed(1);
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    // Kept even without a player, so NextSpeed still steps on from it.
    currentSpeed = speed;
    if (scrMedia)
        scrMedia->speed = speed;
}

void MedaiPlayerTestDemo::ChangeMuteState(bool mute) {
    LogError("ChangeMuteState{} -> {}", ToText(mute), RealTimeText());
    PromotVideoPlayer::SetMute(scrMedia.Get(), mute);
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
    if (infoText)
        infoText->SetText(" -> mute :" + ToText(PromotVideoPlayer::GetMute(scrMedia.Get())));
}

void MedaiPlayerTestDemo::FoldEndEditor(std::string text) {
    videoFolder = std::move(text);
}

void MedaiPlayerTestDemo::FileEndEditor(std::string text) {
    currentVideoName = std::move(text);
}

void MedaiPlayerTestDemo::OnEnd(VideoPlayer* player) {
    LogError("Play End: ({0}) -> {1}", player ? player->address : "", RealTimeText());
}

// Empty without a player, which makes FreshStateInfo clear its label. The speed shown is the
// panel's currentSpeed, the other values come from the player.
std::string MedaiPlayerTestDemo::StateInfo() const {
    if (!scrMedia)
        return "";
    const VideoPlayer& player = *scrMedia;
    const Pixels size = player.PictureSize();
    const Asset<Texture>& picture = player.Picture();
    const std::string texture =
        picture ? fmt::format("{}.{}", picture->Size().x, picture->Size().y) : std::string(" null");
    return fmt::format(" ->loop {} ->Szie :({} , {}) -> texture size {} ->Speed :{} ->Duration :({} / {}) \n->State "
                       ":-> isPlaying {}-> isPaused {}-> isPrepared {}",
                       ToText(player.loop), size.x, size.y, texture, ToText(currentSpeed), player.FrameNumber(),
                       player.FrameCount(), ToText(player.IsPlaying()), ToText(player.IsPaused()),
                       ToText(player.IsReady()));
}

void MedaiPlayerTestDemo::FreshStateInfo() {
    if (stateInfoText)
        stateInfoText->SetText(StateInfo());
}
