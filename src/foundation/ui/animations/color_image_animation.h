#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Graphic;
}

/// Gives a graphic one colour after another, on unscaled time.
class ColorImageAnimation : public engine::Component {
public:
    engine::Ref<engine::Graphic> item;
    float timeInterval = 1; // seconds a colour
    float timeIntervalLeft = 0;
    int nowColorIndex = -1;
    std::vector<engine::Color> colors;

private:
    void OnFirstFrame() override { timeIntervalLeft = 0; }
    void OnFrame() override;

    DESCRIBE(ColorImageAnimation, Component, item, timeInterval, timeIntervalLeft, nowColorIndex, colors)
};
