/*
 * Gives each kind of house item its two answers for the refresh in PromotItem: whether a game is
 * ready, and which one to show. Both are passed on to the manager, which is looked up anew at each
 * call. Without a manager the answers are false and null, so the item empties its cards and keeps
 * waiting.
 */
#include "promotion/items/promot_item_kinds.h"

#include "promotion/manager/promot_system_managers.h"

namespace PromotSystem {

bool PromotInterstital::IsPromotInfoReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotInterstitialReady();
}

// The refresh asks for a pick only after readiness held, and passes the game now on the main card
// as cullItem. A null result is still allowed and counts as not ready.
PromotItem::Game PromotInterstital::GetPromotInfo(const Game& cullItem) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->GetPromotInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotFullScreenInterstitialReady();
}

PromotItem::Game PromotFullScreenInterstital::GetPromotInfo(const Game& cullItem) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->GetPromotFullScreenInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotVideo::IsPromotInfoReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotVideoReady();
}

PromotItem::Game PromotVideo::GetPromotInfo(const Game& cullItem) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->GetPromotVideoInfo(cullItem) : nullptr;
}

// The same targetGroup and resourceTypes go to the readiness test and to the pick, so both ask
// about the same kinds of media.
bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotResourceReady(targetGroup, resourceTypes);
}

PromotItem::Game PromotItem_UnSpecialItem::GetPromotInfo(const Game& cullItem) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->GetPromotResourceInfo(targetGroup, true, resourceTypes, cullItem) : nullptr;
}

} // namespace PromotSystem
