#pragma once

#include "engine/scene/scene.h"

class DropDownItem;

namespace engine {
class Label;
class UiImage;
} // namespace engine

/// The scenes that the pickers of a SceneLoading offer.
class SceneLoadingList : public engine::Component {
public:
    std::vector<std::string> sceneList;

    DESCRIBE(SceneLoadingList, Component, sceneList)
};

/// The scene loader of the test panels: no fader, but scene pickers and a progress display.
class SceneLoading : public engine::Component {
public:
    /// Of the progress display. With one, loads are asynchronous.
    engine::Ref<engine::Transform> loadingProcessInfoRoot;
    engine::Ref<engine::Label> loadingPercentText;
    engine::Ref<engine::UiImage> loadingSprite;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Ref<DropDownItem>> changeButton;

    static std::string GetCurrentSceneName() { return engine::Scenes::ActiveName(); }
    static void LoadLevel(std::string_view name) { engine::Scenes::Load(name); }
    static void LoadLevel(int index) { LoadLevel(engine::Scenes::NameAt(index)); }
    /// None for an unknown scene.
    static std::shared_ptr<engine::SceneLoad> LoadLevelAsync(std::string_view name);
    static std::shared_ptr<engine::SceneLoad> LoadLevelAsync(int index);

    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }
    /// An empty name is the first scene.
    void LoadScene(std::string_view sceneName);
    /// The scene that a picker shows.
    void LoadPickedScene(const DropDownItem& picker);
    void ApplicationLoadLevel(std::string_view name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void Reload() { ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag()); }
    void QuitGame();

    // Each ignores a missing target.
    static void SetActive(engine::Ref<engine::SceneObject> object, bool flag);
    static void SetActive(engine::Ref<Component> component, bool flag);
    static void SetFillAmount(engine::Ref<engine::UiImage> image, float amount);
    static void FillInfo(engine::Ref<engine::Label> label, std::string_view text);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Load(std::string_view name, bool isAsync);

    std::shared_ptr<engine::SceneLoad> loadingAsync;

    DESCRIBE(SceneLoading, Component, loadingProcessInfoRoot, loadingPercentText, loadingSprite, sceneListPrefa,
             changeButton, asyncFlag, LoadScene, Reload, QuitGame)
};
