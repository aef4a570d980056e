#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace engine {
class UiImage;
}

/// Fades the screen to black and back, on unscaled time. A request is dropped while another fade runs.
class FadeEffect : public engine::Component {
public:
    static inline engine::StaticRef<FadeEffect> single;
    /// The scene in which the last scene fade began.
    static inline engine::PerRun<std::string> LastSceneName;

    engine::Ref<engine::UiImage> fader;

    /// Each way takes `ftime` seconds, with `keeptime` of black in between. The message comes after clearing.
    static void DoFade(float ftime, engine::Ref<engine::SceneObject> messobj, std::string messfun, float keeptime);
    static void DoChangeScene(std::string sceneName, float ftime, float keeptime);
    static void BackLastScene(float ftime, float keeptime);

private:
    /// Makes the single fader and starts it. False while there is one.
    static bool Begin(float ftime, float keeptime, void (FadeEffect::*atBlack)());

    engine::Tween FadeTo(float alpha);
    void LoadAndClear();
    void Clear();
    void End();

    engine::Ref<engine::SceneObject> mobj;
    std::string mfun;
    float ftime = 0;
    float keeptime = 0;
    std::string SceneName;

    DESCRIBE(FadeEffect, Component, fader, mobj, mfun, ftime, keeptime, SceneName, single, LastSceneName)
};
