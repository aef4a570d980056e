/*
 * Shows and hides a panel, with tweens or at once. Show cancels a pending hide before it switches
 * the object on; an animated Hide leaves that to its tween's callback, so the object stays on
 * while the tween plays.
 */
#include "foundation/widgets/stack/widget.h"

#include "engine/ui/canvas.h"

using namespace engine;

namespace Quorvel::Widget {

UITween* Widget::UITweens() {
    if (!m_tween)
        m_tween = Get<UITween>();
    return m_tween.Get();
}

engine::CanvasGroup* Widget::CanvasGroup() const {
    // A failed lookup is not remembered, so the next call searches and logs again.
    if (!m_canvasGroup)
        m_canvasGroup = Get<engine::CanvasGroup>();
    if (!m_canvasGroup)
        LogError("<color=red>Attach CanvasGroup with Widget GameObject:</color>");
    return m_canvasGroup.Get();
}

void Widget::SetInteractable(bool interactable) {
    if (auto* group = CanvasGroup())
        group->interactable = interactable;
}

void Widget::Show(bool IsPlayTween) {
    // A hide that ran to its end now would switch off the panel that is being shown.
    UITween* tween = UITweens();
    if (tween)
        tween->CancelHide();

    // Listeners run before the object is switched on.
    OnShow.Raise();
    Object().SetActive(true);
    if (tween)
        IsPlayTween ? tween->Show() : tween->SetTarget();
    IsPlayTween ? UITween::ShowTween(uiTweenList, true) : UITween::SetTweenTarget(uiTweenList);

    m_isActive = true;
    SetInteractable(true);
}

void Widget::Hide(bool IsPlayTween) {
    OnHide.Raise();

    UITween* tween = UITweens();
    if (IsPlayTween) {
        if (tween) {
            // Must be set before the tween starts; it holds a reference to the object rather than
            // to this component.
            tween->OverCallBack = [panel = Ref(&Object())] { panel->SetActive(false); };
            tween->Hide();
        }
        UITween::HideTween(uiTweenList, true);
    } else {
        if (tween)
            tween->SetHide();
        UITween::SetTweenHide(uiTweenList);
        Object().SetActive(false);
    }
    // Turns false at once, even while the hide tween is still playing.
    m_isActive = false;
}

void Widget::OnCreate() {
    if (auto* tween = Get<UITween>())
        m_tween = tween;
}

} // namespace Quorvel::Widget
