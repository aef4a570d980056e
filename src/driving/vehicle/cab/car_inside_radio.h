#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

/// The dancing bars of the cab's radio.
class CarInsideRadio : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiRect>> bars;

    void StartPlay();
    void StopPlay();

    DESCRIBE(CarInsideRadio, Component, bars, StartPlay, StopPlay)
};
