/*
 * Builds one tween per component, which takes a property from its start to its end value. Begin
 * puts the start value in place and returns a single pass, to which StartTween adds loops, easing,
 * delay and unscaled time. Rectangle animations tween the rectangle itself; colour and text tween
 * a number kept in the component and redraw from it.
 */
#include "foundation/ui/animations/looping_tweens.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/ui_tweens.h"

using namespace engine;

namespace {

/// Shows the start value, and tweens on from it in place of the target's earlier tweens.
Tween TweenFrom(const Entity& target, float start, float end, float seconds, std::function<void(float)> show) {
    // An earlier tween left running would go on writing the same value.
    StopTweens(target);
    // Shown now, because the tween may first have to wait out its delay.
    show(start);
    const auto getStart = [start] { return start; };
    return TweenValue(target, getStart, show, end, seconds);
}

} // namespace

void LoopingTween::StartTween() {
    tween = Begin().Passes(loopCount, loopType).Unscaled().Eased(easeType).After(delay);
}

Tween LoopingPoseTween::Begin() {
    StopTweens(item->Pose());
    return BeginOn(item->Pose());
}

Tween AnchorPositionAnimation::BeginOn(Transform&) {
    item->SetPositionWithDepth(startValue);
    return TweenPositionWithDepth(*item, endValue, duration);
}

Tween RotationAnimation::BeginOn(Transform& pose) {
    pose.SetLocalAngles(startValue);
    return TweenLocalAngles(pose, endValue, duration, rotateMode);
}

Tween ScaleAnimation::BeginOn(Transform& pose) {
    pose.SetLocalScale(startValue);
    return TweenScale(pose, endValue, duration);
}

void ColorAnimation::FreshColor() {
    if (item)
        item->color = colorGradient.At(currentValue);
}

Tween ColorAnimation::Begin() {
    return TweenFrom(*this, startValue, endValue, duration, [this](float value) {
        currentValue = value;
        FreshColor();
    });
}

void TextAnimation::FreshText() {
    // A length of 2.7 shows two characters, and one past the end shows the whole text. Below 0,
    // where an overshooting ease can lead, the count is held at 0, as substr would take a negative
    // one for a huge one.
    if (item)
        item->SetText(FromCharacters(ToCharacters(tipInfo).substr(0, std::max(0, Truncate(currentLength)))));
}

Tween TextAnimation::Begin() {
    return TweenFrom(*this, startValue, endValue, duration, [this](float length) {
        currentLength = length;
        FreshText();
    });
}
