#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointers/handlers.h"

namespace engine {
class Toggle;
class UiImage;
} // namespace engine

/// Shows one of two pictures, as the toggle on its object stands.
class ONOFF : public engine::Component {
public:
    engine::Ref<engine::UiImage> on;
    engine::Ref<engine::UiImage> off;
    engine::Ref<engine::Toggle> toggle;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(ONOFF, Component, on, off, toggle)
};

/// Makes its object grow while it is pressed, also in a paused game.
class ButtonScaleTween : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
public:
    engine::Vec3 scaleTarget{1.1f};
    float tweenTime = 0.3f; // seconds
    engine::Ease ease = engine::Ease::ExpoOut;
    engine::Vec3 oldScale{1};

    void OnPressed(const engine::Pointer&) override { ScaleTo(scaleTarget); }
    void OnReleased(const engine::Pointer&) override { ScaleTo(oldScale); }
    void OnLeft(const engine::Pointer&) override { ScaleTo(oldScale); }

private:
    void ScaleTo(engine::Vec3 scale);

    DESCRIBE(ButtonScaleTween, Component, scaleTarget, tweenTime, ease, oldScale)
};
