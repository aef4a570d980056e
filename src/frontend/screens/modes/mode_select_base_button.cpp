/*
 * Gives the mode entries their common view of name, lock and offer. Selecting an entry leads to
 * FreshModeInfo, which hands the unlock panel a price and UnlockSuccess as its callback; a success
 * stores the unlock through SetIsUnlock and refreshes the same view. Subclasses decide lock and
 * mode, and call the base PlayMode and SaveChangeMode for the click event and the notification.
 */
#include "frontend/screens/modes/mode_select_base_button.h"

#include "engine/ui/graphics/label.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/sceneflow/loading.h"
#include "services/analytics/analytics_event.h"

using namespace engine;

void ModeSelectBaseButton::PlayMode() {
    AnalyticsEvent::LogItemClickEvent(modeName + " Enter");
}

void ModeSelectBaseButton::SaveChangeMode() {
    NotificationCenter::DefaultCenter().PostNotification(this, "SetModeUI");
}

void ModeSelectBaseButton::FreshModeNameText() {
    Object().name = modeName;
    for (Ref<Label> text : modeNameTexts)
        text->SetText(modeName);
}

void ModeSelectBaseButton::FreshSelectState(bool selected) {
    if (selected)
        FreshModeInfo();
    ToggleActive(selectFlags, selected);
    ToggleActive(unSelectFlags, !selected);
}

void ModeSelectBaseButton::FreshModeInfo() {
    FreshModeNameText();
    AnalyticsEvent::LogItemClickEvent(modeName + " Click");

    const bool unlocked = isUnlock();
    ToggleActive(lockStateItems, !unlocked);
    ToggleActive(hasUnLockStateItems, unlocked);
    // An unlocked entry leaves the panel's offer as it was.
    if (!unlocked) {
        unLockType->SetUnlockData(unLockItemPrice, true, {this, &ModeSelectBaseButton::UnlockSuccess});
        unLockType->SetUnlockAnalyticsAction(modeName);
    }

    // With the default format and the name "Free Ride", a locked entry reads "Unlock Free Ride
    // Now?".
    const std::string& format = unlocked ? hasUnLockDescribleFormat : lockDescribleFormat;
    if (unlockStateDescribleText)
        unlockStateDescribleText->SetText(ReplaceAll(format, "{0}", modeName));
}

void ModeSelectBaseButton::UnlockSuccess() {
    // Stored first, because the refresh asks isUnlock again to choose between the two sets of
    // items.
    SetIsUnlock(true);
    FreshModeInfo();
    NotificationCenter::DefaultCenter().PostNotification(this, "PurchaseRewardEvent");
    if (autoEnterModeAfterUnlock)
        PlayMode();
}

void ModeSelectBaseButton::LoadGameScene(std::string_view sceneName) {
    Loading::LoadScene(sceneName);
}

std::vector<Ref<ModeSelectBaseButton>> ModeSelectBaseButton::AllBelow(SceneObject& object) {
    std::vector<ModeSelectBaseButton*> entries = object.FindAllBelow<ModeSelectBaseButton>(Among::All);
    // ModeSelect remembers a choice by its position in this order, so moving entries past one
    // another changes what a stored index refers to.
    std::ranges::sort(entries, {}, [](const ModeSelectBaseButton* entry) { return entry->Pose().Position().x; });
    return {entries.begin(), entries.end()};
}

void ModeSelectBaseButton::OnFirstFrame() {
    NotificationCenter::DefaultCenter().AddObserver(this, "PurchaseRewardEvent");
}
