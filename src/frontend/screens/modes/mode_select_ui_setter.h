#pragma once

#include "frontend/screens/modes/mode_unlock_state_items.h"

/// What a scene shows and does in one play mode.
struct ModeItems {
    engine::Ref<ModeSelectBaseButton> modeType;
    engine::Event<> initAction;
    ModeSelectBaseButton::Objects items;

    bool IsCurrentMode() const { return modeType && modeType->IsCurrentMode(); }
    void InvokeInit() const { initAction.Raise(); }

    DESCRIBE_RECORD(ModeItems, modeType, initAction, items)
};

/// Shows the objects of the play mode that is in force, and hides those of the others.
class ModeSelectUISetter : public engine::Component {
public:
    using Objects = ModeSelectBaseButton::Objects;

    /// Does so when it is created, and not at its first frame.
    bool setInAwake = false;
    std::vector<ModeItems> modeItems;

    void SetModeUI();
    /// One flag for each of the mode items. With `all` every object is shown, and no action runs.
    void SetModeUI(const std::vector<bool>& current, bool all);

    static void AddTOItemList(Objects& showList, Objects& hideList, bool show, const Objects& objects) {
        ModeUnlockStateItems::AddItem(showList, hideList, show, objects);
    }
    template <class Item>
    static void ToggleOjectActive(const Item& item, bool active) {
        ToggleActive(item, active);
    }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnSceneLoaded() override { Observe(); }

    void Observe();

    std::vector<bool> flags;

    DESCRIBE(ModeSelectUISetter, Component, setInAwake, flags, modeItems, SetModeUI)
};
