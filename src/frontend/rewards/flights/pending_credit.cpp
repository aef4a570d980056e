#include "frontend/rewards/flights/pending_credit.h"

#include "foundation/data/main.h"

using namespace engine;

void PendingCredit::SettleAfter(float seconds, std::function<void()> credit) {
    // The player's record cannot be fetched for the first time while the game quits.
    Main::Sington();

    PendingCredit& pending = SceneObject::Create("PendingCredit").Add<PendingCredit>();
    pending.credit = std::move(credit);
    pending.StartTask(pending.SettleLater(seconds));
}

Task PendingCredit::SettleLater(float seconds) {
    co_await UnscaledSeconds(seconds);
    Object().Destroy();
    Settle();
}

void PendingCredit::Settle() {
    if (const std::function<void()> due = std::exchange(credit, nullptr))
        due();
}
