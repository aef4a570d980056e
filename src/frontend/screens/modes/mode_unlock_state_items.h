#pragma once

#include "frontend/screens/modes/mode_select_base_button.h"

/// Keeps the padlocks and the other decorations of every mode in step with its lock, chosen or not.
class ModeUnlockStateItems : public engine::Component {
public:
    using Objects = ModeSelectBaseButton::Objects;

    std::vector<engine::Ref<ModeSelectBaseButton>> modeList;

    /// An object that one mode shows and another hides is shown.
    void CheckShowItems();
    void GetModeList() { modeList = ModeSelectBaseButton::AllBelow(Object()); }

    static void AddItem(Objects& showList, Objects& hideList, bool show, const Objects& objects) {
        UnlockTypePanel::AddList(showList, hideList, objects, show);
    }
    static void CullItems(Objects& all, const Objects& culled) { UnlockTypePanel::RemoveRanger(all, culled); }

private:
    void OnFirstFrame() override { CheckShowItems(); }
    void OnFrame() override { CheckShowItems(); }

    Objects showItems, hideItems;

    DESCRIBE(ModeUnlockStateItems, Component, modeList, showItems, hideItems, CheckShowItems, GetModeList)
};
