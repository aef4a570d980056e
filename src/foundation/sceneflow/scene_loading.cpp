/*
 * Loads scenes by name or index, at once or in the background, and shows the progress of a
 * background load. Buttons and pickers come in through LoadScene, which passes a logged
 * ApplicationLoadLevel on to Load. Load keeps the running load in loadingAsync, and OnFrame reads
 * it each frame to fill the display.
 */
#include "foundation/sceneflow/scene_loading.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/lists/drop_down_item.h"
#include "foundation/ui/toggle_active.h"
#include "platform/os/os_services.h"

using namespace engine;

namespace {

/// So that the progress display can be seen.
constexpr float holdTime = 1; // seconds

} // namespace

std::shared_ptr<SceneLoad> SceneLoading::LoadLevelAsync(std::string_view name) {
    return Scenes::LoadAsync(name);
}

std::shared_ptr<SceneLoad> SceneLoading::LoadLevelAsync(int index) {
    return LoadLevelAsync(Scenes::NameAt(index));
}

void SceneLoading::LoadScene(std::string_view sceneName) {
    // The literal 0 picks the overload that takes an index, and so the first scene.
    sceneName.empty() ? ApplicationLoadLevel(0, asyncFlag()) : ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::LoadPickedScene(const DropDownItem& picker) {
    LoadScene(picker.Value());
}

void SceneLoading::ApplicationLoadLevel(std::string_view name, bool isAsync) {
    LogError("ApplicationLoadLevel -> name:{} -> isAsync:{}-> Time {}", name, ToText(isAsync),
             ToText(Clock::RealTime()));
    Load(name, isAsync);
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    LogError("ApplicationLoadLevel -> index{} -> isAsync{} Time {}", index, ToText(isAsync), ToText(Clock::RealTime()));
    Load(Scenes::NameAt(index), isAsync);
}

void SceneLoading::QuitGame() {
    platform::Os().Quit();
}

void SceneLoading::SetActive(Ref<SceneObject> object, bool flag) {
    ToggleActive(object, flag);
}

void SceneLoading::SetActive(Ref<Component> component, bool flag) {
    ToggleActive(component, flag);
}

void SceneLoading::SetFillAmount(Ref<UiImage> image, float amount) {
    if (image)
        image->fillAmount = amount;
}

void SceneLoading::FillInfo(Ref<Label> label, std::string_view text) {
    if (label)
        label->text = text;
}

void SceneLoading::OnFirstFrame() {
    SetFillAmount(loadingSprite, 0);
    if (!sceneListPrefa)
        return;

    for (const Ref<DropDownItem> picker : changeButton) {
        picker->Init(sceneListPrefa->sceneList, GetCurrentSceneName());
        // Added after Init, so that a change made while the picker is being filled cannot start a
        // load.
        picker->ValueChangeEvent.Add(this, &SceneLoading::LoadPickedScene);
    }
}

void SceneLoading::OnFrame() {
    if (!asyncFlag())
        return;
    // Without a load the bar is empty, the text blank and the display hidden. A progress of 0.456
    // shows as 45.60%.
    SetFillAmount(loadingSprite, loadingAsync ? loadingAsync->progress : 0);
    FillInfo(loadingPercentText, loadingAsync ? fmt::format("{:.2f}%", loadingAsync->progress * 100) : "");
    SetActive(loadingProcessInfoRoot, loadingAsync != nullptr);
}

void SceneLoading::Load(std::string_view name, bool isAsync) {
    if (!isAsync) {
        // Lets go of an earlier background load, so that the display no longer follows it.
        loadingAsync.reset();
        // The assignment is also the test: an unknown scene leaves loadingAsync null, and OnFrame
        // then hides the display.
        LoadLevel(name);
    } else if ((loadingAsync = LoadLevelAsync(name))) {
        loadingAsync->hold = true;
        // The lambda has its own share in the load, so the hold still ends when a later Load
        // replaces loadingAsync. Unscaled time ends it in a paused game too.
        CallAfter(nullptr, holdTime, [load = loadingAsync] { load->hold = false; }).Unscaled();
    }
}
