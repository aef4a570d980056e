#pragma once

#include "engine/scene/scene.h"
#include "services/screenshots/screenshot_data.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class UiRect;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotElement;
class MobileScreenshotManager;

/// The gallery: the screenshots side by side, newest first, in an endless row that turns a page at a time under the
/// arrows or a finger, with the page and the count below and a spinning sign while a picture is missing.
///
/// Only a few page views exist; as the row moves, those that fall behind on one side go round to the other. Page p
/// stands at page position -p x pageDistance and shows record p and page view p, both counted round their lists.
class MobileScreenshotScrollView : public engine::Component {
public:
    bool setTimeScale = true;
    /// Whose target size the pictures are read at.
    engine::Ref<MobileScreenshotManager> manager;
    /// The row has twice this and one page views.
    int preLoadCountInSidee = 1;
    /// -1 keeps every picture once read; otherwise at most about this many, those nearest the page.
    int preLoadDataLimit = -1;
    /// Whether the arrows go on past the ends.
    bool loop = true;
    ScreenshotDataList dataList;
    std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
    /// Kept inactive; the page views are copies of it.
    engine::Ref<MobileScreenshotElement> elementPrefab;
    engine::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1};
    /// Where the current page stands.
    engine::Ref<engine::UiRect> showPosition;
    float pagesOffset = 10; // units between two pages
    engine::Vec3 pageLocalPositionVector{0};
    /// Holds the page views; its local x is the page position.
    engine::Ref<engine::UiRect> pageRoot;
    float targetPagePosition = 0;
    float pageMoveSpeed = 800;  // units per second
    float pageMoveDuration = 1; // seconds
    /// After this many rounds of the list, the page index is brought back by as many.
    int loopClampCount = 5;
    engine::Ref<engine::Transform> loadingFlag;
    float rotationSpeed = 0; // degrees per second
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::SceneObject> emptyListTip;
    engine::Ref<engine::Label> pageIndexText;
    std::string pageIndexFormat;
    /// Moves the page root while a finger drags it.
    engine::Ref<engine::ScrollView> pageScrollRect;
    bool onDraging = false;

    /// Shows these records, at that page unless it is negative.
    void Load(const ScreenshotDataList& records, int showIndex);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void OnBeginDrag();
    void OnDrag() {}
    void OnEndDrag();

    void Init();
    void ShowPageElement(int targetIndex, bool withoutTween);
    void FreshPagePosition();
    void FreshIndexTextInfo(int index);
    void FreshElementDatas(int targetIndex);
    /// Whether record `index` is near enough to the page's record to keep its picture.
    bool InPreLoadRange(int index, int showedIndex) const;
    void LoadAllSprites();
    int CaculatePageIndex(float position) const;

    MobileScreenshotElement* Element(int index) const;
    const std::shared_ptr<ScreenshotData>& Data(int index) const;
    /// The index counted round a list of that length; 0 for an empty one.
    static int RepeatIndex(int index, int count);
    int DataIndex(const MobileScreenshotElement* element) const;
    int DataIndex(int elementIndex) const { return DataIndex(Element(elementIndex)); }

    float pageDistance() const;
    float PagePosition() const;
    void SetPagePosition(float position);
    MobileScreenshotElement* currentElement() const { return Element(CurrentDataIndex()); }
    const std::shared_ptr<ScreenshotData>& currentData() const { return Data(CurrentDataIndex()); }
    int CurrentDataIndex() const { return CaculatePageIndex(PagePosition()); }
    /// Makes it the target and jumps there.
    void SetCurrentDataIndex(int index);
    int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
    void SetTargetDataIndex(int index);
    float LimitPosition() const { return pageDistance() * static_cast<float>(preLoadCountInSidee); }

private:
    void OnFrame() override { FreshPagePosition(); }
    void OnDisable() override;

    int Count() const { return static_cast<int>(dataList.size()); }
    void MakePageViews();
    void MovePageTowardTarget();
    void RecyclePageViews();
    void SpinLoadingSign();
    void ReleaseFarPictures(int shownIndex);
    void SetSpeedToTarget();

    int _currentDataIndex = 0;
    int _targetDataIndex = 0;
    /// Whether it has paused the game since it was last enabled.
    bool holdsTimeScale = false;

    DESCRIBE(MobileScreenshotScrollView, Component, setTimeScale, manager, preLoadCountInSidee, preLoadDataLimit, loop,
             dataList, screenshotElementList, elementPrefab, elementEmptyColor, showPosition, pagesOffset,
             pageLocalPositionVector, pageRoot, targetPagePosition, pageMoveSpeed, pageMoveDuration, loopClampCount,
             loadingFlag, rotationSpeed, leftButton, rightButton, emptyListTip, pageIndexText, pageIndexFormat,
             pageScrollRect, _currentDataIndex, _targetDataIndex, onDraging, PageStep, OnBeginDrag, OnDrag, OnEndDrag,
             pageDistance, PagePosition, CurrentDataIndex, TargetDataIndex, LimitPosition)
};

} // namespace MobileScreenshot
