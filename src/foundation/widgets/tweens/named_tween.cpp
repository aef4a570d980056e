/*
 * Moves one property of an object between its start, target and hide poses. Show and Hide set the
 * flags and switch on the root target in Announce, start the tween in Play, then add delay, passes
 * and easing through the returned handle. On completion TweenOver clears isTweening, switches the
 * root target by the flags and may play another id through the registry. The snaps set a pose
 * directly, without a tween.
 */
#include "foundation/widgets/tweens/named_tween.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"

using namespace engine;

void NamedTween::Show() {
    Announce(true, showDelayTime, "KAVOUIShow");
    OnShowBegun();

    const Tween tween = Play(TweenPose::ShowStart, TweenPose::ShowTarget, showTime);
    tween.After(showDelayTime).Passes(showLoopTime, showLoopType);
    useShowAnmation ? tween.Eased(showAnimationCurve) : tween.Eased(showEase);
}

void NamedTween::Hide() {
    Announce(false, hideDelayTime, "KAVOUIHide");

    // Without a start pose, the hide sets out from the property's present value.
    const auto from = HidesFromTarget() ? std::optional(TweenPose::ShowTarget) : std::nullopt;
    const Tween tween = Play(from, TweenPose::Hide, hideTime);
    tween.After(hideDelayTime).Passes(hideLoopTime, hideLoopType);
    useHideAnmation ? tween.Eased(hideAnimationgCurve) : tween.Eased(hideEase);
}

UiRect* NamedTween::GetRectTrandform() const {
    return CachedComponent(rectTransform);
}

Graphic* NamedTween::GetImage() const {
    return CachedComponent(image);
}

SpriteRenderer* NamedTween::GetSpriteRender() const {
    return Get<SpriteRenderer>();
}

AnimatedProperty NamedTween::BasicProperty(BasicKind kind) {
    // These hold references to this component's own fields, so the returned property reads and
    // captures the live settings and must not outlive the component.
    const PoseFields<Vec3> positions{showStartPosition, showTargetPosition, hidePosition};
    const PoseFields<Vec3> scales{showStartScale, showTargetScale, hideScale};
    const PoseFields<Vec3> angles{showStartAngle, showTargetAngle, hideAngle};
    const PoseFields<Vec2> sizes{showStartSize, showTargetSize, hideSize};
    const PoseFields<Color> tints{showStartColor, showTargetColor, hideColor};

    switch (kind) {
    case BasicKind::uiPosition:
        if (isTransfromPosition)
            return AnimatePlacement(&Pose(), &Transform::LocalPosition, &Transform::SetLocalPosition, positions);
        return AnimatePlacement(GetRectTrandform(), &UiRect::PositionWithDepth, &UiRect::SetPositionWithDepth,
                                positions);
    case BasicKind::uiScale:
        return AnimatePlacement(&Pose(), &Transform::LocalScale, &Transform::SetLocalScale, scales);
    case BasicKind::uiRotate: {
        AnimatedProperty turn = AnimatePlacement(&Pose(), &Transform::LocalAngles, &Transform::SetLocalAngles, angles);
        // Only the movement is replaced, by a tween made for angles; putAt and capture stay as
        // AnimatePlacement made them.
        turn.moveTo = [=, this](TweenPose to, float seconds) { return TweenLocalAngles(Pose(), angles[to], seconds); };
        return turn;
    }
    case BasicKind::uiRectTransfrom:
        return AnimatePlacement(GetRectTrandform(), &UiRect::SizeOverAnchor, &UiRect::SetSizeOverAnchor, sizes);
    case BasicKind::uiColor:
        return isSprite ? AnimateField(GetSpriteRender(), &SpriteRenderer::color, tints)
                        : AnimateField(GetImage(), &Graphic::color, tints);
    }
    return {};
}

void NamedTween::TweenOver() {
    // This comes before PlayNext, which without a delay may start this very tween again and set
    // the flag anew.
    isTweening = false;
    SetActive();

    if (useTweenOverCall && isShow)
        PlayNext(ShowOverNextIDToPlayer, showOverIsUseShow, ShowOverNextIDToPlayerDelay);
    if (useTweenOverCall && isHide)
        PlayNext(HideOverNextIDToPlayer, HideOverIsUseShow, HideOverNextIDToPlayerDelay);
}

void NamedTween::OnCreate() {
    isTweening = false;
    SetActive();
}

void NamedTween::OnFirstFrame() {
    if (autoPlay)
        Show();
    if (autoPlayThisID)
        ShowUIByName();
}

void NamedTween::Announce(bool show, float delay, std::string_view message) {
    if (rootTarget)
        rootTarget->SetActive(true);
    isShow = show;
    isHide = !show;
    // The string view is kept until the delay is over, so the text must live that long; Show and
    // Hide pass literals.
    CallAfter(this, delay, [=, this] { Object().Send(message); }).Unscaled(ignoreTimeScale);
}

Tween NamedTween::Play(std::optional<TweenPose> from, TweenPose to, float seconds) {
    const AnimatedProperty property = Property();
    if (!property.target)
        return waitForDestroyTweener = {};

    // The start pose is set at once, even when a delay then holds the movement back. A related
    // tween skips it and treats the end pose as an offset: from x = 20, a target of 50 ends at 70.
    if (from && !isRelated)
        property.putAt(*from);
    isTweening = true;
    waitForDestroyTweener = property.moveTo(to, seconds);
    return waitForDestroyTweener.Unscaled(ignoreTimeScale).Relative(isRelated).Then(this, &NamedTween::TweenOver);
}

void NamedTween::Snap(TweenPose pose) {
    isShow = pose == TweenPose::ShowTarget;
    isHide = !isShow;
    OnSnap(pose);

    if (const AnimatedProperty property = Property(); property.target) {
        // A tween left running would move the property off the pose again.
        StopTweens(*property.target);
        property.putAt(pose);
        isTweening = false;
    }
    SetActive();
}

void NamedTween::SetActive() {
    // While neither flag is set, the root target is left as it is.
    if (rootTarget && isShow)
        rootTarget->SetActive(showActive);
    if (rootTarget && isHide)
        rootTarget->SetActive(hideActive);
}

void NamedTween::PlayNext(const std::string& id, bool show, float delay) const {
    // The next id plays even when this tween has gone by then.
    const auto play = [=, &registry = Registry()] {
        // The lambda has its own copy of the id and reads no member, so it does not depend on this
        // tween. An empty id plays nothing, as ForEach returns at once.
        registry.ForEach(id, show ? &NamedTween::Show : &NamedTween::Hide);
    };
    if (delay == 0)
        play();
    else
        CallAfter(nullptr, delay, play).Unscaled(ignoreTimeScale);
}
