#pragma once

#include "engine/ui/ui_rect.h"
#include "foundation/data/records.h"

/// A strip of buttons in the garage: the paints, the wheels or the side rails of the bus on show.
class ItemListCtrl : public engine::Component {
public:
    engine::Ref<engine::UiRect> plane;
    /// Carries an ItemBuyButton, and is copied for each item.
    engine::Ref<engine::SceneObject> copyobj;
    std::vector<engine::Ref<engine::SceneObject>> list;

    void CreatList(const RecordList<ItemRecord>& items);

private:
    void OnFirstFrame() override { copyobj->SetActive(false); }

    DESCRIBE(ItemListCtrl, Component, plane, copyobj, list)
};
