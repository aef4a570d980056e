/*
 * Keeps a row of dots in step with a page select: as many shown dots as pages, with the current
 * page's dot in the "on" look. FreshPointIndex drives it: CheckPointCount first makes or hides
 * dots and places them, then SetPointState dresses those still alive. It runs in full on the first
 * frame, and later when called or, if so set, every frame.
 */
#include "promotion/lists/promot_scroll_list_page_point.h"

namespace PromotSystem {
namespace {

/// Colours closer than this count as the same.
constexpr float sameColour = 9.9999994e-11f; // squared distance over red, green, blue and alpha

/// Where the first of `count` dots goes for the row to stand by that part of itself at the origin.
engine::Vec2 FirstPointPosition(engine::Alignment alignment, engine::Vec2 step, int count) {
    // With a share of 0.5, a step of 50 and 5 dots, the first goes to -100 and the last to 100.
    return -engine::SpotOf(alignment).share * step * static_cast<float>(count - 1);
}

} // namespace

void PromotScrollListPagePoint::OnCreate() {
    // Before any page select can ask for dots.
    if (!pointParent)
        pointParent = &Object().GetOrAdd<engine::UiRect>();
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        // Kept under the row, so that it lives as long as the row does, also across scenes.
        engine::SceneObject& prefab = engine::SceneObject::Create("pointPrefab", &pointParent->Object());
        prefab.Add<engine::UiRect>();
        engine::UiImage& image = prefab.Add<engine::UiImage>();
        image.sprite = spriteOn;
        image.TakeNativeSize();
        // The template must not show as an extra dot; MakePoints switches it on only while it
        // clones.
        prefab.SetActive(false);
        pointPrefab = &image;
    }
}

void PromotScrollListPagePoint::OnFirstFrame() {
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::OnFrame() {
    if (alwayFreshPointState)
        FreshPointIndex(false);
    if (alwaySetPointPosition)
        FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect)
        return;
    CheckPointCount(ignorePreState);
    bool lostOne = false;
    for (size_t index = 0; index < pointList.size(); ++index) {
        if (engine::UiImage* point = pointList[index].Get())
            SetPointState(*point, static_cast<int>(index) == nowPageIndex(), ignorePreState);
        else
            lostOne = true;
    }
    // The page count may not have changed, so only a forced check drops the dead entry and clones
    // a replacement.
    if (lostOne)
        CheckPointCount(true);
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    if (!ignorePreState && pageCount() == prePointCount)
        return;
    if (!pointPrefab) {
        if (!std::exchange(reportedMissingPrefab, true))
            engine::LogError("{}->  pointPrefab is missing {}", Object().name, engine::Clock::RealTime());
        return;
    }
    // Stored only once a prefab exists, so a prefab assigned later still gets its dots made.
    prePointCount = pageCount();
    MakePoints(pointList, pointPrefab.Get(), pointParent.Get(), prePointCount);
    // A new count moves the start of an aligned row, so old dots need placing as well as new ones.
    FreshPositions();
}

void PromotScrollListPagePoint::SetPointState(engine::UiImage& item, bool flag, bool ignorePreState) {
    if (spriteChangeState) {
        const engine::Asset<engine::Texture>& wanted = flag ? spriteOn : spriteOff;
        if (ignorePreState || item.sprite != wanted) {
            item.sprite = wanted;
            if (useNativeSize)
                item.TakeNativeSize();
        }
    }
    if (colorChangeState) {
        const engine::Color wanted = flag ? colorOn : colorOff;
        const engine::Vec4 difference = item.color.ToVec4() - wanted.ToVec4();
        // The difference is squared, so the limit is a distance of about 0.00001.
        if (ignorePreState || glm::dot(difference, difference) >= sameColour)
            item.color = wanted;
    }
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton)
        return;
    pointInitPosition = FirstPointPosition(positionAlignment, pointOffset, pageCount());
    for (size_t index = 0; index < pointList.size(); ++index)
        if (engine::UiImage* point = pointList[index].Get())
            point->Object().GetOrAdd<engine::UiRect>().SetPosition(pointInitPosition +
                                                                   pointOffset * static_cast<float>(index));
}

} // namespace PromotSystem
