/*
 * Opens or closes a stack panel from a button. A click schedules OnButtonClick, which pops or
 * pushes, while OnFrame marks the state item by the same top-of-stack test.
 */
#include "foundation/widgets/buttons/widget_button.h"

#include "foundation/widgets/stack/widget_manager.h"

using namespace engine;
using namespace Quorvel::Widget;

bool WidgetButton::CheckTopWidget(WidgetName id) {
    return WidgetManager::HasPanels() && WidgetManager::Instance()->CheckTopWidget(id);
}

void WidgetButton::OnButtonClickWithDelay() {
    CallAfter(this, actionDelayTime, &WidgetButton::OnButtonClick).Unscaled();
}

void WidgetButton::OnButtonClick() {
    // Decided after the delay, by the stack as it is then. With toggling off, it pushes even if
    // the panel is on top.
    togglePushAndPopClick&& CheckTopWidget(widgetData.id) ? OnPopClick() : OnPushClick();
}

void WidgetButton::OnPopClick() {
    if (WidgetManager::HasPanels())
        WidgetManager::Instance()->Pop(true);
}

void WidgetButton::OnFirstFrame() {
    if (!button)
        button = Get<Button>();
    if (button)
        button->onClick.Add(this, &WidgetButton::OnButtonClickWithDelay);
}

void WidgetButton::OnFrame() {
    if (widgetStateItem)
        widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}
