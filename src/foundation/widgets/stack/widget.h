#pragma once

#include "foundation/widgets/stack/widget_name.h"
#include "foundation/widgets/tweens/widget_ui_tween.h"

namespace Quorvel::Widget {

/// What the screen stack asks of a panel.
class IWidget {
public:
    virtual WidgetName GetId() const = 0;
    virtual void SetId(WidgetName id) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void SetIsPoolOnLoad(bool pooled) = 0;

    /// Every push calls it, before Show.
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;

protected:
    ~IWidget() = default;
};

/// Raised when a panel begins to show or to hide; its listeners are set on the panel's template.
using WidgetEvent = engine::Event<>;

/// A panel of the screen stack. Its object carries a canvas group, and usually the tween that shows and hides it.
class Widget : public engine::Component, public IWidget {
public:
    /// Played along with its own tween.
    TweenList uiTweenList;
    WidgetEvent OnShow, OnHide;

    WidgetName GetId() const override { return m_id; }
    void SetId(WidgetName id) override { m_id = id; }
    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    bool IsPoolOnLoad() const override { return m_isPool; }
    void SetIsPoolOnLoad(bool pooled) override { m_isPool = pooled; }
    bool IsDialogWidget() const { return m_isDialog; }
    void SetIsDialogWidget(bool dialog) { m_isDialog = dialog; }

    /// Its own tween, or none.
    UITween* UITweens();
    void SetUITweens(engine::Ref<UITween> tween) { m_tween = tween; }
    /// Looked up once and kept. None, with an error logged, when the object has none.
    engine::CanvasGroup* CanvasGroup() const;
    void SetInteractable(bool interactable);

    void Init() override {}
    void Show(bool IsPlayTween) override;
    void Hide(bool IsPlayTween) override;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }
    void UpdateWidget() override {}
    void DestroyWidget() override { Object().Destroy(); }

protected:
    void OnCreate() override;

private:
    WidgetName m_id{};
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Ref<UITween> m_tween;
    mutable engine::Ref<engine::CanvasGroup> m_canvasGroup;

    DESCRIBE(Widget, Component, m_id, m_isActive, m_isPool, m_isDialog, m_tween, uiTweenList, OnShow, OnHide, Show,
             Hide, SetShow, SetHide, DestroyWidget)
};

} // namespace Quorvel::Widget
