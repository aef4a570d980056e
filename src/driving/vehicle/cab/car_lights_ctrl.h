#pragma once

#include "engine/scene/scene.h"

/// Outside lamps and a reversing beeper that answer the second virtual-input registry.
class CarLightsCtrl : public engine::Component {
public:
    using Lamps = std::vector<engine::Ref<engine::SceneObject>>;

    Lamps breakLight, rightLight, leftLight;
    bool isBackPlaying = false;

    static void SetLightsOn(const Lamps& lamps, bool on);
    void PlayBackSound();

private:
    void OnFrame() override;
    void SetBeeping(bool beeping);

    DESCRIBE(CarLightsCtrl, Component, breakLight, rightLight, leftLight, isBackPlaying, PlayBackSound)
};
