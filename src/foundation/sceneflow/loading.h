#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiImage;
} // namespace engine

/// The loading screen, which shows the progress while it brings in the scene that was asked for.
class Loading : public engine::Component {
public:
    static inline engine::PerRun<std::string> loadName;

    /// When false, it shows no progress and fades to the scene after `keepTime` seconds.
    bool isAsync = true;
    float keepTime = 0;
    engine::Ref<engine::Label> LoadingText;
    engine::Ref<engine::UiImage> LoadingImage;

    static void LoadScene(std::string_view sceneName, std::string_view loadingScene = "Loading");

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartLoadScene();
    void ShowProgress();
    void CountDown();

    std::shared_ptr<engine::SceneLoad> async;
    int progress = 0; // percent
    float value = 0;  // from 0 to 1
    float totleTime = 0;
    bool isStart = false;

    DESCRIBE(Loading, Component, loadName, progress, value, keepTime, isAsync, totleTime, isStart, LoadingText,
             LoadingImage, StartLoadScene)
};
