#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/pose_tweens.h"

namespace engine {
class Graphic;
class Label;
class UiRect;
} // namespace engine

/// Keeps one property of a piece of the screen moving from its first frame on, also in a paused game.
class LoopingTween : public engine::Component {
public:
    float delay = 0;    // seconds
    float duration = 1; // seconds a pass
    engine::Ease easeType = engine::Ease::Linear;
    int loopCount = engine::Tween::forever;
    engine::LoopKind loopType = engine::LoopKind::Restart;

    /// Begins again at the start value.
    void StartTween();
    void EndTween() { tween.Stop(); }

private:
    /// Shows the start value, and gives the tween of one pass.
    virtual engine::Tween Begin() = 0;

    void OnFirstFrame() override { StartTween(); }
    void OnDestroy() override { EndTween(); }

    engine::Tween tween;

    DESCRIBE(LoopingTween, Component, delay, duration, easeType, loopCount, loopType, StartTween, EndTween)
};

/// One that moves a rectangle. Starting it stops the rectangle's other tweens.
class LoopingPoseTween : public LoopingTween {
public:
    engine::Ref<engine::UiRect> item;
    engine::Vec3 startValue{0};
    engine::Vec3 endValue{0};

private:
    engine::Tween Begin() final;
    virtual engine::Tween BeginOn(engine::Transform& pose) = 0;

    DESCRIBE(LoopingPoseTween, LoopingTween, item, startValue, endValue)
};

/// Slides the rectangle from its start to its end position.
class AnchorPositionAnimation : public LoopingPoseTween {
    engine::Tween BeginOn(engine::Transform& pose) override;

    DESCRIBE(AnchorPositionAnimation, LoopingPoseTween)
};

/// Turns the rectangle from its start to its end angles, in degrees.
class RotationAnimation : public LoopingPoseTween {
public:
    /// A whole turn needs Full.
    engine::TurnKind rotateMode = engine::TurnKind::Shortest;

private:
    engine::Tween BeginOn(engine::Transform& pose) override;

    DESCRIBE(RotationAnimation, LoopingPoseTween, rotateMode)
};

/// Grows or shrinks the rectangle from its start to its end scale.
class ScaleAnimation : public LoopingPoseTween {
    engine::Tween BeginOn(engine::Transform& pose) override;

    DESCRIBE(ScaleAnimation, LoopingPoseTween)
};

/// Runs a graphic's colour along a gradient.
class ColorAnimation : public LoopingTween {
public:
    engine::Ref<engine::Graphic> item;
    float currentValue = 0;
    float startValue = 0;
    float endValue = 0;
    engine::Gradient colorGradient;

    void FreshColor();

private:
    engine::Tween Begin() override;

    DESCRIBE(ColorAnimation, LoopingTween, item, currentValue, startValue, endValue, colorGradient, FreshColor)
};

/// Types a text out, character by character.
class TextAnimation : public LoopingTween {
public:
    engine::Ref<engine::Label> item;
    std::string tipInfo;
    float currentLength = 0;
    float startValue = 0;
    float endValue = 0;

    void FreshText();

private:
    engine::Tween Begin() override;

    DESCRIBE(TextAnimation, LoopingTween, item, tipInfo, currentLength, startValue, endValue, FreshText)
};
