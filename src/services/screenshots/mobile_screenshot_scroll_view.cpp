/*
 * Moves a long row of screenshots past the player with a handful of page views. Load takes the
 * records, builds the views on first use and jumps to a page; afterwards PageStep and the drag
 * methods choose a target position, and FreshPagePosition brings the row towards it frame by
 * frame, recycles the views and hands them their records. The local x of the page root decides
 * which page is current, and the index is worked out from it. Page numbers may be negative or lie
 * beyond the list; they are counted round it where a record, a view or the shown number is needed.
 */
#include "services/screenshots/mobile_screenshot_scroll_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/time_manager.h"
#include "services/screenshots/mobile_screenshot_element.h"
#include "services/screenshots/mobile_screenshot_manager.h"

using namespace engine;

namespace MobileScreenshot {
namespace {

int DecimalDigits(int number) {
    return static_cast<int>(std::to_string(number).size());
}

/// "D2" and the like: the least number of digits, padded with zeros.
std::string PaddedFormat(int number) {
    return "D" + std::to_string(DecimalDigits(number));
}

std::string Padded(int number, int digits) {
    return fmt::format("{:0{}d}", number, digits);
}

// Without a value for active, the button's object stays shown or hidden as it was.
void SetButton(Button* button, bool interactable, std::optional<bool> active = {}) {
    if (!button)
        return;
    button->interactable = interactable;
    if (active)
        button->Object().SetActive(*active);
}

} // namespace

// Zero without a template; CaculatePageIndex and RecyclePageViews test for that before they divide
// by the distance or loop with it.
float MobileScreenshotScrollView::pageDistance() const {
    if (!elementPrefab)
        return 0;
    return elementPrefab->Width() + pagesOffset;
}

float MobileScreenshotScrollView::PagePosition() const {
    return pageRoot ? pageRoot->Pose().LocalPosition().x : 0;
}

void MobileScreenshotScrollView::SetPagePosition(float position) {
    if (!pageRoot)
        return;
    pageLocalPositionVector = pageRoot->Pose().LocalPosition();
    pageLocalPositionVector.x = position;
    pageRoot->Pose().SetLocalPosition(pageLocalPositionVector);
}

void MobileScreenshotScrollView::SetCurrentDataIndex(int index) {
    // The target comes first, because it works out the position that the row then jumps to.
    SetTargetDataIndex(index);
    _currentDataIndex = index;
    SetPagePosition(targetPagePosition);
}

void MobileScreenshotScrollView::SetTargetDataIndex(int index) {
    targetPagePosition = -static_cast<float>(index) * pageDistance();
    SetSpeedToTarget();
    _targetDataIndex = index;
}

void MobileScreenshotScrollView::SetSpeedToTarget() {
    const float distance = std::abs(targetPagePosition - PagePosition());
    // The speed follows from the distance, so a turn takes the same time however far it goes: 300
    // units in 0.5 seconds gives 600 units per second. With no duration the speed is 0, and
    // MovePageTowardTarget jumps instead.
    pageMoveSpeed = pageMoveDuration > 0 ? distance / pageMoveDuration : 0;
}

int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
    const float distance = pageDistance();
    if (distance <= 0)
        return 0;
    // The cast cuts towards zero, and the two tests below round to the nearest page. With pages
    // 100 apart, position -160 gives -1, lies beyond -150 and becomes -2, so the result is page 2;
    // exactly -150 is still page 1.
    int page = static_cast<int>(position / distance);
    const float start = static_cast<float>(page) * distance;
    if (position > 0 && position > start + 0.5f * distance)
        ++page;
    if (position < 0 && position < start - 0.5f * distance)
        --page;
    return -page;
}

int MobileScreenshotScrollView::RepeatIndex(int index, int count) {
    if (count <= 0)
        return 0;
    // The remainder of a negative index is negative in C++, hence the added count: -1 in a list of
    // 5 gives -1, then 4, the last entry.
    return (index % count + count) % count;
}

MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
    if (screenshotElementList.empty())
        return nullptr;
    return screenshotElementList[RepeatIndex(index, static_cast<int>(screenshotElementList.size()))].Get();
}

// The reference points into the list, so it must not be kept across a Load, which replaces the
// list.
const std::shared_ptr<ScreenshotData>& MobileScreenshotScrollView::Data(int index) const {
    if (dataList.empty())
        return ScreenshotData::Empty();
    return dataList[RepeatIndex(index, Count())];
}

int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* element) const {
    if (!element)
        return -1;
    // Records are compared by path, and the search runs from the end, so among equal records the
    // highest index wins.
    for (int index = Count() - 1; index >= 0; --index)
        if (ScreenshotData::op_Equality(dataList[index], element->data))
            return index;
    return -1;
}

void MobileScreenshotScrollView::Init() {
    if (preLoadDataLimit != -1) {
        // The views must fit within the limit: a limit of 4 with 2 pages on each side brings those
        // down to 1, three views in all. The limit itself is then made odd, here 5, so that
        // InPreLoadRange keeps equally many records on both sides.
        if (2 * preLoadCountInSidee + 1 > preLoadDataLimit)
            preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
        if (preLoadDataLimit < 0)
            ++preLoadDataLimit;
        preLoadDataLimit |= 1;
    }
    if (preLoadCountInSidee < 0) {
        LogError("{}: {} pages on each side cannot be; there is one page", Object().name, preLoadCountInSidee);
        preLoadCountInSidee = 0;
    }
    // Load calls this each time, but views that exist are kept.
    if (!screenshotElementList.empty() || !elementPrefab)
        return;
    if (pageDistance() <= 0) {
        LogError("{}: its pages are {} units apart, so it has none", Object().name, pageDistance());
        return;
    }
    MakePageViews();
}

void MobileScreenshotScrollView::MakePageViews() {
    SceneObject& original = elementPrefab->Object();
    original.SetActive(false);
    const int views = 2 * preLoadCountInSidee + 1;
    const int digits = DecimalDigits(views);
    const Transform& pose = original.Pose();
    for (int k = 0; k < views; ++k) {
        SceneObject& copy =
            Clone(original, {.parent = original.Parent(), .position = pose.Position(), .rotation = pose.Rotation()});
        copy.SetActive(true);
        // View k starts on page k and is later moved by whole rounds of the views, so it only ever
        // stands on pages that leave k when divided by their number. Element relies on this to
        // find the view at a page.
        copy.Pose().SetLocalPosition({static_cast<float>(k) * pageDistance(), 0, 0});
        copy.Pose().SetLocalRotation(pose.LocalRotation());
        copy.Pose().SetLocalScale(pose.LocalScale());
        copy.name = "Element_" + Padded(k, digits);
        auto* element = copy.Get<MobileScreenshotElement>();
        element->emptyColor = elementEmptyColor;
        screenshotElementList.emplace_back(element);
    }
}

void MobileScreenshotScrollView::Load(const ScreenshotDataList& records, int showIndex) {
    dataList = records;
    Init();

    const bool severalPages = Count() >= 2;
    SetButton(leftButton.Get(), severalPages, severalPages);
    SetButton(rightButton.Get(), severalPages, severalPages);
    if (emptyListTip)
        emptyListTip->SetActive(dataList.empty());

    if (showIndex >= 0)
        SetCurrentDataIndex(showIndex);

    for (const Ref<MobileScreenshotElement>& element : screenshotElementList)
        if (element)
            element->Clear();
    // This reads the pictures of all records, whatever the limit; those too far from the page are
    // released when FreshElementDatas next runs.
    LoadAllSprites();

    const int page = CaculatePageIndex(PagePosition());
    // The row may stand outside the list after looping, or after a longer list was shown: page 7
    // with 3 records becomes page 1.
    const int target = dataList.empty() ? -1 : std::clamp(RepeatIndex(page, Count()), 0, Count() - 1);
    ShowPageElement(target, true);
}

