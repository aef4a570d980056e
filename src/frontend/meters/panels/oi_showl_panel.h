#pragma once

#include "foundation/widgets/tweens/widget_ui_tween.h"

namespace engine {
class Label;
}

/// The fuel gauge. In a level it warns of a low tank, elsewhere it counts down to a full one. It opens the fuel panel
/// when fuel is wanted, so a scene has exactly one.
class OiShowlPanel : public engine::Component {
public:
    engine::Ref<engine::Label> pesentText;
    engine::Ref<engine::UiImage> pesentImage;
    /// Its parent is hidden in a level.
    engine::Ref<engine::Label> remainText;
    bool needCheckOilWarning = false;
    float oilWarningPersent = 0;
    Quorvel::Widget::TweenList warningTweens;
    float lastVibrationsTime = never;   // game time
    float targetVibrationsInterval = 1; // seconds

    void FreshData();
    void ToggleOilWarning(bool warn);
    void OnBuyOil();

private:
    static constexpr float never = -1;

    void OnFirstFrame() override;
    void OnFrame() override { FreshData(); }

    DESCRIBE(OiShowlPanel, Component, pesentText, pesentImage, remainText, needCheckOilWarning, oilWarningPersent,
             warningTweens, lastVibrationsTime, targetVibrationsInterval, FreshData, ToggleOilWarning, OnBuyOil)
};
