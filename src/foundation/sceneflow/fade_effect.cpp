/*
 * Runs one fade at a time as a chain of tweens. Begin makes the fader, tweens it to opaque and
 * then calls the method it was given, which loads a scene first or goes straight to Clear; the
 * tween back leads to End. The message or scene name is filled in after Begin, in time for the
 * callbacks that read it.
 */
#include "foundation/sceneflow/fade_effect.h"

#include "engine/ui/ui_tweens.h"

using namespace engine;

void FadeEffect::DoFade(float ftime, Ref<SceneObject> messobj, std::string messfun, float keeptime) {
    if (!Begin(ftime, keeptime, &FadeEffect::Clear))
        return;
    single->mobj = messobj;
    single->mfun = std::move(messfun);
}

void FadeEffect::DoChangeScene(std::string sceneName, float ftime, float keeptime) {
    if (!Begin(ftime, keeptime, &FadeEffect::LoadAndClear))
        return;
    single->Object().KeepAcrossScenes();
    single->SceneName = std::move(sceneName);
    *LastSceneName = Scenes::ActiveName();
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    // The name is copied before DoChangeScene overwrites it with the present scene, so repeated
    // calls swap between two scenes.
    DoChangeScene(*LastSceneName, ftime, keeptime);
}

bool FadeEffect::Begin(float ftime, float keeptime, void (FadeEffect::*atBlack)()) {
    if (single)
        return false;

    single = Instantiate<FadeEffect>("FadeCanvas");
    single->ftime = ftime;
    single->keeptime = keeptime;
    single->fader->color = colors::clear;
    single->FadeTo(1).Then(single.Get(), atBlack);
    return true;
}

Tween FadeEffect::FadeTo(float alpha) {
    return TweenAlpha(*fader, alpha, ftime).Eased(Ease::Linear).Unscaled();
}

void FadeEffect::LoadAndClear() {
    Scenes::Load(SceneName);
    Clear();
}

void FadeEffect::Clear() {
    FadeTo(0).After(keeptime).Then(this, &FadeEffect::End);
}

void FadeEffect::End() {
    Object().Destroy();
    if (mobj)
        mobj->Send(mfun);
}
