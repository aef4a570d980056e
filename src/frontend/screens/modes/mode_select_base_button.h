#pragma once

#include "frontend/unlocking/unlock_type_panel.h"

/// One play mode on the mode panel: its name, its lock, its offer, and whether it is the chosen one.
class ModeSelectBaseButton : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    bool debugUnlock = false;
    /// It also names the entry's object and its analytics events.
    std::string modeName;
    std::vector<engine::Ref<engine::Label>> modeNameTexts;
    bool autoEnterModeAfterUnlock = false;
    engine::Ref<engine::Label> unlockStateDescribleText;
    std::string lockDescribleFormat = "Unlock {0} Now?";
    std::string hasUnLockDescribleFormat = "{0} Unlocked";
    engine::Ref<UnlockTypePanel> unLockType;
    UnLockItemRecord unLockItemPrice;
    Objects lockStateItems, hasUnLockStateItems;
    Objects selectFlags, unSelectFlags;

    virtual bool isUnlock() const { return false; }
    virtual void SetIsUnlock(bool) {}
    virtual bool IsCurrentMode() const { return false; }
    /// Does not test the lock.
    virtual void PlayMode();
    virtual void SaveChangeMode();

    void FreshModeNameText();
    void FreshSelectState(bool selected);
    void FreshModeInfo();
    void UnlockSuccess();
    void PurchaseRewardEvent() {}
    void RefreshModeData() {}

    static void LoadGameScene(std::string_view sceneName);
    /// The entries below the object, inactive ones too, from left to right.
    static std::vector<engine::Ref<ModeSelectBaseButton>> AllBelow(engine::SceneObject& object);

private:
    void OnFirstFrame() override;

    DESCRIBE(ModeSelectBaseButton, Component, debugUnlock, modeName, modeNameTexts, autoEnterModeAfterUnlock,
             unlockStateDescribleText, lockDescribleFormat, hasUnLockDescribleFormat, unLockType, unLockItemPrice,
             lockStateItems, hasUnLockStateItems, selectFlags, unSelectFlags, isUnlock, IsCurrentMode, PlayMode,
             SaveChangeMode, FreshModeNameText, FreshSelectState, FreshModeInfo, UnlockSuccess, PurchaseRewardEvent,
             RefreshModeData)
};
