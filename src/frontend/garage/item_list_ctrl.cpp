/*
 * Rebuilds a strip of item buttons from a record list, by copying one switched-off template for
 * each record.
 */
#include "frontend/garage/item_list_ctrl.h"

#include "frontend/garage/item_buy_button.h"

using namespace engine;

namespace {

constexpr Vec2 roomPerItem{100, 100};
constexpr float firstButtonX = 35, buttonSpacing = 60;

} // namespace

void ItemListCtrl::CreatList(const RecordList<ItemRecord>& items) {
    for (Ref<SceneObject> button : std::exchange(list, {}))
        button->Destroy();

    plane->SetSizeOverAnchor(roomPerItem * Vec2(items.size(), 1));
    for (const auto& item : items) {
        SceneObject& button = Clone(*copyobj, {.parent = &plane->Object()});
        button.Pose().SetLocalScale(Vec3(1));
        button.SetActive(true);
        // The list was emptied above and grows by one each turn, so its size is the index: x runs
        // 35, 95, 155.
        button.Get<UiRect>()->SetPosition({firstButtonX + list.size() * buttonSpacing, 0});
        button.Get<ItemBuyButton>()->LoadData(item);
        list.push_back(&button);
    }
}
