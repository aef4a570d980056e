/*
 * Covers the screen with an overlay of rising and then falling opacity, and loads the scene in
 * between, at full cover. StartChange makes one object that outlives the load. Each frame turns
 * the real time passed into an opacity step, which goes to Darken until the load and from then on
 * to Clear, which destroys the object.
 */
#include "foundation/sceneflow/change_scene.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/overlay.h"
#include "foundation/sceneflow/fade_effect.h"

using namespace engine;

namespace {

/// Of the template, and of the one object made from it.
constexpr std::string_view faderName = "changer";

} // namespace

void ChangeScene::StartChange(std::string_view scenename, float caddtime) {
    if (FindObject(faderName))
        return;

    const Ref<ChangeScene> change = Instantiate<ChangeScene>(faderName);
    change->Object().KeepAcrossScenes();
    change->Object().name = faderName;
    change->addtime = caddtime;
    change->loadName = scenename;
}

void ChangeScene::OnFirstFrame() {
    // From the initial 0, the first step would span the whole clock reading and darken the screen
    // at once.
    lastTime = Clock::RealTime();
}

void ChangeScene::OnFrame() {
    const float step = static_cast<float>(Clock::RealTime() - lastTime) * addtime;
    lastTime = Clock::RealTime();
    isOut ? Darken(step) : Clear(step);
}

void ChangeScene::OnOverlay(Overlay& overlay) {
    overlay.Fill(overlay.Screen(), colors::white.WithAlpha(nowalpha), image);
}

void ChangeScene::Darken(float step) {
    nowalpha = Approach(nowalpha, 1, step);
    if (nowalpha < 1)
        return;

    // Set before the load, so that the screen clears again even when the load fails.
    isOut = false;
    if (!Scenes::Load(loadName))
        return;

    *lastSceneName = Scenes::ActiveName();
    StopAllTweens();
    // Without its tweens, a black fader would stay dark for good.
    if (FadeEffect::single)
        FadeEffect::single->Object().DestroyNow();
}

void ChangeScene::Clear(float step) {
    nowalpha = Approach(nowalpha, 0, step);
    if (nowalpha <= 0)
        Object().Destroy();
}
