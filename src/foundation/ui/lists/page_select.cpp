/*
 * Moves a strip of pages with the pointer and lets it glide to `nowPage`. A press notes the page,
 * a drag moves the strip and picks the nearest page, and a quick release can turn one more.
 * OnFrame pulls the strip to its goal only while no drag is on.
 */
#include "foundation/ui/lists/page_select.h"

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

void SelectType1::OnPressed(const Pointer&) {
    oldPage = nowPage;
}

void SelectType1::OnDragged(const Pointer& pointer) {
    Vec2 position = rectTransfrom->Position();
    for (int axis : {0, 1}) {
        if (!Moves(axis))
            continue;
        const float rest = oldAnchoredPosition[axis];
        // With rest at 0 and pages 1280 apart, a position of -700 gives 0.55, rounded to page 1.
        if (pageDistance != 0)
            TurnTo(RoundToInt((rest - position[axis]) / pageDistance));
        position[axis] += pointer.movement[axis] * moveScale * screenScale;
        // Five pages of 1280 limit the position to between -5120 and 0 from rest.
        if (fixLimit)
            position[axis] = std::min(std::max(position[axis], rest - pageDistance * (maxPage - 1)), rest);
    }
    rectTransfrom->SetPosition(position);
    draging = pointer.isDragging;
    vec = pointer.movement;
}

void SelectType1::OnDragEnded(const Pointer&) {
    draging = false;
    // A drag that has already changed the page doesn't count as a flick too.
    if (nowPage != oldPage || pageDistance == 0)
        return;

    int page = nowPage;
    for (int axis : {0, 1})
        if (Moves(axis) && std::abs(vec[axis]) > movePageByDragSpeed)
            page += vec[axis] > 0 ? -1 : 1;
    TurnTo(page);
}

void SelectType1::OnCreate() {
    constexpr float referenceWidth = 800;
    screenScale = referenceWidth / Input::ScreenSize().x;
    oldAnchoredPosition = rectTransfrom->Position();
}

void SelectType1::OnFrame() {
    for (int axis : {0, 1}) {
        if (draging || !Moves(axis))
            continue;
        Vec2 goal = oldAnchoredPosition;
        goal[axis] -= nowPage * pageDistance;
        rectTransfrom->SetPosition(Blend(rectTransfrom->Position(), goal, moveSpeed * Clock::FrameTime()));
    }
}

void SelectType1::TurnTo(int page) {
    // The lower bound is applied last, so a `maxPage` of 0 still gives page 0.
    nowPage = std::max(0, std::min(page, maxPage - 1));
}
