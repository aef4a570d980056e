/*
 * Splits one flag over two opposite sides: the available lists receive it as it is, the
 * unavailable lists its negation, for components and objects alike.
 */
#include "promotion/items/promot_video_player_states.h"

#include "promotion/items/promot_detail_fill_item.h"

namespace PromotSystem {

void PromotVideoPlayerStates::SetTargetState(bool available) {
    PromotDetailFillItem::SetEnable(availableBehaviours, available);
    PromotDetailFillItem::SetEnable(unAvailableBehaviours, !available);
    PromotDetailFillItem::SetActive(availableItems, available);
    PromotDetailFillItem::SetActive(unAvailableItems, !available);
}

} // namespace PromotSystem
