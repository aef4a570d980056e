#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

class PageSelect;

namespace engine {
class UiImage;
}

/// A row of dots, one for each page, with the shown page marked.
class PagePoint1 : public engine::Component {
public:
    engine::Asset<engine::Texture> choosePoint;
    engine::Asset<engine::Texture> noChoosePoint;
    std::vector<engine::Ref<engine::UiImage>> points;
    /// From one dot to the next.
    float xDistance = 10, yDistance = 0;
    engine::Vec2 positionOffset{0};
    engine::Ref<PageSelect> selector;
    /// Places the dots again in every frame.
    bool freashPositionInRuntime = false;

    /// Makes the dots anew.
    void Creat();
    void FreashPosition();
    void FreashPoint();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(PagePoint1, Component, choosePoint, noChoosePoint, points, xDistance, yDistance, positionOffset, selector,
             freashPositionInRuntime, Creat, FreashPosition, FreashPoint)
};
