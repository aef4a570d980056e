/*
 * Turns the panel stack into a static list of push requests and later replays it. CacheWidgets
 * describes and pops the top panel until none is left; PushCacheWidgets hands the list over in one
 * call. The button picks between them by whether the list is empty.
 */
#include "foundation/widgets/buttons/widget_pop_and_cache_button.h"

#include "foundation/widgets/stack/widget_manager.h"

using namespace engine;
using namespace Quorvel::Widget;

namespace {

WidgetPushData RequestForTop(const WidgetManager& stack) {
    // Needs at least one panel on the stack; the one beneath may be missing.
    const Widget& top = *stack.GetTopWidget();
    const Widget* beneath = stack.GetWidget(1);
    const CanvasGroup* groupBeneath = beneath ? beneath->CanvasGroup() : nullptr;
    return {
        .id = top.GetId(),
        .isPlayHideTween = false,
        .lastActive = true,
        .lastInteractive = groupBeneath && groupBeneath->interactable,
        .firstChild = top.Object().SiblingIndex() == 0,
    };
}

} // namespace

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    // Worked out before the push, which empties the list.
    const bool waiting = !cacheWidgets->empty() && !WidgetManager::HasPanels();
    if (pushCache)
        PushCacheWidgets();
    return waiting;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    const std::vector<WidgetPushData> requests = std::exchange(*cacheWidgets, {});
    if (WidgetManager* stack = WidgetManager::Instance())
        stack->PushWidgets(requests);
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets->empty())
        LogError("Already Cache widgets before, Please push it before cache widgets again");

    while (WidgetManager::HasPanels()) {
        // Described before the pop, while it is still on top. Inserting at the front restores the
        // order: with C over B over A, the list grows as C, then B C, then A B C.
        cacheWidgets->insert(cacheWidgets->begin(), RequestForTop(*WidgetManager::Instance()));
        WidgetManager::Instance()->Pop(false);
    }
}

void WidgetPopAndCacheButton::OnButtonClick() {
    cacheWidgets->empty() ? CacheWidgets() : PushCacheWidgets();
}

void WidgetPopAndCacheButton::OnFirstFrame() {
    if (!button)
        button = Get<Button>();
    button->onClick.Add(this, &WidgetPopAndCacheButton::OnButtonClick);
}
