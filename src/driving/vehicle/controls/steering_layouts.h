#pragma once

#include "engine/scene/scene.h"

// The steering layouts are numbered: 0 arrows, 1 wheel, 2 tilt. The player's choice is stored as "CtrlType".

/// Shows one steering layout on the control panel.
class CarControlUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> contrls;
    int nowId = 0;

    /// Shows the stored choice.
    void FreashCtrl();
    /// These leave the stored choice alone.
    void ChangeCtrl(int id);
    void ChangeTo1() { ChangeCtrl(0); }
    void ChangeTo2() { ChangeCtrl(1); }
    void ChangeTo3() { ChangeCtrl(2); }

private:
    void OnFirstFrame() override;

    DESCRIBE(CarControlUI, Component, contrls, nowId, FreashCtrl, ChangeCtrl, ChangeTo1, ChangeTo2, ChangeTo3)
};

/// Lets the player choose and store a steering layout, and ticks the chosen one.
class CtrlChoose : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> yess;
    int nowChoose = 0;

    void Freash();
    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }

private:
    void OnFirstFrame() override;
    void Choose(int id);

    DESCRIBE(CtrlChoose, Component, yess, nowChoose, Freash, Choose1, Choose2, Choose3)
};
