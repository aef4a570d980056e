/*
 * Shows one tab window at a time and moves the windows between three stations: left, center and
 * right. A click arrives in OnTapClick, which finds the tab by its button, and ChangeToTap does
 * the change, with slides or, at the start, without. Running slides are kept in inTweeningTweens
 * and are finished before another change begins. shownIndex tells which element of taps is on
 * show, while currentTap holds a copy of its record. Tabs are told apart by their address in taps,
 * so callers pass elements of that vector and not copies.
 */
#include "promotion/lists/promot_moregames.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "promotion/lists/promot_scroll_list.h"
#include "promotion/protocol/promot_debug.h"

using namespace engine;

namespace PromotSystem {

namespace {

// A station that is not set counts as the origin.
Vec2 StationOf(const Ref<UiRect>& station) {
    return station ? station->Position() : Vec2(0);
}

} // namespace

// The pointer leads into the vector itself, as IndexOf needs, and holds only until the vector
// moves its elements.
PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(std::vector<PromotMoregamesTap>& taps,
                                                       const PromotMoregameTapButton* tapButton) {
    for (PromotMoregamesTap& tap : taps)
        if (tap.tapButton.Get() == tapButton)
            return &tap;
    return nullptr;
}

void PromotMoregamesTap::SetButtonStateView(bool flag) const {
    if (tapButton)
        tapButton->SetButtonStateView(flag);
}

void PromotMoregamesTap::CaculateScrollContentSize() const {
    if (scrollList)
        scrollList->CaculateScrollContentSize();
}

// Passes itself along, since the listener finds the tab by comparing the button.
void PromotMoregameTapButton::InvokeClickEvent() {
    onClickEvent.Raise(this);
}

// The image and the label are each optional, and a missing one is skipped.
void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (stateImage)
        stateImage->sprite = flag ? onStateSprite : offStateSprite;
    if (stateLable)
        stateLable->color = flag ? onStateLableColor : offStateLableColor;
}

// The stations are read anew at every use, so one that has moved counts from the next change on.
Vec2 PromotMoregames::leftSideHidePosition() const {
    return StationOf(leftSideHideTransform);
}

Vec2 PromotMoregames::centerShowPosition() const {
    return StationOf(centerShowTransform);
}

Vec2 PromotMoregames::rightSideHidePosition() const {
    return StationOf(rightSideHideTransform);
}

// The first tab is the one whose button currentTap names, or the front one when it names none.
void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count", Object());
        return;
    }
    PromotMoregamesTap* start = &taps.front();
    if (currentTap.tapButton) {
        start = PromotMoregamesTap::GetTapByButton(taps, currentTap.tapButton.Get());
        // A button that belongs to no tab leaves all windows put away and none chosen.
        if (!start) {
            for (const PromotMoregamesTap& tap : taps)
                Park(tap);
            return;
        }
    }
    InitTapWindows(*start);
}

// The others are parked before the chosen window is placed without a slide, so the start shows no
// movement.
void PromotMoregames::InitTapWindows(PromotMoregamesTap& initTap) {
    for (const PromotMoregamesTap& tap : taps)
        if (&tap != &initTap)
            Park(tap);
    ChangeToTap(&initTap, true);
}

void PromotMoregames::Park(const PromotMoregamesTap& tap) const {
    if (!tap.tapWindow)
        return;
    tap.tapWindow->SetPosition(leftSideHidePosition());
    SceneObject& window = tap.tapWindow->Object();
    // A window that stays active while hidden is only moved to the station.
    if (tap.disactiveInHide && window.IsSwitchedOn())
        window.SetActive(false);
}

