/*
 * Drives the panel on which a play mode is picked. The first frame hands the debug flag to the
 * entries, snaps the panel shut if asked and makes a first choice. Later choices go through
 * OnModeSelect, which marks one entry as selected and stores its index in the settings.
 */
#include "frontend/screens/modes/mode_select.h"

#include "foundation/widgets/tweens/ui_tween.h"
#include "frontend/screens/modes/mode_select_base_button.h"
#include "services/analytics/analytics_event.h"

using namespace engine;

namespace {

constexpr std::string_view panelTween = "ModelPanel";

} // namespace

int ModeSelect::LastChooseModeIndex() const {
    return StoredSettings::Int(LastChooseModeIndexPrefKey, 0);
}

void ModeSelect::SetLastChooseModeIndex(int index) {
    StoredSettings::SetInt(LastChooseModeIndexPrefKey, index);
}

void ModeSelect::OnFirstFrame() {
    // Done before InitSelect, because choosing an entry reads its lock, and the lock of free ride
    // depends on this flag.
    for (Ref<ModeSelectBaseButton> entry : modeList)
        entry->debugUnlock = debugUnlock;
    if (autoHideInStart)
        TogglePanel(false, true);
    InitSelect();
}

void ModeSelect::InitSelect() {
    // Chosen before the flag is cleared, since FirstChoice reads it.
    const Ref<ModeSelectBaseButton> choice = FirstChoice();
    *isFirstShowUp = false;
    OnModeSelect(choice, true);
}

Ref<ModeSelectBaseButton> ModeSelect::FirstChoice() const {
    if (initWithLockMode && (*isFirstShowUp || !onlyFirstShowInitWithLockMode)) {
        for (Ref<ModeSelectBaseButton> entry : modeList)
            if (!entry->isUnlock())
                return entry;
    } else if (initWithLastMode) {
        if (const int last = LastChooseModeIndex(); last >= 0 && last < std::ssize(modeList))
            return modeList[last];
    }
    // Also reached when initWithLockMode applies but nothing is locked, or when the stored index
    // no longer fits the list. A button already set wins over the last entry; with neither the
    // result is null, which OnModeSelect logs.
    return currentModeButton || modeList.empty() ? currentModeButton : modeList.back();
}

void ModeSelect::OnModeSelect(Ref<ModeSelectBaseButton> button, bool forceFresh) {
    if (!button)
        return LogError("Null evt Error");
    // Choosing the current entry again only refreshes its details. The first selection forces the
    // full pass, as currentModeButton may be set before any flags have been toggled.
    if (!forceFresh && button == currentModeButton)
        return button->FreshModeInfo();

    for (int index = 0; index < std::ssize(modeList); ++index) {
        if (modeList[index] == button)
            SetLastChooseModeIndex(index);
        else
            modeList[index]->FreshSelectState(false);
    }
    button->FreshSelectState(true);
    currentModeButton = button;
}

void ModeSelect::OnPlayCurrentSeelctMode() {
    if (currentModeButton && currentModeButton->isUnlock())
        currentModeButton->PlayMode();
}

void ModeSelect::TogglePanel(bool show, bool init) {
    if (init) {
        show ? UITween::SetTweenTarget(panelTween) : UITween::SetTweenHide(panelTween);
    } else if (show) {
        AnalyticsEvent::LogItemShowEvent("Unlock Mode panel");
        UITween::ShowTween(panelTween);
    } else {
        AnalyticsEvent::LogEventName("Hide Unlock Mode panel");
        UITween::HideTween(panelTween);
    }
}

void ModeSelect::RefreshModeData() {
    for (Ref<ModeSelectBaseButton> entry : modeList)
        entry->RefreshModeData();
}

void ModeSelect::GetModeList() {
    modeList = ModeSelectBaseButton::AllBelow(Object());
}
