#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

namespace engine {
class UiRect;
}

/// Which of several pages is shown, for page dots and the like to read.
class PageSelect : public engine::Component {
public:
    int nowPage = 0; // from 0
    int maxPage = 5; // how many there are

    DESCRIBE(PageSelect, Component, nowPage, maxPage)
};

/// Pages that the player drags or flicks, and that settle on a whole page.
class SelectType1 : public PageSelect, public engine::PressHandler, public engine::DragHandler {
public:
    bool draging = false;
    float moveScale = 3;
    float moveSpeed = 5;            // per second
    float movePageByDragSpeed = 50; // pixels in one drag event that make a flick
    engine::Ref<engine::UiRect> rectTransfrom;
    bool moveX = true;
    bool moveY = false;
    /// The content cannot be dragged beyond the first and the last page.
    bool fixLimit = false;
    float pageDistance = 1280;
    /// The pointer's latest movement.
    engine::Vec2 vec{0};
    /// Where page 0 rests.
    engine::Vec2 oldAnchoredPosition{0};
    int oldPage = 0;
    float screenScale = 1; // units to a pixel

    void OnPressed(const engine::Pointer& pointer) override;
    void OnDragged(const engine::Pointer& pointer) override;
    void OnDragEnded(const engine::Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool Moves(int axis) const { return axis == 0 ? moveX : moveY; }
    void TurnTo(int page);

    DESCRIBE(SelectType1, PageSelect, draging, moveScale, moveSpeed, movePageByDragSpeed, rectTransfrom, moveX, moveY,
             fixLimit, pageDistance, vec, oldAnchoredPosition, oldPage, screenScale)
};
