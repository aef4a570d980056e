#pragma once

#include "foundation/widgets/tweens/widget_ui_tween.h"

namespace Quorvel::Widget {

/// Shows or hides groups of tweens one after another, like a row of cards being dealt.
class UITweenList : public engine::Component {
public:
    struct TweenElement {
        /// Seconds that this group and all later ones wait longer.
        float delayTime = 0;
        TweenList items;

        bool CheckIfActiveItems() const;

        DESCRIBE_RECORD(TweenElement, delayTime, items)
    };

    bool isAutoPlay = false;
    /// A group without an active tween is left out.
    bool ignoreInactiveItemDelay = true;
    bool ignoreTimeScale = true;
    float showInterval = 0.3f, hideInterval = 0.3f; // seconds
    /// A hide takes `elementList` backwards, in place of `elementHideList`.
    bool hideElemntWithReverOrder = true;
    std::vector<TweenElement> elementList, elementHideList;

    /// Both give the seconds until one interval after the last group's start.
    float ShowTweens();
    float HideTweens();
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    /// After so many unscaled seconds. A later call replaces one that is still waiting.
    void ShowTweens(float delay) { Schedule(true, delay); }
    void HideTweens(float delay) { Schedule(false, delay); }

    /// Snap to the poses from which a show and a hide start.
    void SetTweensInitShow();
    void SetTweenInitHide();

private:
    using TweenEventMethod = void (*)(const TweenSelection&, bool ingorePreState);
    using TweenStateMethod = void (*)(const TweenSelection&);

    void OnFirstFrame() override;
    void OnFrame() override;

    static void SetTweenState(TweenStateMethod eventMethod, const std::vector<TweenElement>& elements);
    float StartTweens(TweenEventMethod eventMethod, const std::vector<TweenElement>& elements, float interval) const;
    void CheckElementHideList();
    void Schedule(bool show, float delay);

    bool delayToShow = false, delayToHide = false;
    float delayLeft = -1;

    DESCRIBE(UITweenList, Component, isAutoPlay, ignoreInactiveItemDelay, ignoreTimeScale, showInterval, hideInterval,
             hideElemntWithReverOrder, elementList, elementHideList, ShowTweens, HideTweens, StartShowTweens,
             StartHideTweens, SetTweensInitShow, SetTweenInitHide)
};

} // namespace Quorvel::Widget
