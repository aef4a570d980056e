/*
 * Connects screen components to the offer wall's static functions. The button passes its taps on
 * and recomputes its state from the wall on each check, so its two flags are results, not
 * settings. The reward component registers as a handler while enabled and raises its event with
 * each total it receives.
 */
#include "promotion/offerwall/promot_offer_wall_button.h"

#include "engine/ui/layout/layout_groups.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/protocol/promot_debug.h"

#include <fmt/format.h>

using namespace engine;

namespace PromotSystem {

void PromotOfferWallButton::ShowOfferWall() {
    PromotOfferWallList::ShowOfferWall();
}

void PromotOfferWallButton::TryClaimOfferWallReward() {
    PromotOfferWallList::TryClaimOfferWallReward();
}

void PromotOfferWallButton::CheckButtonState(bool /*ignorePreState*/) {
    offerWallFlag = PromotOfferWallList::CheckAllowOfferWallButton();
    waitCliamStateFlag = PromotOfferWallList::CheckNeedClaimReward(true);
    SetButtonState();
}

void PromotOfferWallButton::SetButtonState() {
    PromotDetailFillItem::SetActive(childRootItem.Get(), offerWallFlag);
    // ignored has to be the opposite of offerWallFlag, so equal values mean it is out of date; it
    // is written only then, although the check runs each frame.
    if (rootLayoutElement && rootLayoutElement->ignored == offerWallFlag)
        rootLayoutElement->ignored = !offerWallFlag;
    PromotDetailFillItem::SetActive(waitCliamRewardStateItems, waitCliamStateFlag);
    PromotDetailFillItem::SetActive(notWaitClaimRewardStateItems, !waitCliamStateFlag);
}

void PromotOfferWallRewardRegister::OnEnable() {
    PromotOfferWallList::AddOnOfferWallReward(*this, [this](int total) { ReceiveOfferReward(total); });
}

void PromotOfferWallRewardRegister::OnDisable() {
    PromotOfferWallList::RemoveOnOfferWallReward(*this);
}

void PromotOfferWallRewardRegister::ReceiveOfferReward(int value) {
    PromotDebug::Log(fmt::format("{}.ReceiveOfferReward. value:({})", Object().name, value), *this);
    OnOfferWallRewardEvent.Raise(value);
}

} // namespace PromotSystem
