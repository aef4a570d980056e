#pragma once

#include "engine/scene/scene.h"
#include "foundation/widgets/tweens/animated_property.h"
#include "foundation/widgets/tweens/tween_registry.h"

namespace engine {
class Graphic;
class SpriteRenderer;
class UiRect;
} // namespace engine

/// What a designer sets on a named tween of either class, and the state that it is in.
struct NamedTweenSettings {
    /// The id by which it is played; many may share one.
    std::string tweenName;

    float showTime = 0.5f, hideTime = 0.5f; // seconds of one pass
    float showDelayTime = 0, hideDelayTime = 0;
    bool ignoreTimeScale = true;
    engine::Ease showEase = engine::Ease::Linear, hideEase = engine::Ease::Linear;
    /// Ease by the curves instead.
    bool useShowAnmation = false, useHideAnmation = false;
    engine::Curve showAnimationCurve, hideAnimationgCurve;
    int showLoopTime = 1, hideLoopTime = 1; // passes
    engine::LoopKind showLoopType = engine::LoopKind::Restart, hideLoopType = engine::LoopKind::Restart;

    /// At its first frame it shows itself, or every tween of its id.
    bool autoPlay = false, autoPlayThisID = false;
    /// It takes no start pose, and the end poses are offsets.
    bool isRelated = false;
    /// It moves the transform, not the rectangle.
    bool isTransfromPosition = false;
    /// It colours a sprite renderer, not a graphic.
    bool isSprite = false;

    bool isTweening = false;
    /// Which it was last told to do.
    bool isShow = false, isHide = false;

    /// When a show or a hide completes, it plays another id: after a delay, as a show or else as a hide.
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer, HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0, HideOverNextIDToPlayerDelay = 0;
    bool showOverIsUseShow = true, HideOverIsUseShow = true;

    engine::Vec3 showStartPosition{0}, showTargetPosition{0}, hidePosition{0};
    engine::Vec3 showStartAngle{0}, showTargetAngle{0}, hideAngle{0};
    engine::Vec3 showStartScale{0}, showTargetScale{0}, hideScale{0};
    engine::Vec2 showStartSize{0}, showTargetSize{0}, hideSize{0};
    engine::Color showStartColor, showTargetColor, hideColor;

    /// Active during a play, and afterwards as the two flags say. A tween inside it is out of reach while it is off.
    engine::Ref<engine::SceneObject> rootTarget;
    bool showActive = true, hideActive = false;
};

/// Shows and hides its object by moving one property between three poses. The base of both classes called UITween.
class NamedTween : public engine::Component, public NamedTweenSettings {
public:
    /// From the show-start pose to the show-target pose. Like Hide, it stops no tween that is still running.
    void Show();
    /// From the show-target pose to the hide pose.
    void Hide();

    /// The snaps stop every tween on the animated component. The show-start pose counts as hidden.
    void SetShow() { Snap(TweenPose::ShowStart); }
    void SetTarget() { Snap(TweenPose::ShowTarget); }
    void SetHide() { Snap(TweenPose::Hide); }

    void ShowUIByName() { Registry().ForEach(tweenName, &NamedTween::Show); }
    void HideUIByName() { Registry().ForEach(tweenName, &NamedTween::Hide); }

    /// Each is looked up once and kept; none when the object has none.
    engine::UiRect* GetRectTrandform() const;
    engine::Graphic* GetImage() const;
    /// Looked up at every call, unless a subclass keeps it.
    virtual engine::SpriteRenderer* GetSpriteRender() const;

protected:
    /// The kinds that both classes have.
    enum class BasicKind { uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor };
    BOOST_DESCRIBE_NESTED_ENUM(BasicKind, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor)

    AnimatedProperty BasicProperty(BasicKind kind);
    virtual void TweenOver();

    /// The component that the cache holds, else the object's own, which the cache then keeps.
    template <class Part>
    Part* CachedComponent(engine::Ref<Part>& cache) const {
        if (!cache)
            cache = Get<Part>();
        return cache.Get();
    }

    /// What the last show or hide made.
    engine::Tween waitForDestroyTweener;

private:
    virtual TweenRegistry& Registry() const = 0;
    virtual AnimatedProperty Property() = 0;
    virtual bool HidesFromTarget() const { return true; }
    /// Both come when the flags are set and the property has not yet been touched.
    virtual void OnShowBegun() {}
    virtual void OnSnap(TweenPose) {}

    void OnCreate() override;
    void OnEnable() override { Registry().AddTweenToList(*this); }
    void OnFirstFrame() override;
    void OnDisable() override { Registry().RemoveTweenFromList(*this); }
    void OnDestroy() override { waitForDestroyTweener.Stop(); }

    void Announce(bool show, float delay, std::string_view message);
    /// A tween that does nothing when the object lacks the animated component.
    engine::Tween Play(std::optional<TweenPose> from, TweenPose to, float seconds);
    void Snap(TweenPose pose);
    /// Switches the root target as the flags say.
    void SetActive();
    void PlayNext(const std::string& id, bool show, float delay) const;

    mutable engine::Ref<engine::UiRect> rectTransform;
    mutable engine::Ref<engine::Graphic> image;

    DESCRIBE(NamedTween, Component, tweenName, showTime, hideTime, showDelayTime, hideDelayTime, showEase, hideEase,
             useShowAnmation, useHideAnmation, showAnimationCurve, hideAnimationgCurve, ignoreTimeScale, showLoopTime,
             showLoopType, hideLoopTime, hideLoopType, autoPlay, autoPlayThisID, isTweening, isRelated,
             isTransfromPosition, isSprite, isShow, isHide, useTweenOverCall, ShowOverNextIDToPlayer,
             HideOverNextIDToPlayer, ShowOverNextIDToPlayerDelay, HideOverNextIDToPlayerDelay, showOverIsUseShow,
             HideOverIsUseShow, showStartPosition, showTargetPosition, hidePosition, showStartAngle, showTargetAngle,
             hideAngle, showStartScale, showTargetScale, hideScale, showStartSize, showTargetSize, hideSize,
             showStartColor, showTargetColor, hideColor, hideActive, showActive, rootTarget, Show, Hide, SetShow,
             SetTarget, SetHide, ShowUIByName, HideUIByName)
};
