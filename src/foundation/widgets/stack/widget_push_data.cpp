/*
 * Hands a kept request to the scene's widget stack, if there is one, and gives it as
 * comma-separated text without firstChild and isPlayShowTween.
 */
#include "foundation/widgets/stack/widget_push_data.h"

#include "foundation/widgets/stack/widget_manager.h"

using namespace engine;

namespace Quorvel::Widget {

Widget* WidgetPushData::Push() const {
    WidgetManager* stack = WidgetManager::Instance();
    return stack ? stack->Push(*this) : nullptr;
}

std::string WidgetPushData::ToString() const {
    return Join(
        {ToText(compositieId), ToText(id), ToText(isPlayHideTween), ToText(lastActive), ToText(lastInteractive)}, ", ");
}

} // namespace Quorvel::Widget
