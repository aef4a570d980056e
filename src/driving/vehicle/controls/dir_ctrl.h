#pragma once

#include "driving/level/hud/two_state_button.h"
#include "driving/vehicle/controls/direction_pad_axis.h"

/// The gear switch. Only the button of the present gear shows.
class DirCtrl : public engine::Component {
public:
    /// The throttle.
    engine::Ref<DirectionPadAxis> button;
    engine::Ref<TwoStateButton> dButton, rButton;

    /// Drive, and reverse.
    void OnUp() { Engage(1); }
    void OnDown() { Engage(-1); }

private:
    void OnFirstFrame() override { OnUp(); }
    void Engage(float direction);

    DESCRIBE(DirCtrl, Component, button, dButton, rButton, OnUp, OnDown)
};
