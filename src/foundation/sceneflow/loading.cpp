/*
 * Keeps the wanted scene's name in a static while a loading scene comes in, whose component then
 * brings in the wanted one. Either a load starts after a delay and OnFrame shows its progress, or
 * OnFrame counts down and hands over to FadeEffect.
 */
#include "foundation/sceneflow/loading.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/fade_effect.h"

using namespace engine;

namespace {

constexpr float startDelay = 1;   // seconds
constexpr float fadeTime = 0.5f;  // seconds
constexpr float blackTime = 0.2f; // seconds

} // namespace

void Loading::LoadScene(std::string_view sceneName, std::string_view loadingScene) {
    *loadName = sceneName;
    ChangeScene::StartChange(loadingScene);
}

void Loading::OnFirstFrame() {
    // CountDown runs on scaled time and would stand still at a scale of 0.
    TimeManager::SetScale(1);
    totleTime = keepTime;
    if (isAsync)
        InvokeAfter(startDelay, &Loading::StartLoadScene);
}

void Loading::OnFrame() {
    if (!isAsync)
        CountDown();
    else if (async)
        ShowProgress();
}

void Loading::StartLoadScene() {
    isStart = true;
    async = Scenes::LoadAsync(*loadName);
}

void Loading::ShowProgress() {
    value = async->progress;
    progress = Truncate(value * 100);
    LoadingText->text = ToText(progress) + "%";
    LoadingImage->fillAmount = value;
}

void Loading::CountDown() {
    if (keepTime <= 0) {
        // Called again on later frames, but dropped while the fade runs.
        FadeEffect::DoChangeScene(*loadName, fadeTime, blackTime);
        return;
    }
    keepTime -= Clock::FrameTime();
    // With 2 seconds in all and 0.5 left, this gives 0.75.
    value = 1 - keepTime / totleTime;
}
