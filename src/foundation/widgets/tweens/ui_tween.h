/*
 * Applies a show, a hide or a snap to the registered tweens of an id, through one registry that
 * all instances share. The static calls look the id up there. Registry and Property hand the base
 * class that same list and the value to animate, which tweenType selects.
 */
#pragma once

#include "foundation/widgets/tweens/named_tween.h"

/// The named tween of the game's scenes: panels, stars, bus doors. An id reaches every enabled one that bears it.
class UITween final : public NamedTween {
public:
    using UITweenType = BasicKind;

    UITweenType tweenType = UITweenType::uiPosition;

    static void ShowTween(std::string_view tweenId) { totalTweenList->ForEach(tweenId, &NamedTween::Show); }
    static void HideTween(std::string_view tweenId) { totalTweenList->ForEach(tweenId, &NamedTween::Hide); }
    static void SetTweenShow(std::string_view tweenId) { totalTweenList->ForEach(tweenId, &NamedTween::SetShow); }
    static void SetTweenTarget(std::string_view tweenId) { totalTweenList->ForEach(tweenId, &NamedTween::SetTarget); }
    static void SetTweenHide(std::string_view tweenId) { totalTweenList->ForEach(tweenId, &NamedTween::SetHide); }
    static bool GetIsTweening(std::string_view tweenId) { return totalTweenList->IsTweening(tweenId); }

private:
    TweenRegistry& Registry() const override { return *totalTweenList; }
    AnimatedProperty Property() override { return BasicProperty(tweenType); }

    // Separate from the list of Quorvel::Widget::UITween, so an id used in both classes reaches
    // only this class's tweens from here.
    static inline engine::PerRun<TweenRegistry> totalTweenList;

    DESCRIBE(UITween, NamedTween, tweenType, ShowTween, HideTween, SetTweenShow, SetTweenTarget, SetTweenHide)
};