void PromotMoregames::ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap)
        return;
    // Done ahead of the early return below, so choosing the tab already shown still sizes its list
    // anew.
    nextTap->CaculateScrollContentSize();

    // Before the start, currentTap is the template's own record, which only names the first tab.
    const bool isFirst = shownIndex < 0;
    // Holds a copy, because currentTap is overwritten a few lines on and the old window is still
    // needed for its slide.
    const std::optional<PromotMoregamesTap> previous =
        isFirst && !currentTap.tapButton && !currentTap.tapWindow ? std::nullopt : std::optional(currentTap);
    const int nextIndex = IndexOf(nextTap);
    currentTap = *nextTap;
    // Choosing the shown tab again stops here, after its record has been refreshed, and starts no
    // slide.
    if (!isFirst && nextIndex == shownIndex)
        return;
    shownIndex = nextIndex;

    for (const PromotMoregamesTap& tap : taps)
        tap.SetButtonStateView(&tap == nextTap);
    // Has to come before the window is switched on: the end of an earlier slide may switch off the
    // very window that is now to be shown. It also keeps two slides from moving one window.
    FinishWindowTweening();

    if (nextTap->tapWindow) {
        SceneObject& window = nextTap->tapWindow->Object();
        if (SceneObject* parent = window.Parent())
            window.SetSiblingIndex(parent->ChildCount() - 1);
        if (!window.IsSwitchedOn())
            window.SetActive(true);
    }

    if (withoutTween) {
        if (previous)
            Park(*previous);
        if (nextTap->tapWindow)
            nextTap->tapWindow->SetPosition(centerShowPosition());
        return;
    }

    // Going from tapIndex 0 to 1, the old window leaves to the left and the new one enters from
    // the right; going back, both directions turn round. Equal indexes count as forward.
    const bool forward = !previous || nextTap->tapIndex >= previous->tapIndex;
    if (previous)
        TweenTap(inTweeningTweens, &*previous, centerShowPosition(),
                 forward ? leftSideHidePosition() : rightSideHidePosition(), tweenDuration, hideTweenType,
                 previous->disactiveInHide);
    TweenTap(inTweeningTweens, nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(),
             centerShowPosition(), tweenDuration, showTweenType, false);
}

// Compares addresses, not contents, so a copy of a tab gives -1.
int PromotMoregames::IndexOf(const PromotMoregamesTap* tap) const {
    const auto found =
        std::find_if(taps.begin(), taps.end(), [tap](const PromotMoregamesTap& each) { return &each == tap; });
    return found == taps.end() ? -1 : static_cast<int>(found - taps.begin());
}

void PromotMoregames::TweenTap(std::vector<Slide>& tweenList, const PromotMoregamesTap* tap, Vec2 initValue,
                               Vec2 endValue, float duration, Ease tweenType, bool disactiveInComplete) {
    if (!tap || !tap->tapWindow)
        return;
    // Counted over all lists together, so no two slides share a number, whichever window started
    // them.
    static int lastId = 0;
    const int id = ++lastId;
    UiRect& window = *tap->tapWindow;
    window.SetPosition(initValue);

    const Ref<UiRect> moved = &window;
    std::vector<Slide>* list = &tweenList;
    Tween slide = TweenAnchoredPosition(window, endValue, duration).Unscaled().Eased(tweenType);
    // The completion takes its own entry out by number, because the places in the list shift as
    // others end. The window is held by a reference that is tested first, since it may be gone by
    // then.
    slide = slide.Then(&window, [list, id, moved, disactiveInComplete] {
        std::erase_if(*list, [id](const Slide& running) { return running.id == id; });
        if (disactiveInComplete && moved)
            moved->Object().SetActive(false);
    });
    tweenList.push_back({id, slide});
}

void PromotMoregames::FinishWindowTweening() {
    // A slide whose window has gone cannot complete, so each pass drops the first entry itself.
    while (!inTweeningTweens.empty()) {
        // A copy is needed, because finishing can run the completion, which erases this very
        // entry.
        const Slide first = inTweeningTweens.front();
        first.tween.Finish();
        // With slides 4 and 5 running, the completion of 4 usually removes it, and 5 is then in
        // front. Comparing the numbers keeps 5 from being dropped before it has been finished.
        if (!inTweeningTweens.empty() && inTweeningTweens.front().id == first.id)
            inTweeningTweens.erase(inTweeningTweens.begin());
    }
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* evt) {
    PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, evt);
    if (!tap) {
        PromotDebug::LogError("Cann't Find Target TapWindow", Object());
        return;
    }
    ChangeToTap(tap, false);
}

// Covers the lists of the hidden tabs as well, where ChangeToTap sizes only the one it shows.
void PromotMoregames::CaculateScrollContentSize() {
    for (const PromotMoregamesTap& tap : taps)
        tap.CaculateScrollContentSize();
}

void PromotMoregames::Close() {
    if (destroyToClose)
        Object().Destroy();
    else
        Object().SetActive(false);
}

} // namespace PromotSystem
