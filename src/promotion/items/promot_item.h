#pragma once

#include "engine/scene/scene.h"
#include "promotion/items/promot_detail_fill_item.h"

namespace PromotSystem {

/// One frame of the house items' refresh, which the title's notice shares: a waiting item looks every 30th frame, and
/// any item looks once its countdown of real seconds has run out, else the countdown runs. True when it should look
/// now.
bool IsRefreshDue(bool waitToShow, float& updateTimeLeft, float updateTimeInterval);

/// A house item: a banner or window that shows one of the house's other games on its cards while one is ready, and
/// picks another now and then. Each kind is made from the template named after its class.
class PromotItem : public engine::Component {
public:
    using Game = PromotDetailFillItem::Game;

    /// Marks the item's cards as offer-wall cards at its start.
    bool isOfferWallRewardItem = false;
    /// Active exactly while a game is shown.
    engine::Ref<engine::SceneObject> itemRoot;
    /// Real seconds between two picks while a game is shown; 0 or less never picks again by time.
    float updateTimeInterval = 20;
    float updateTimeLeft = 0; // seconds
    engine::Ref<PromotDetailFillItem> detailItem;
    /// Further cards that show the same game.
    std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }

    /// Makes the item from its template when the reference is none, and shows its object with autoShow.
    template <class T>
    static T* CheckAndCreate(engine::Ref<T>& item, bool autoShow);
    /// Made and shown, with a game picked at once.
    template <class T>
    static T* Display(engine::Ref<T>& item);
    template <class T>
    static void Hide(T* item);
    template <class T>
    static void Destroy(engine::Ref<T>& item);

    void SetOfferWallRewardItemFlag();

protected:
    virtual Game GetPromotInfo(const Game& /*cullItem*/) { return nullptr; }

    void CheckInfoState();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Makes the object of a kind's template; none, with an error line, when it has no such component.
    static engine::Component* CreateFromTemplate(std::string_view name, const engine::ClassInfo& kind);
    static void ShowObject(engine::Component* item);

    void DisplayInfo(const Game& info);
    static void DisplayInfo(PromotDetailFillItem* card, const Game& info);

    /// The next check shows the picked game even when it is the one shown.
    bool ignoreCheckSameInfo = true;
    /// No game is ready; the item checks again every 30th frame.
    bool waitToShow = true;

    DESCRIBE(PromotItem, Component, ignoreCheckSameInfo, isOfferWallRewardItem, waitToShow, itemRoot,
             updateTimeInterval, updateTimeLeft, detailItem, additionDetailItems, IsPromotInfoReady,
             SetOfferWallRewardItemFlag)
};

template <class T>
T* PromotItem::CheckAndCreate(engine::Ref<T>& item, bool autoShow) {
    if (!item)
        item = static_cast<T*>(CreateFromTemplate(engine::ClassOf<T>().name, engine::ClassOf<T>()));
    if (autoShow)
        ShowObject(item.Get());
    return item.Get();
}

template <class T>
T* PromotItem::Display(engine::Ref<T>& item) {
    T* shown = CheckAndCreate(item, true);
    if (shown)
        shown->CheckInfoState();
    return shown;
}

template <class T>
void PromotItem::Hide(T* item) {
    if (item)
        item->Object().SetActive(false);
}

template <class T>
void PromotItem::Destroy(engine::Ref<T>& item) {
    if (item)
        item->Object().Destroy();
    item = {};
}

} // namespace PromotSystem
