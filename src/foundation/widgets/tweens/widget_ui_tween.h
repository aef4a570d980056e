#pragma once

#include "foundation/widgets/tweens/named_tween.h"

namespace engine {
class CanvasGroup;
class UiImage;
} // namespace engine

namespace Quorvel::Widget {

class UITween;
using TweenList = std::vector<engine::Ref<UITween>>;

/// The tweens that a group operation reaches: those of an id, of several ids, one component or several.
class TweenSelection {
public:
    TweenSelection(const char* id) : ids{id} {}
    TweenSelection(std::string id) : ids{std::move(id)} {}
    TweenSelection(std::vector<std::string> ids) : ids(std::move(ids)) {}
    /// A missing item is logged as an error; in a list it is passed over.
    TweenSelection(engine::Ref<UITween> item);
    TweenSelection(UITween* item);
    TweenSelection(TweenList items) : items(std::move(items)) {}

    void ForEach(const std::function<void(NamedTween&)>& action) const;

private:
    std::vector<std::string> ids;
    TweenList items;
};

/// The named tween of the screen stack's panels. It has more kinds than ::UITween, events, and ids of its own.
class UITween final : public NamedTween {
public:
    enum class UITweenType {
        uiPosition,
        uiScale,
        uiRotate,
        uiRectTransfrom,
        uiColor,
        CanvasGroupAlpha,
        FillAmount,
        uiColorGradient
    };
    BOOST_DESCRIBE_NESTED_ENUM(UITweenType, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor, CanvasGroupAlpha,
                               FillAmount, uiColorGradient)

    UITweenType tweenType = UITweenType::uiPosition;
    /// When false, a hide moves on from wherever the property is.
    bool isHideFromTarget = true;

    float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
    float startFillAmont = 0, showTargetFillAmont = 0, hideFillAmont = 0;
    engine::Gradient colorGradient;
    /// Positions on the gradient.
    float currentGradient = 0;
    float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;

    /// Run once, by the next completion.
    std::function<void()> OverCallBack;
    engine::Event<> TweenStartEvent, TweenOverEvent;

    // Groups of tweens. Unless `ingorePreState` is set, one that is already shown (or hidden) is left alone.

    static void ShowTween(const TweenSelection& tweens, bool ingorePreState);
    static void HideTween(const TweenSelection& tweens, bool ingorePreState);
    static void SetTweenShow(const TweenSelection& tweens) { tweens.ForEach(&NamedTween::SetShow); }
    static void SetTweenTarget(const TweenSelection& tweens) { tweens.ForEach(&NamedTween::SetTarget); }
    static void SetTweenHide(const TweenSelection& tweens) { tweens.ForEach(&NamedTween::SetHide); }
    static void ToggleToState(const TweenSelection& tweens, bool showFlag, bool ingorePreState, bool withoutTween);
    static bool GetIsTweening(std::string_view tweenId) { return totalTweenList->IsTweening(tweenId); }

    // All the tweens of this one's id.

    void ShowAllThisName();
    void HideAllThisName();
    void SetUIShowByName() { SetTweenShow(tweenName); }
    void SetUITargetByName() { SetTweenTarget(tweenName); }
    void SetUIHideByName() { SetTweenHide(tweenName); }

    // This tween.

    void TweenOver() override;
    void RaiseTweenStartEvent() { TweenStartEvent.Raise(); }
    void RaiseTweenOverEvent() { TweenOverEvent.Raise(); }
    void PerformOnHideTweens(const std::function<void()>& /*callBack*/) { Hide(); }
    /// Stops a hide that is under way, and forgets what was to follow it.
    void CancelHide();
    engine::Ref<UITween> GetTweenHandler() const { return m_handler; }

    // The live values of its object. Each throws DeadReference when the object lacks the component.

    engine::Vec3 GetPositionValue() const;
    void SetPositionValue(engine::Vec3 position);
    engine::Vec2 GetUiRectSizeValue() const;
    void SetUiRectSizeValue(engine::Vec2 size);
    engine::Vec3 GetRotationValue() const { return Pose().LocalAngles(); }
    void SetRotationValue(engine::Vec3 degrees) { Pose().SetLocalAngles(degrees); }
    engine::Vec3 GetScaleValue() const { return Pose().LocalScale(); }
    void SetScaleValue(engine::Vec3 scale) { Pose().SetLocalScale(scale); }
    engine::Color GetColorValue() const { return uIComponentColor(); }
    engine::Color& uIComponentColor() const;
    float& AlphaValue() const;
    float& FillAmountValue() const;
    /// Moves to that place on the gradient, and takes its colour.
    void GradientValue(float position);
    void UpdateCurrentGradientColorValue();

    engine::UiImage* GetUIImage() const;
    engine::CanvasGroup* GetCanvasGroup() const;
    engine::SpriteRenderer* GetSpriteRender() const override;
    void CheckAndAddCanvasGroup();

    // For authoring: the live value becomes a pose.

    void UpdateShowStartValue() { Capture(TweenPose::ShowStart); }
    void UpdateTargetValue() { Capture(TweenPose::ShowTarget); }
    void UpdateHideValue() { Capture(TweenPose::Hide); }
    static void UpdateShowStartValue(const TweenList& list);
    static void UpdateTargetValue(const TweenList& list);
    static void UpdateHideValue(const TweenList& list);
    static void UpdateCurrentGradientColorValue(const TweenList& list);
    /// Copies all but `isHideFromTarget`, the fill and gradient settings, and the handler.
    static void PaterConfigureFromTemplateTween(UITween& target, const UITween& templateTween);

private:
    friend class TweenSelection;

    TweenRegistry& Registry() const override { return *totalTweenList; }
    AnimatedProperty Property() override;
    bool HidesFromTarget() const override { return isHideFromTarget; }
    void OnShowBegun() override;
    void OnSnap(TweenPose pose) override;

    AnimatedProperty GradientProperty();
    void Capture(TweenPose pose);

    static inline engine::PerRun<TweenRegistry> totalTweenList;
    engine::Ref<UITween> m_handler;
    mutable engine::Ref<engine::UiImage> _uiImage;
    mutable engine::Ref<engine::CanvasGroup> canvasGroup;
    mutable engine::Ref<engine::SpriteRenderer> spriteRenderer;

    DESCRIBE(Quorvel::Widget::UITween, NamedTween, tweenType, isHideFromTarget, startAlpha, showTargetAlpha, hideAlpha,
             startFillAmont, showTargetFillAmont, hideFillAmont, colorGradient, currentGradient, showStartColorGradient,
             showTargetColorGradient, hideColorGradient, m_handler, TweenStartEvent, TweenOverEvent, ShowAllThisName,
             HideAllThisName, SetUIShowByName, SetUITargetByName, SetUIHideByName, TweenOver, RaiseTweenStartEvent,
             RaiseTweenOverEvent)
};

} // namespace Quorvel::Widget
