#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"

/// A pedal of the second virtual-input registry.
class ThrottleCtrl1 : public engine::Component {
public:
    /// On is forward.
    engine::Ref<engine::Toggle> gears;
    /// Of the axis.
    std::string Name;

    void OnThrottleDown();
    void OnThrottleUp();

    DESCRIBE(ThrottleCtrl1, Component, gears, Name, OnThrottleDown, OnThrottleUp)
};
