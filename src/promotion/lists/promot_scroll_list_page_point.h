#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "promotion/lists/promot_scroll_list_page_select.h"

namespace PromotSystem {

/// A row of dots under a paged list, one a page, the current page's dot lit.
class PromotScrollListPagePoint : public engine::Component {
public:
    engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
    /// Every frame, rather than when told.
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    /// A dot takes its picture's size when the picture changes.
    bool useNativeSize = true;
    engine::Asset<engine::Texture> spriteOn;
    engine::Asset<engine::Texture> spriteOff;
    bool colorChangeState = false;
    engine::Color colorOn = engine::colors::white;
    engine::Color colorOff = engine::colors::white;
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    /// Where the first dot goes, worked out from the alignment.
    engine::Vec2 pointInitPosition{0};
    engine::Vec2 pointOffset{50, 0};
    /// Which part of the row stands at the parent's origin.
    engine::Alignment positionAlignment = engine::Alignment::MiddleCenter;
    engine::Ref<engine::UiImage> pointPrefab;
    /// None for the component's own rectangle.
    engine::Ref<engine::UiRect> pointParent;
    /// One a page; dots are hidden, never destroyed.
    std::vector<engine::Ref<engine::UiImage>> pointList;
    int prePointCount = -1;

    int nowPageIndex() const { return scrollPageSelect ? scrollPageSelect->nowPage() : 0; }
    int pageCount() const { return scrollPageSelect ? scrollPageSelect->maxPage() : 0; }

    /// Bound to the page select's event, it takes `with: false`.
    void FreshPointIndex(bool ignorePreState = false);
    void FreshPositions();
    void CheckPointCount(bool ignorePreState);
    void SetPointState(engine::UiImage& item, bool flag, bool ignorePreState);

    /// Drops the dead entries, clones what is missing under the parent and shows exactly the first `count`.
    template <class T>
    static std::vector<engine::Ref<T>>& MakePoints(std::vector<engine::Ref<T>>& list, T* prefab, engine::UiRect* parent,
                                                   int count);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool reportedMissingPrefab = false;

    DESCRIBE(PromotScrollListPagePoint, Component, scrollPageSelect, alwayFreshPointState, spriteChangeState,
             useNativeSize, spriteOn, spriteOff, colorChangeState, colorOn, colorOff, setPointPosiiton,
             alwaySetPointPosition, pointInitPosition, pointOffset, positionAlignment, pointPrefab, pointParent,
             pointList, prePointCount, nowPageIndex, pageCount, FreshPointIndex, FreshPositions)
};

template <class T>
std::vector<engine::Ref<T>>& PromotScrollListPagePoint::MakePoints(std::vector<engine::Ref<T>>& list, T* prefab,
                                                                   engine::UiRect* parent, int count) {
    engine::DropDead(list);
    if (prefab && static_cast<int>(list.size()) < count) {
        prefab->Object().SetActive(true);
        const engine::Vec3 scale = prefab->Pose().LocalScale();
        while (static_cast<int>(list.size()) < count) {
            engine::SceneObject& copy =
                engine::Clone(prefab->Object(), {.parent = parent ? &parent->Object() : nullptr});
            copy.Pose().SetLocalScale(scale);
            list.push_back(copy.Get<T>());
        }
        if (prefab->Object().Parent())
            prefab->Object().SetActive(false);
    }
    for (size_t index = 0; index < list.size(); ++index)
        if (list[index]->Object().IsSwitchedOn() != (static_cast<int>(index) < count))
            list[index]->Object().SetActive(static_cast<int>(index) < count);
    return list;
}

} // namespace PromotSystem
