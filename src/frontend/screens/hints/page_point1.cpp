/*
 * Builds one dot for each page of the selector shortly after the first frame, then gives every dot
 * its picture again in each frame, so a page change shows without any message.
 */
#include "frontend/screens/hints/page_point1.h"

#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/lists/page_select.h"

using namespace engine;

void PagePoint1::OnFirstFrame() {
    constexpr float delay = 0.1f; // seconds, in which the pages get counted
    points.clear();
    InvokeAfter(delay, &PagePoint1::Creat);
}

void PagePoint1::OnFrame() {
    if (freashPositionInRuntime)
        FreashPosition();
    FreashPoint();
}

void PagePoint1::Creat() {
    // The list is emptied before the old dots are destroyed, so a second call does not pile up
    // dots.
    for (const Ref<UiImage>& point : std::exchange(points, {}))
        point->Object().Destroy();

    for (int page = 0; page < selector->maxPage; ++page)
        points.push_back(&SceneObject::Create(fmt::format("point{}", page), &Object()).Add<UiImage>());
    FreashPosition();
}

void PagePoint1::FreashPosition() {
    // With the default distances the third dot, page 2, stands 20 to the right of positionOffset.
    for (int page = 0; page < std::ssize(points); ++page)
        points[page]->Rectangle().SetPosition(positionOffset + Vec2(xDistance, yDistance) * static_cast<float>(page));
}

void PagePoint1::FreashPoint() {
    for (int page = 0; page < std::ssize(points); ++page) {
        points[page]->sprite = page == selector->nowPage ? choosePoint : noChoosePoint;
        // The two pictures may differ in size, so the size follows each change.
        points[page]->TakeNativeSize();
    }
}
