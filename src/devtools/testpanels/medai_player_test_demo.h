#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Button;
class InputField;
class Label;
class Toggle;
class VideoPlayer;
} // namespace engine

namespace PromotSystem {
class PromotVideoPlayer;
} // namespace PromotSystem

/// The video test panel: lists the videos of a folder on a row of buttons, plays the chosen one through the promotion
/// video player, and offers play, pause, stop, speeds, looping and mute, with the player's state read out each frame.
class MedaiPlayerTestDemo : public engine::Component {
public:
    engine::Ref<engine::InputField> folderInputField;
    /// Lower case.
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    bool isStreamAssetFileFolder = false;
    std::vector<engine::Ref<engine::Button>> buttons;
    /// Relative to the folder.
    std::vector<std::string> videoFiles;
    std::vector<std::string> streamAssetVideoFiles;
    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::Toggle> videoSoundMute;
    float currentSpeed = 1;
    std::vector<float> speedList{0.5f, 1, 2, 4};
    engine::Ref<engine::InputField> videoFileInputField;
    std::string currentVideoName = "sample.mp4";
    engine::Ref<PromotSystem::PromotVideoPlayer> videoPlayer;
    /// The very player that videoPlayer plays through.
    engine::Ref<engine::VideoPlayer> scrMedia;
    engine::Ref<engine::Label> stateInfoText;

    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void ScanVideoFile(std::string folder, bool isStreemFolder);
    void ScanVideoFile();
    void ScanStreamAssetVideoFiles();
    /// The folder loses one trailing "/". A folder that is not there, or cannot be listed, gives no files.
    static void ScanVideoFiles(std::vector<std::string>& files, std::string& folder,
                               const std::vector<std::string>& formats);
    void FreshButtonText();
    void OnPlayVideoButtonClick(engine::Ref<engine::Button> button);
    void LoadVideo(std::string_view path);
    void LoadVideo();
    void UnLoad();
    void Play();
    void Pause();
    void Stop();
    void ToggleInverseLoop();
    void NextSpeed();
    void NormalSpeed();
    void SetSpeed(float speed);
    void ChangeMuteState(bool mute);
    void FoldEndEditor(std::string text);
    void FileEndEditor(std::string text);
    void OnEnd(engine::VideoPlayer* player);
    /// The read-out of the player's state.
    std::string StateInfo() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void FreshStateInfo();
    void FreshAudioSourceState();

    DESCRIBE(MedaiPlayerTestDemo, Component, folderInputField, videoFormats, videoFolder, isStreamAssetFileFolder,
             buttons, videoFiles, streamAssetVideoFiles, infoText, videoSoundMute, currentSpeed, speedList,
             videoFileInputField, currentVideoName, videoPlayer, scrMedia, stateInfoText, ChangeToStreamFolder,
             ChangeToCacheDir, ScanVideoFile, ScanStreamAssetVideoFiles, FreshButtonText, OnPlayVideoButtonClick,
             LoadVideo, UnLoad, Play, Pause, Stop, ToggleInverseLoop, NextSpeed, NormalSpeed, SetSpeed, ChangeMuteState,
             FoldEndEditor, FileEndEditor)
};
