#include "promotion/items/promot_item.h"

#include "engine/core/clock.h"
#include "engine/scene/template.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/protocol/promot_debug.h"

#include <fmt/format.h>

using namespace engine;

namespace PromotSystem {

namespace {

/// A waiting item asks for a game this seldom.
constexpr int framesBetweenWaitingChecks = 30;

} // namespace

bool IsRefreshDue(bool waitToShow, float& updateTimeLeft, float updateTimeInterval) {
    if (waitToShow && Clock::FrameCount() % framesBetweenWaitingChecks == 0)
        return true;
    if (updateTimeLeft <= 0 && updateTimeInterval > 0)
        return true;
    if (updateTimeInterval > 0)
        updateTimeLeft -= Clock::UnscaledFrameTime();
    return false;
}

Component* PromotItem::CreateFromTemplate(std::string_view name, const ClassInfo& kind) {
    const Asset<Template> source = Resources::Load<Template>(name);
    SceneObject* made = source ? Instantiate(source) : nullptr;
    Component* item = made ? made->Get(kind) : nullptr;
    if (item) {
        made->name = std::string(name);
        made->KeepAcrossScenes();
        return item;
    }

    const std::string_view reason =
        source ? " didn't containt target compoment in prefab" : " didn't have target prefab";
    PromotDebug::LogError(fmt::format("Can't find target item:({}). ({})", name, reason));
    // Left in the scene, the object would be made again at the next call, and again.
    if (made)
        made->DestroyNow();
    return nullptr;
}

void PromotItem::ShowObject(Component* item) {
    if (item && !item->Object().IsSwitchedOn())
        item->Object().SetActive(true);
}

void PromotItem::SetOfferWallRewardItemFlag() {
    PromotOfferWallList::SetOfferWallRewardItemFlag(detailItem.Get(), isOfferWallRewardItem);
    PromotOfferWallList::SetOfferWallRewardItemFlag(additionDetailItems, isOfferWallRewardItem);
}

void PromotItem::OnCreate() {
    SetOfferWallRewardItemFlag();
}

void PromotItem::OnEnable() {
    // An item shown again by activation alone checks at its next frame, as Display would at once.
    updateTimeLeft = 0;
}

void PromotItem::OnFrame() {
    if (IsRefreshDue(waitToShow, updateTimeLeft, updateTimeInterval))
        CheckInfoState();
}

void PromotItem::OnDisable() {
    ignoreCheckSameInfo = true;
}

void PromotItem::CheckInfoState() {
    // A pick can find nothing while readiness holds; an item shown then would be an empty frame with a close button.
    Game picked;
    if (IsPromotInfoReady())
        picked = GetPromotInfo(detailItem ? detailItem->gameInfo : nullptr);
    const bool ready = picked != nullptr;

    if (ready) {
        const Game current = detailItem ? detailItem->gameInfo : nullptr;
        if (ignoreCheckSameInfo || picked != current) {
            DisplayInfo(picked);
            ignoreCheckSameInfo = false;
        }
        waitToShow = false;
    } else {
        waitToShow = true;
        DisplayInfo(nullptr);
    }

    updateTimeLeft = updateTimeInterval;
    if (itemRoot && itemRoot->IsSwitchedOn() != ready)
        itemRoot->SetActive(ready);
}

void PromotItem::DisplayInfo(const Game& info) {
    DisplayInfo(detailItem.Get(), info);
    for (const Ref<PromotDetailFillItem>& card : additionDetailItems)
        DisplayInfo(card.Get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* card, const Game& info) {
    if (!card)
        return;
    if (!info) {
        card->ClearInfo();
        return;
    }
    card->FillInfo(info);
    card->SendDisplayedPromotEvent(true);
}

} // namespace PromotSystem