void MobileScreenshotScrollView::LoadAllSprites() {
    if (!manager)
        manager = MobileScreenshotManager::Instance();
    if (!manager)
        return;
    for (const std::shared_ptr<ScreenshotData>& record : dataList)
        if (record)
            record->Load(*manager);
}

void MobileScreenshotScrollView::ShowPageElement(int targetIndex, bool withoutTween) {
    const int count = Count();
    if (count >= 2) {
        // Keeps the positions from growing without end when the row loops. With 4 records and 5
        // rounds the limit is 20: a step to page 21 moves the row and its target back by 20 pages
        // and goes to page 1. That is a whole number of rounds, so the same record is shown and
        // the distance left to glide stays the same.
        const int limit = count * loopClampCount;
        if (std::abs(targetIndex) > limit) {
            const int side = targetIndex < 0 ? -1 : 1;
            const float shift = static_cast<float>(side * limit) * pageDistance();
            targetPagePosition += shift;
            SetPagePosition(PagePosition() + shift);
            targetIndex -= side * limit;
        }
        if (!loop) {
            SetButton(leftButton.Get(), targetIndex != 0);
            SetButton(rightButton.Get(), targetIndex < count - 1);
        }
    }

    SetTargetDataIndex(targetIndex);
    if (withoutTween) {
        _currentDataIndex = targetIndex;
        SetPagePosition(targetPagePosition);
    }
    // Measured again because the jump above may have closed the distance.
    SetSpeedToTarget();
    _targetDataIndex = CaculatePageIndex(targetPagePosition);
    FreshIndexTextInfo(_targetDataIndex);
}

void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    // Steps count from the target and not from the page in view, so two quick presses turn two
    // pages even while the row is still gliding.
    ShowPageElement(CaculatePageIndex(targetPagePosition) + step, withoutTween);
}

void MobileScreenshotScrollView::FreshPagePosition() {
    if (setTimeScale) {
        TimeManager::SetScale(0);
        holdsTimeScale = true;
    }

    // During a drag the row is left where the finger puts it; pulling it towards the target as
    // well would work against the finger.
    if (onDraging) {
        _currentDataIndex = CaculatePageIndex(PagePosition());
        FreshIndexTextInfo(_currentDataIndex);
    } else {
        MovePageTowardTarget();
    }
    RecyclePageViews();
    SpinLoadingSign();

    const int page = CaculatePageIndex(PagePosition());
    _currentDataIndex = page;
    FreshElementDatas(page);
}

void MobileScreenshotScrollView::MovePageTowardTarget() {
    const float position = PagePosition();
    const float left = targetPagePosition - position;
    // Unscaled time, since the gallery may have set the time scale to 0 and the row would then
    // stand still.
    const float step = pageMoveSpeed * Clock::UnscaledFrameTime();
    // The last step lands exactly on the target instead of passing it and swinging back.
    if (pageMoveDuration <= 0 || std::abs(left) <= step)
        SetPagePosition(targetPagePosition);
    else
        SetPagePosition(position + std::copysign(step, left));
}

void MobileScreenshotScrollView::RecyclePageViews() {
    const float distance = pageDistance();
    if (distance <= 0)
        return;
    const float position = PagePosition();
    // The window reaches a quarter page beyond the outermost views. With one page on each side and
    // a distance of 100 it runs from -125 to 125 and a round is 300, so a view at -180 moves to
    // 120. One at -130 would land at 170, outside again, and the second loop takes it back.
    const float lowest = -0.25f * distance - distance * static_cast<float>(preLoadCountInSidee);
    const float highest = distance * static_cast<float>(preLoadCountInSidee) + 0.25f * distance;
    const float round = distance * static_cast<float>(screenshotElementList.size());
    for (const Ref<MobileScreenshotElement>& element : screenshotElementList) {
        if (!element)
            continue;
        float x = element->Position();
        while (x + position < lowest)
            x += round;
        while (x + position > highest)
            x -= round;
        if (x != element->Position())
            element->SetPosition(x);
    }
}

