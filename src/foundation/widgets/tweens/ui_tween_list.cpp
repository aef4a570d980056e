/*
 * Starts groups of tweens in sequence by adding up delays and, for each group, either calling at
 * once or booking a timed call. Shows walk elementList and hides walk elementHideList, which may
 * be rebuilt as the reverse just before use. A delayed show or hide waits in one shared countdown
 * that OnFrame runs down, so only one can be pending.
 */
#include "foundation/widgets/tweens/ui_tween_list.h"

#include <algorithm>

using namespace engine;

namespace Quorvel::Widget {

bool UITweenList::TweenElement::CheckIfActiveItems() const {
    return std::ranges::any_of(items, [](Ref<UITween> tween) { return tween && tween->Object().IsActive(); });
}

float UITweenList::ShowTweens() {
    SetTweensInitShow();
    return StartTweens(UITween::ShowTween, elementList, showInterval);
}

float UITweenList::HideTweens() {
    CheckElementHideList();
    return StartTweens(UITween::HideTween, elementHideList, hideInterval);
}

void UITweenList::SetTweensInitShow() {
    SetTweenState(UITween::SetTweenShow, elementList);
}

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    SetTweenState(UITween::SetTweenTarget, elementHideList);
}

void UITweenList::OnFirstFrame() {
    if (isAutoPlay)
        ShowTweens();
}

void UITweenList::OnFrame() {
    if (!delayToShow && !delayToHide)
        return;
    delayLeft -= Clock::UnscaledFrameTime();
    if (delayLeft > 0)
        return;

    const bool show = delayToShow;
    delayToShow = delayToHide = false;
    delayLeft = -1;
    show ? ShowTweens() : HideTweens();
}

void UITweenList::SetTweenState(TweenStateMethod eventMethod, const std::vector<TweenElement>& elements) {
    for (const TweenElement& element : elements)
        eventMethod(element.items);
}

float UITweenList::StartTweens(TweenEventMethod eventMethod, const std::vector<TweenElement>& elements,
                               float interval) const {
    float delay = 0;
    for (const TweenElement& element : elements) {
        // A skipped group adds neither its own delay nor an interval.
        if (ignoreInactiveItemDelay && !element.CheckIfActiveItems())
            continue;

        // The items are copied, since a delayed call may run after CheckElementHideList has
        // rebuilt the list.
        const auto start = [eventMethod, items = element.items] { eventMethod(items, true); };
        // With an interval of 0.3 and delay times of 0, 0 and 0.5, the groups start at 0, 0.3 and
        // 1.1 seconds, and the result is 1.4.
        delay += element.delayTime;
        if (delay > 0)
            CallAfter(nullptr, delay, start).Unscaled(ignoreTimeScale);
        else
            start();
        delay += std::max(interval, 0.0f);
    }
    return delay;
}

void UITweenList::CheckElementHideList() {
    if (hideElemntWithReverOrder)
        elementHideList.assign(elementList.rbegin(), elementList.rend());
}

void UITweenList::Schedule(bool show, float delay) {
    delayToShow = show;
    delayToHide = !show;
    delayLeft = delay;
}

} // namespace Quorvel::Widget
