/*
 * Switches a scene's objects to the play mode in force, once at start and again on each SetModeUI
 * notification. Every pass asks the mode items for their state and sorts their objects into a
 * shown and a hidden list.
 */
#include "frontend/screens/modes/mode_select_ui_setter.h"

#include "foundation/notifications/notification_center.h"

void ModeSelectUISetter::SetModeUI() {
    flags.clear();
    for (const ModeItems& mode : modeItems)
        flags.push_back(mode.IsCurrentMode());
    SetModeUI(flags, false);
}

void ModeSelectUISetter::SetModeUI(const std::vector<bool>& current, bool all) {
    Objects shown, hidden;
    for (size_t index = 0; index < modeItems.size(); ++index) {
        // A missing flag counts as false: {true} for two items shows the first one's objects and
        // hides the second's.
        const bool isCurrent = index < current.size() && current[index];
        AddTOItemList(shown, hidden, all || isCurrent, modeItems[index].items);
        if (isCurrent && !all)
            modeItems[index].InvokeInit();
    }

    // In this order, so that an object which several modes share ends up shown.
    ToggleOjectActive(hidden, false);
    ToggleOjectActive(shown, true);
}

void ModeSelectUISetter::OnCreate() {
    if (setInAwake)
        SetModeUI();
}

void ModeSelectUISetter::OnFirstFrame() {
    Observe();
    if (!setInAwake)
        SetModeUI();
}

void ModeSelectUISetter::Observe() {
    NotificationCenter::DefaultCenter().AddObserver(this, "SetModeUI");
}
