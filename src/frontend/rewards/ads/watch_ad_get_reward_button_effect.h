#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

/// Makes a button breathe, and swell while it is pressed.
class WatchAdGetRewardButtonEffect : public engine::Component, public engine::PressHandler {
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    /// What a breath and a press add to the scale.
    float animteValue = 0.1f;
    float clickvalue = 0.1f;

    /// The scale of the breath, and whether it goes in (1) or out (-1).
    float nowValue = 1;
    int nowDir = 1;
    /// 1 while pressed.
    int clickDir = 0;

    void OnPressed(const engine::Pointer&) override;
    void OnReleased(const engine::Pointer&) override;

private:
    void OnFrame() override;
    void Breathe();

    DESCRIBE(WatchAdGetRewardButtonEffect, Component, clickEffect, IsAnimate, animteValue, clickvalue, nowValue, nowDir,
             clickDir)
};
