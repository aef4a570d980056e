/*
 * Derives from the locks of the listed modes which objects to show.
 */
#include "frontend/screens/modes/mode_unlock_state_items.h"

void ModeUnlockStateItems::CheckShowItems() {
    showItems.clear();
    hideItems.clear();
    for (engine::Ref<ModeSelectBaseButton> entry : modeList) {
        const bool unlocked = entry->isUnlock();
        AddItem(showItems, hideItems, unlocked, entry->hasUnLockStateItems);
        AddItem(showItems, hideItems, !unlocked, entry->lockStateItems);
    }

    // Taking shared objects off the hide list keeps them from being switched off and on in every
    // frame.
    CullItems(hideItems, showItems);
    ToggleActive(hideItems, false);
    ToggleActive(showItems, true);
}
