/*
 * Connects an unlock-all offer to its panel and announces a success. The panel's callback reaches
 * the subclass, which unlocks its records and then calls AnnounceSuccess.
 */
#include "frontend/unlocking/unlock_all_items.h"

#include "foundation/notifications/notification_center.h"

void UnlockAllOffer::OnFirstFrame() {
    unlockTypePanel->UpdatePriceTexts();
    unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
    unlockTypePanel->SetUnlockSuccessCallback({this, &UnlockAllOffer::UnlockAllSuccess});
    NotificationCenter::DefaultCenter().AddObserver(this, "PurchaseRewardEvent");
}

void UnlockAllOffer::AnnounceSuccess() {
    NotificationCenter& center = NotificationCenter::DefaultCenter();
    for (const std::string& message : unlockSuccessMessages)
        center.PostNotification(this, message);
    // Needs the records unlocked already, as it hides the offer when none is locked.
    FreshState();
    center.PostNotification(this, "PurchaseRewardEvent");
}
