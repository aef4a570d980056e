#pragma once

#include "promotion/lists/promot_scroll_list_page_point.h"
#include "promotion/lists/scroll_axis.h"

namespace PromotSystem {

/// A window onto a long row of page dots: it shows a few at a time, slides the row so that the current page's dot
/// stays in view, and shows an arrow on each side that has dots out of view.
class PromotScrollListPagePointArea : public engine::Component {
public:
    /// Dots in view at once.
    int displayCount = 6;
    engine::Ref<engine::SceneObject> minArrowFlag;
    /// Dots before it along the axis are hidden; none for the arrow's own transform.
    engine::Ref<engine::Transform> minHidePoint;
    engine::Ref<engine::SceneObject> maxArrowFlag;
    engine::Ref<engine::Transform> maxHidePoint;
    engine::Ref<PromotScrollListPagePoint> pagePoint;
    /// The rectangle that slides; none for the row's own.
    engine::Ref<engine::UiRect> pageRect;

    // Worked out.
    Axis axisDirection = Axis::Horizontal;
    float pointOffset = 0;
    float maxOffset = 0;
    float localOffset = 0;
    int countOffset = 0;
    float minLocalPosition = 0;
    float maxLocalPosition = 0;
    engine::Vec3 minPosition{0};
    engine::Vec3 maxPosition{0};

    void InitPointRange();
    void FreshPointState();
    static void ToggleItem(engine::SceneObject* item, bool active);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void HideOutsidePoints(int count);

    bool reportedBadOffset = false;

    DESCRIBE(PromotScrollListPagePointArea, Component, displayCount, minArrowFlag, minHidePoint, maxArrowFlag,
             maxHidePoint, pagePoint, pageRect, axisDirection, pointOffset, maxOffset, localOffset, countOffset,
             minLocalPosition, maxLocalPosition, minPosition, maxPosition, InitPointRange, FreshPointState)
};

} // namespace PromotSystem
