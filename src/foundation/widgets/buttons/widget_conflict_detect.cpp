/*
 * Switches parts of a screen between two layouts, depending on whether listed panels are in the
 * stack. CheckState runs in every frame but applies a layout only when the answer differs from
 * preStateFlag.
 */
#include "foundation/widgets/buttons/widget_conflict_detect.h"

#include "foundation/ui/toggle_active.h"
#include "foundation/widgets/stack/widget_manager.h"

#include <algorithm>

using namespace engine;
using Quorvel::Widget::WidgetManager;

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    return std::ranges::any_of(ids, [=](WidgetName id) { return CheckIsTargetWidgetState(id, requireTopWidget); });
}

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    const WidgetManager* stack = WidgetManager::Instance();
    // Without a stack no panel counts as shown, so the state is available.
    return stack && (stack->CheckTopWidget(id) || (!requireTopWidget && stack->CheckWidget(id)));
}

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag)
        SetState();
}

void WidgetConflictDetect::SetState() {
    // Only this overload records the applied state; the one that takes a flag leaves both fields
    // alone.
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::SetState(bool flag) {
    ToggleOjectActive(setActiveItems, flag);
    ToggleOjectActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(Vec3 scale) {
    for (const Ref<UiRect> item : scaleItems)
        item->Pose().SetLocalScale(scale);
}

void WidgetConflictDetect::SetPosition(Vec3 position) {
    for (const Ref<UiRect> item : positionItems)
        item->SetPositionWithDepth(position);
}

void WidgetConflictDetect::OnFirstFrame() {
    // Applied directly because preStateFlag starts as true: if the screen is available from the
    // start, CheckState would see no change and never set that layout.
    SetState(CheckAvailable());
}
