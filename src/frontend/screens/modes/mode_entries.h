#pragma once

#include "frontend/screens/modes/mode_select_base_button.h"

/// The career, which is never locked.
class ModeSelect_Career : public ModeSelectBaseButton {
public:
    bool isUnlock() const override { return true; }
    bool IsCurrentMode() const override;
    void PlayMode() override;
    void SaveChangeMode() override;
    void DelayPlay();

    DESCRIBE(ModeSelect_Career, ModeSelectBaseButton, DelayPlay)
};

/// Free ride, which has to be unlocked and needs some fuel.
class ModeSelect_FreeRide : public ModeSelectBaseButton {
public:
    bool isUnlock() const override;
    void SetIsUnlock(bool unlocked) override;
    bool IsCurrentMode() const override;
    void PlayMode() override;
    void SaveChangeMode() override;
    void DelayPlay();

    DESCRIBE(ModeSelect_FreeRide, ModeSelectBaseButton, DelayPlay)
};
