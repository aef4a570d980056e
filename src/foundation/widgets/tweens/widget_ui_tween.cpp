/*
 * Carries out show, hide and snap requests on a selection of tweens, and supplies the base class
 * with the value that each kind animates. Property picks the component field and its three poses
 * from tweenType, and Capture relies on the same choice to store the live value as a pose. The
 * component getters go through cached references, which the value accessors share. The hooks for
 * start, snap and completion raise the events that other code listens to.
 */
#include "foundation/widgets/tweens/widget_ui_tween.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"

using namespace engine;

namespace Quorvel::Widget {
namespace {

void ForEachLive(const TweenList& list, void (UITween::*operation)()) {
    for (const Ref<UITween> tween : list)
        if (tween)
            (*tween.*operation)();
}

} // namespace

TweenSelection::TweenSelection(Ref<UITween> item) : items{item} {
    if (!item)
        LogError("Target Item is null. --> {}", ToText(Clock::ScaledTime()));
}

TweenSelection::TweenSelection(UITween* item) : TweenSelection(Ref(item)) {}

// Registered tweens of the ids come first, then the live items. A tween that is registered under a
// listed id and also held as an item gets the action twice.
void TweenSelection::ForEach(const std::function<void(NamedTween&)>& action) const {
    for (const std::string& id : ids)
        UITween::totalTweenList->ForEach(id, action);
    for (const Ref<UITween> item : items)
        if (item)
            action(*item);
}

void UITween::ShowTween(const TweenSelection& tweens, bool ingorePreState) {
    tweens.ForEach([=](NamedTween& tween) {
        if (ingorePreState || !tween.isShow)
            tween.Show();
    });
}

void UITween::HideTween(const TweenSelection& tweens, bool ingorePreState) {
    tweens.ForEach([=](NamedTween& tween) {
        if (ingorePreState || !tween.isHide)
            tween.Hide();
    });
}

// A snap takes no notice of `ingorePreState`: it is applied even to a tween that is already in the
// wanted state.
void UITween::ToggleToState(const TweenSelection& tweens, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (withoutTween)
        showFlag ? SetTweenTarget(tweens) : SetTweenHide(tweens);
    else
        showFlag ? ShowTween(tweens, ingorePreState) : HideTween(tweens, ingorePreState);
}

// The test looks at this tween alone, not at the others that bear its id.
void UITween::ShowAllThisName() {
    if (!isShow)
        ShowUIByName();
}

void UITween::HideAllThisName() {
    if (!isHide)
        HideUIByName();
}

void UITween::TweenOver() {
    // A copy runs, as the callback may replace itself.
    if (const std::function<void()> callBack = OverCallBack)
        callBack();
    OverCallBack = nullptr;

    // The event comes after the clearing, so a callback that a listener sets here isn't wiped by
    // it.
    RaiseTweenOverEvent();
    NamedTween::TweenOver();
}

// When `isHide` is false nothing changes, so a callback that waits for the end of a show is kept.
void UITween::CancelHide() {
    if (!isHide)
        return;
    OverCallBack = nullptr;
    waitForDestroyTweener.Stop();
}

Vec3 UITween::GetPositionValue() const {
    return isTransfromPosition ? Pose().LocalPosition() : Ref(GetRectTrandform())->PositionWithDepth();
}

void UITween::SetPositionValue(Vec3 position) {
    isTransfromPosition ? Pose().SetLocalPosition(position) : Ref(GetRectTrandform())->SetPositionWithDepth(position);
}

Vec2 UITween::GetUiRectSizeValue() const {
    return Ref(GetRectTrandform())->SizeOverAnchor();
}

void UITween::SetUiRectSizeValue(Vec2 size) {
    Ref(GetRectTrandform())->SetSizeOverAnchor(size);
}

Color& UITween::uIComponentColor() const {
    return isSprite ? Ref(GetSpriteRender())->color : Ref(GetImage())->color;
}

float& UITween::AlphaValue() const {
    return Ref(GetCanvasGroup())->alpha;
}

float& UITween::FillAmountValue() const {
    return Ref(GetUIImage())->fillAmount;
}

void UITween::GradientValue(float position) {
    currentGradient = position;
    UpdateCurrentGradientColorValue();
}

void UITween::UpdateCurrentGradientColorValue() {
    uIComponentColor() = colorGradient.At(currentGradient);
}

UiImage* UITween::GetUIImage() const {
    return CachedComponent(_uiImage);
}

CanvasGroup* UITween::GetCanvasGroup() const {
    return CachedComponent(canvasGroup);
}

SpriteRenderer* UITween::GetSpriteRender() const {
    return CachedComponent(spriteRenderer);
}

void UITween::CheckAndAddCanvasGroup() {
    if (!GetCanvasGroup())
        canvasGroup = &Object().Add<CanvasGroup>();
}

void UITween::UpdateShowStartValue(const TweenList& list) {
    ForEachLive(list, &UITween::UpdateShowStartValue);
}

void UITween::UpdateTargetValue(const TweenList& list) {
    ForEachLive(list, &UITween::UpdateTargetValue);
}

void UITween::UpdateHideValue(const TweenList& list) {
    ForEachLive(list, &UITween::UpdateHideValue);
}

void UITween::UpdateCurrentGradientColorValue(const TweenList& list) {
    ForEachLive(list, &UITween::UpdateCurrentGradientColorValue);
}

void UITween::PaterConfigureFromTemplateTween(UITween& target, const UITween& templateTween) {
    static_cast<NamedTweenSettings&>(target) = templateTween;
    // A template that targets its own object would leave the copy animating the template, so the
    // copy is pointed at its own object instead. Any other root target is shared by both.
    if (templateTween.rootTarget.Get() == &templateTween.Object())
        target.rootTarget = &target.Object();

    target.tweenType = templateTween.tweenType;
    target.startAlpha = templateTween.startAlpha;
    target.showTargetAlpha = templateTween.showTargetAlpha;
    target.hideAlpha = templateTween.hideAlpha;
    target.OverCallBack = templateTween.OverCallBack;
    target.TweenStartEvent = templateTween.TweenStartEvent;
    target.TweenOverEvent = templateTween.TweenOverEvent;
}

AnimatedProperty UITween::Property() {
    switch (tweenType) {
    case UITweenType::CanvasGroupAlpha:
        return AnimateField(GetCanvasGroup(), &CanvasGroup::alpha, {startAlpha, showTargetAlpha, hideAlpha});
    case UITweenType::FillAmount:
        return AnimateField(GetUIImage(), &UiImage::fillAmount, {startFillAmont, showTargetFillAmont, hideFillAmont});
    case UITweenType::uiColorGradient:
        return GradientProperty();
    default:
        // The remaining kinds are cast by number, so each needs the same value in BasicKind as in
        // UITweenType.
        return BasicProperty(static_cast<BasicKind>(tweenType));
    }
}

void UITween::OnShowBegun() {
    // The start event waits for the show delay, so it comes when the delay has run out and not
    // when the show is requested.
    CallAfter(this, showDelayTime, &UITween::RaiseTweenStartEvent).Unscaled();
}

// A snap to the start pose counts as a start and one to the hidden pose as an end; the shown
// target raises neither event.
void UITween::OnSnap(TweenPose pose) {
    if (pose == TweenPose::ShowStart)
        RaiseTweenStartEvent();
    else if (pose == TweenPose::Hide)
        RaiseTweenOverEvent();
}

AnimatedProperty UITween::GradientProperty() {
    // The gradient paints through the target of a plain colour tween. Without one the property
    // stays empty, and Capture then stores nothing.
    if (!BasicProperty(BasicKind::uiColor).target)
        return {};
    const PoseFields<float> positions{showStartColorGradient, showTargetColorGradient, hideColorGradient};
    // The animated number is the place on the gradient; each write goes through GradientValue,
    // which repaints the colour as well.
    return Animate(
        *this, positions, [this] { return currentGradient; }, std::bind_front(&UITween::GradientValue, this));
}

void UITween::Capture(TweenPose pose) {
    // The group has to exist before Property looks it up, because Property only fetches the
    // component and doesn't add one.
    if (tweenType == UITweenType::CanvasGroupAlpha)
        CheckAndAddCanvasGroup();
    if (const AnimatedProperty property = Property(); property.target)
        property.capture(pose);
}

} // namespace Quorvel::Widget