void MobileScreenshotScrollView::SpinLoadingSign() {
    if (!loadingFlag)
        return;
    const MobileScreenshotElement* current = currentElement();
    // Without a current view nothing counts as missing, and the sign is hidden by its zero scale.
    const bool missing =
        current && (!current->image || !current->image->sprite || !current->data || !current->data->sprite);
    if (!dataList.empty() && missing) {
        loadingFlag->SetLocalScale(Vec3(1));
        loadingFlag->TurnBy({0, 0, rotationSpeed * Clock::UnscaledFrameTime()});
    } else {
        loadingFlag->SetLocalScale(Vec3(0));
    }
}

void MobileScreenshotScrollView::FreshElementDatas(int targetIndex) {
    if (screenshotElementList.empty())
        return;
    const auto show = [this](int page) {
        if (MobileScreenshotElement* element = Element(page))
            element->Load(Data(page));
    };
    // A list shorter than the row of views shows the same record in several of them.
    show(targetIndex);
    for (int side = 1; side <= preLoadCountInSidee; ++side) {
        show(targetIndex + side);
        show(targetIndex - side);
    }
    ReleaseFarPictures(targetIndex);
}

void MobileScreenshotScrollView::ReleaseFarPictures(int shownIndex) {
    const int views = 2 * preLoadCountInSidee + 1;
    if (preLoadDataLimit == -1 || preLoadDataLimit <= views || Count() <= preLoadDataLimit)
        return;
    const int shown = RepeatIndex(shownIndex, Count());
    for (int index = 0; index < Count(); ++index)
        if (!InPreLoadRange(index, shown) && dataList[index])
            dataList[index]->Dispose();
}

bool MobileScreenshotScrollView::InPreLoadRange(int index, int showedIndex) const {
    // Distances also count across the ends of the list. With a limit of 5, half is 2: in a list of
    // 10 with record 0 shown, record 9 is 9 apart, 9 - 10 is -1, and it stays, while record 5
    // gives 5 and -5 and goes.
    const int half = (preLoadDataLimit - 1) / 2;
    const int apart = index - showedIndex;
    if (apart == 0)
        return true;
    if (apart > 0)
        return apart <= half || apart - Count() >= -half;
    return apart >= -half || apart + Count() <= half;
}

void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    if (!pageIndexText)
        return;
    const int count = Count();
    pageIndexFormat = PaddedFormat(count);
    const int digits = DecimalDigits(count);
    // The shown number starts at 1 and is padded to the width of the count: index 2 of 12 reads
    // "03 / 12", and an empty list "0 / 0".
    const int shown = count == 0 ? 0 : RepeatIndex(index, count) + 1;
    pageIndexText->SetText(Padded(shown, digits) + " / " + Padded(count, digits));
}

void MobileScreenshotScrollView::OnBeginDrag() {
    onDraging = true;
    const int page = CaculatePageIndex(PagePosition());
    _currentDataIndex = page;
    SetTargetDataIndex(page);
}

void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    // The nearest page becomes the target, so a row let go between two pages glides on to one of
    // them.
    const int page = CaculatePageIndex(PagePosition());
    _currentDataIndex = page;
    SetTargetDataIndex(page);
}

void MobileScreenshotScrollView::OnDisable() {
    // A drag cut off by the closing never ends, and a scene may go while the gallery is open.
    onDraging = false;
    // The flag is cleared as it is read, so the scale is set back only after this gallery has
    // stopped it, and once for each time.
    if (std::exchange(holdsTimeScale, false) && setTimeScale)
        TimeManager::SetScale(1);
}

} // namespace MobileScreenshot
