/*
 * Passes a pointer event of the configured type on to one of two separate tween families; the
 * second also calls tweens already shown or hidden.
 */
#include "foundation/widgets/tweens/tween_triggers.h"

#include "foundation/widgets/tweens/ui_tween.h"
#include "foundation/widgets/tweens/widget_ui_tween.h"

void TweenTrigger::TriggerOn(UITweenButtonEventType happened) {
    if (happened == type)
        Trigger();
}

void UITBtnTrigger::Trigger() {
    for (const std::string& id : ids)
        useShow ? UITween::ShowTween(id) : UITween::HideTween(id);
}

void Quorvel::Widget::UITBtnTrigger::Trigger() {
    useShow ? UITween::ShowTween(ids, true) : UITween::HideTween(ids, true);
}
