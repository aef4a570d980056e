/*
 * Fills a scroll view with game cards and computes how long its content must be. Answers arrive in
 * SetInfos or AddInfos, which cull them, append them to infos and have FillInfos bring items to
 * the same number of cards. UpdateScrollSizeState then sets the state flags and sizes the content,
 * at once and again after a short delay. Sizing reads infos and the card prefab's minimum size,
 * not the cards themselves, and may add placeholders to fill the visible area. The two derived
 * lists differ in the request they send and in whether an answer replaces the games or adds to
 * them.
 */
#include "promotion/lists/promot_scroll_list.h"

#include "engine/core/clock.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_groups.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/protocol/promot_debug.h"

#include <cmath>

using namespace engine;

namespace PromotSystem {

namespace {

/// How long after a change the content is sized once more, when the cards have taken their places.
constexpr float secondSizingDelay = 0.5f; // seconds of real time
// Duration of the movement in ScrollToPosition, on unscaled time.
constexpr float scrollSeconds = 0.5f;

/// The scroll components write their configuration errors straight to the log, with the object and the time.
void LogConfigurationError(const SceneObject& object, std::string_view message) {
    LogError("{}{}{}", object.name, message, Clock::RealTime());
}

// A missing text and an empty one count alike.
bool IsBlank(const Nullable<std::string>& text) {
    return !text || text->empty();
}

float Along(Vec2 value, PromotScrollList::Axis axis) {
    return axis == PromotScrollList::horizontalAxis ? value.x : value.y;
}

} // namespace

// With both directions switched on, the vertical bar is chosen. The result is null without a
// scroll view or a bar, and the scrolling methods then do nothing.
ScrollBar* PromotScrollList::scrollbar() const {
    if (!scrollRect)
        return nullptr;
    return scrollRect->vertical ? scrollRect->verticalBar.Get() : scrollRect->horizontalBar.Get();
}

void PromotScrollList::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

// There are no further pages to ask for here; a list that loads by pages overrides this.
void PromotScrollList::LoadNextPage() {
    UpdateScrollSizeState();
}

// The answer may come after the list is gone, so the callback holds a reference that it tests, not
// a bare pointer. The method to call is passed in, which lets one helper serve both SetInfos and
// AddInfos.
GetGameInfoRequest::Callback PromotScrollList::Answer(void (PromotScrollList::*take)(const Games*)) {
    return [self = Ref<PromotScrollList>(this), take](const Games* games) {
        if (self)
            (self.Get()->*take)(games);
    };
}

void PromotScrollList::SetInfos(const Games* list) {
    infos.clear();
    AddInfos(list);
}

void PromotScrollList::AddInfos(const Games* list) {
    // Culling erases entries, and the incoming list is constant, so it works on a copy.
    std::optional<Games> kept;
    if (list) {
        kept = *list;
        // A card cannot show a game without an id and a name, nor report it.
        std::erase_if(*kept, [](const Game& game) { return !game || (IsBlank(game->game_id) && IsBlank(game->name)); });
        if (cullEmptyOfferWallReward)
            CheckCullEmptyOfferWallReward(*kept);
        if (!resourceTypes.empty())
            CheckCullNotMatchResourceTypes(*kept);
    }

    // A null answer, an empty one and one with all its games culled are treated alike: nothing
    // more is expected.
    if (!kept || kept->empty()) {
        hasLoadAllContent = true;
        UpdateScrollSizeState();
        return;
    }

    const int startIndex = static_cast<int>(infos.size());
    const int offered = static_cast<int>(kept->size());
    int taken = offered;
    // With a limit of 10, 8 games held and 5 offered, 2 are taken and the list counts as complete.
    // A limit of zero or less means no limit.
    if (maxCountLimit > 0 && maxCountLimit < startIndex + offered) {
        taken = std::max(0, maxCountLimit - startIndex);
        hasLoadAllContent = true;
    }
    infos.insert(infos.end(), kept->begin(), kept->begin() + taken);

    // Only the new cards are filled, from the old count on, and those already shown keep their
    // contents.
    FillInfos(startIndex, -1);
    UpdateScrollSizeState();
}

void PromotScrollList::CheckCullEmptyOfferWallReward(Games& list) const {
    // Runs from the back, so that an erased entry shifts only places already visited.
    for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index)
        if (!PromotOfferWallList::CheckAllowOfferWall(*list[index]))
            list.erase(list.begin() + index);
}

void PromotScrollList::CheckCullNotMatchResourceTypes(Games& list) const {
    for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
        // Each game dropped here leaves a warning, as the list would otherwise come out shorter
        // than the answer with no trace of the reason.
        if (PromotSystemManagers::ContainTargetResourceTypes(*list[index], resourceTypes))
            continue;
        PromotDebug::LogWarning(
            fmt::format("{} didn't match require resource types:({})", list[index]->ToString(), resourceTypes.size()),
            Object());
        list.erase(list.begin() + index);
    }
}

// Brings the cards to the number of infos first, then fills the range. A negative endIndex means
// up to the last game, and larger bounds are cut to it.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    const int count = static_cast<int>(infos.size());
    MakeItems(items, itemPrefab.Get(), count, itemParent ? &itemParent->Object() : nullptr);

    const int last = endIndex < 0 ? count - 1 : std::min(endIndex, count - 1);
    const int first = std::max(0, startIndex);
    // The second bound covers the case that MakeItems has left fewer cards than there are games.
    for (int index = first; index <= last && index < static_cast<int>(items.size()); ++index) {
        // Set before FillInfo, so that the card already knows its kind while it is being filled.
        items[index]->isOfferWallRewardItem = isOfferWallRewardItem;
        items[index]->FillInfo(infos[index]);
    }
    // The manager is asked once per fill, at its last card, whether the shown games are due to be reported.
    for (int index = first; index <= last && index < static_cast<int>(items.size()); ++index)
        items[index]->SendDisplayedPromotEvent(index == last);
}

void PromotScrollList::UpdateScrollSizeState() {
    const bool hasItems = !items.empty();
    PromotDetailFillItem::SetActive(emptyItemFlags, !hasItems);
    PromotDetailFillItem::SetActive(hasItemsFlags, hasItems);
    // This group and the next exclude each other, as they differ in InRequesting. Both need cards
    // and go off once all content is loaded.
    PromotDetailFillItem::SetActive(loadingMoreContentFlags, hasItems && InRequesting() && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, hasItems && !InRequesting() && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);

    CaculateScrollContentSize();
    // The cards settle into their places only after the frame, so the size is taken again a little later.
    delayedSizing.Stop();
    // Takes the place of the call just stopped, so several changes in quick succession leave a
    // single sizing pending.
    delayedSizing = CallAfter(this, secondSizingDelay, &PromotScrollList::CaculateScrollContentSize).Unscaled();
}

// References set beforehand are kept; only missing ones are taken from the prefab and the cards'
// parent.
void PromotScrollList::TakeLayoutParts() {
    if (itemPrefab && !layoutElementPreset)
        layoutElementPreset = itemPrefab->Object().Get<LayoutItem>();
    if (itemParent && !layoutGroup)
        layoutGroup = itemParent->Object().Get<LayoutGroup>();
}

void PromotScrollList::CaculateScrollContentSize() {
    TakeLayoutParts();
    // Without one of these parts the content keeps its size, and no error is written.
    if (!scrollRect || !layoutGroup || !layoutElementPreset)
        return;

    const Vec2 area = scrollRect->Window().Size();
    const Vec2 cardSize = layoutElementPreset->minSize;
    std::optional<Sizing> sizing;
    if (auto* grid = dynamic_cast<GridLayout*>(layoutGroup.Get()))
        sizing = SizeGrid(*grid, cardSize, area);
    else
        sizing = SizeLine(*layoutGroup, cardSize, area);
    if (!sizing)
        return;

    SetSizeWithCurrentAnchors(sizing->axis, sizing->target);
    // Also runs with a count of zero, so that placeholders from an earlier, shorter list are
    // adjusted.
    if (minAreaEmptySpaceItemPrefab) {
        PlaceEmptySpaceItems(sizing->emptyCount);
        if (showDebugLog)
            PromotDebug::Log(fmt::format("emptySpaceInfo  requireEmptyCount:{}", sizing->emptyCount), Object());
    }
}

// Handles a single row or column; any other layout gives no result, and the content then stays as
// it is.
std::optional<PromotScrollList::Sizing> PromotScrollList::SizeLine(const LayoutGroup& line, Vec2 cardSize, Vec2 area) {
    Sizing sizing;
    if (dynamic_cast<const RowLayout*>(&line))
        sizing.axis = horizontalAxis;
    else if (dynamic_cast<const ColumnLayout*>(&line))
        sizing.axis = verticalAxis;
    else
        return std::nullopt;

    const Axis axis = sizing.axis;
    const float card = Along(cardSize, axis);
    const float spacing = Along(line.spacing, axis);
    const float padding = Along(line.padding.Total(), axis);
    const float shown = Along(area, axis);
    if (!HasRoom(card + spacing))
        return std::nullopt;

    const int n = static_cast<int>(infos.size());
    // Three cards of 100 with a spacing of 10 and a padding of 20 need 300 + 20 + 20 = 340, plus
    // the additional elements.
    sizing.target = card * n + spacing * (n - 1) + padding + CaculateAdditionLayoutSize(axis);
    if (showDebugLog) {
        const std::string_view name = axis == horizontalAxis ? "HorizontalLayoutGroup :" : "VerticalLayoutGroup :";
        const std::string_view shownName = axis == horizontalAxis ? " showAreaSize.x " : " showAreaSize.y ";
        const std::string_view cardName = axis == horizontalAxis ? "  element Size " : " element Size ";
        // The vertical line has always shown the sum of the side paddings.
        const float shownPadding = line.padding.left + line.padding.right;
        LogSizing(fmt::format("{}{}{}{} target Size {}{}{} Space {} --> {}", name, n, shownName, shown, sizing.target,
                              cardName, card, spacing, shownPadding));
    }
    // When the content is shorter than the visible area, the call fills the gap and also raises
    // sizing.target, which it takes by reference.
    if (limitMinShowAreaSize && sizing.target < shown)
        sizing.emptyCount =
            CaculateEmptySpaceElement(minAreaEmptySpaceItemPrefab.Get(), n, 1, sizing.target, shown, card + spacing);
    return sizing;
}

std::optional<PromotScrollList::Sizing> PromotScrollList::SizeGrid(GridLayout& grid, Vec2 cardSize, Vec2 area) {
    // Only reports the setting and goes on: with both directions on the grid is sized
    // horizontally, with both off vertically.
    if (scrollRect->horizontal == scrollRect->vertical)
        LogConfigurationError(scrollRect->Object(), "Error ScrollRect Dicretion Config. ");
    // The grid has to lay out cells of the size used in this calculation, or the target would not
    // fit it.
    grid.cellSize = cardSize;

    Sizing sizing;
    sizing.axis = scrollRect->horizontal ? horizontalAxis : verticalAxis;
    const Axis axis = sizing.axis;
    const Axis across = 1 - axis;
    // The number of cards side by side depends on the parent that holds them; the visible area
    // stands in when there is none.
    const Vec2 parentSize = itemParent ? itemParent->Size() : area;
    const Vec2 padding = grid.padding.Total();
    const float card = Along(cardSize, axis);
    const float spacing = Along(grid.spacing, axis);
    if (!HasRoom(card + spacing) || !HasRoom(Along(cardSize, across) + Along(grid.spacing, across)))
        return std::nullopt;

    const int n = static_cast<int>(infos.size());
    const int perLine = GetMaxElementCount(Along(parentSize, across), Along(cardSize, across),
                                           Along(grid.spacing, across), Along(padding, across), showDebugLog);
    // Rounds up, so a partly filled line counts in full: 10 cards at 4 a line give 13 / 4 = 3
    // lines. perLine is at least 1, so the division is always defined.
    const int lines = (n + perLine - 1) / perLine;
    sizing.target = card * lines + spacing * (lines - 1) + Along(padding, axis) + CaculateAdditionLayoutSize(axis);
    const float shown = Along(area, axis);
    if (showDebugLog) {
        const bool across_ = axis == horizontalAxis;
        const Vec2 target = across_ ? Vec2(sizing.target, parentSize.y) : Vec2(parentSize.x, sizing.target);
        LogSizing(fmt::format("GridLayoutGroup  {}{}{}{}{}{} target Size ({}, {}) element Size {} Space {} --> {}",
                              across_ ? "horizontal:" : "vertical:", n,
                              across_ ? " showAreaSize.x " : " showAreaSize.y ", shown,
                              across_ ? " column " : " rowElementCount ", perLine, target.x, target.y, card, spacing,
                              Along(padding, axis)));
    }
    if (limitMinShowAreaSize && sizing.target < shown)
        sizing.emptyCount = CaculateEmptySpaceElement(minAreaEmptySpaceItemPrefab.Get(), n, perLine, sizing.target,
                                                      shown, card + spacing);
    return sizing;
}

// Card size plus spacing serves as a divisor later on, so a sum of zero or less ends the sizing
// with an error line.
bool PromotScrollList::HasRoom(float sizeAndSpacing) const {
    if (sizeAndSpacing > 0)
        return true;
    LogConfigurationError(Object(), " card size and spacing take no room, so the content is not sized. ");
    return false;
}

void PromotScrollList::PlaceEmptySpaceItems(int count) {
    SceneObject* parent = itemParent ? &itemParent->Object() : nullptr;
    MakeItems(minAreaEmptySpaceItems, minAreaEmptySpaceItemPrefab.Get(), count, parent);
    // Without placeholders there is nothing to reorder, and without a parent there is no order to
    // set.
    if (count < 1 || !parent)
        return;
    // The placeholders follow the cards.
    for (const Ref<Transform>& placeholder : minAreaEmptySpaceItems)
        placeholder->Object().SetSiblingIndex(parent->ChildCount() - 1);
}

void PromotScrollList::LogSizing(std::string_view message) const {
    PromotDebug::Log(message, Object());
}

// Sums the elements that share the content with the cards. An empty entry is logged and skipped,
// an inactive one takes no room, and one without a rectangle adds nothing.
float PromotScrollList::CaculateAdditionLayoutSize(Axis axis) const {
    float total = 0;
    for (size_t index = 0; index < additionElements.size(); ++index) {
        const LayoutItem* element = additionElements[index].Get();
        if (!element) {
            LogError("{}{}", Object().name, fmt::format(" additionElements[{}] is null!", index));
            continue;
        }
        if (!element->Object().IsActive())
            continue;
        if (const UiRect* rect = element->Object().Get<UiRect>())
            total += Along(rect->Size(), axis);
    }
    return total;
}

void PromotScrollList::SetSizeWithCurrentAnchors(Axis axis, float size) {
    UiRect* content = scrollRect ? scrollRect->content.Get() : nullptr;
    if (!content)
        return;
    // Only the one axis changes; along a stretched one the anchors' span stays and the rest is made up.
    Vec2 overAnchor = content->SizeOverAnchor();
    // The part of the size that comes from the anchors. With a size of 300 and -20 over the
    // anchors the span is 320, so a target of 500 is reached by setting 180.
    const Vec2 span = content->Size() - overAnchor;
    (axis == horizontalAxis ? overAnchor.x : overAnchor.y) = size - Along(span, axis);
    content->SetSizeOverAnchor(overAnchor);

    // When the cards lie directly in the content, the size just set must not be overwritten by the
    // stretching below.
    if (!itemParent || itemParent.Get() == content)
        return;
    // The cards' own parent is stretched over the content, one unit beyond it at the top right.
    itemParent->SetAnchor({.min = {0, 0}, .max = {1, 1}});
    itemParent->SetPivot({0.5f, 0.5f});
    itemParent->SetSizeOverAnchor({1, 1});
    itemParent->SetPosition({0.5f, 0.5f});
}

// Returns the number of placeholders and lengthens targetSize to match. It expects targetSize to
// be below showAreaSize, which both callers test.
int PromotScrollList::CaculateEmptySpaceElement(const Transform* emptyPrefab, int infosCount, int multiRowOrCol,
                                                float& targetSize, float showAreaSize, float sizeAndSpacing) {
    // With nothing to fill the gap, the content is made exactly as long as the visible area.
    if (!emptyPrefab || sizeAndSpacing <= 0) {
        targetSize = showAreaSize;
        return 0;
    }
    // Rounds up to whole lines: from 340 to an area of 500 with 110 a line, 160 / 110 gives 2
    // lines and a new target of 560.
    const int lines = static_cast<int>(std::ceil((showAreaSize - targetSize) / sizeAndSpacing));
    targetSize += static_cast<float>(lines) * sizeAndSpacing;
    if (multiRowOrCol <= 1)
        return lines;

    // The last line of cards may have free places, which are filled too. With 5 cards, 3 a line
    // and 2 lines missing, the result is 3 * 3 - 2 = 7: one place beside the cards and two full
    // lines.
    const int rest = infosCount % multiRowOrCol;
    return rest != 0 ? multiRowOrCol * (lines + 1) - rest : lines * multiRowOrCol;
}

int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding,
                                         bool showDebugLog) {
    // Cards in a line have one gap fewer than their number, so one spacing is added to the room. A
    // width of 500 with a padding of 20, cards of 100 and a spacing of 10 gives 490 / 110, so 4
    // fit.
    const float countValue = (layoutSize - layoutPadding + elementSpace) / (elementSize + elementSpace);
    // Dividing by zero gives no finite number, and converting that to int would be undefined; one
    // card is assumed instead.
    const int elementCount = std::isfinite(countValue) ? static_cast<int>(std::floor(countValue)) : 1;
    if (showDebugLog)
        PromotDebug::Log(fmt::format("GetMaxElementCount. layoutSize:({}), elementSize:({}), elementSpace:({})\n"
                                     "    layoutPadding:({}), countValue:({}), elementCount:({})",
                                     layoutSize, elementSize, elementSpace, layoutPadding, countValue, elementCount));
    // Never below 1, even when a single card is wider than the line, because SizeGrid divides by
    // the result.
    return elementCount >= 2 ? elementCount : 1;
}

// The reverse of GetMaxElementCount: 4 cards of 100 with a spacing of 10 and a padding of 20 need
// 450.
float PromotScrollList::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    return elementCount * elementSize + (elementCount - 1) * elementSpace + layoutPadding;
}

// The value at the start depends on how the bar counts: 1 when it runs from one to zero, otherwise
// 0. ScrollToEnd takes the opposite value.
void PromotScrollList::ScrollToStart() {
    ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1 : 0);
}

void PromotScrollList::ScrollToEnd() {
    ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0 : 1);
}

void PromotScrollList::ScrollToPosition(float scrollbarValue) {
    ScrollBar* bar = scrollbar();
    if (!bar)
        return;
    // The movement goes on after this method returns, so its two functions hold the bar by
    // reference object and not by the local pointer.
    const Ref<ScrollBar> moved = bar;
    TweenValue(
        *bar, [moved] { return moved->Value(); }, [moved](float value) { moved->SetValue(value); }, scrollbarValue,
        scrollSeconds)
        .Unscaled();
}

void PromotScrollList::ScrollPageOffset(int pageStep) {
    ScrollBar* bar = scrollbar();
    if (!bar)
        return;
    const float handle = bar->HandleSize();
    // One visible page, in shares of the bar.
    const float page = handle < 1 ? handle / (1 - handle) : 0;
    const float direction = scrollbarValueType == ScrollbarValueType::ZeroToOne ? 1.0f : -1.0f;
    // The clamp stops at the ends. From value 1 on a bar running from one to zero, one page
    // forward with that handle leads to about 0.67.
    ScrollToPosition(std::clamp(bar->Value() + page * static_cast<float>(pageStep) * direction, 0.0f, 1.0f));
}

// Fills in references that are still empty and keeps the others. The order counts: the cards'
// parent is taken from the scroll view's content, and the layout group from that parent.
void PromotScrollList::GetItems() {
    if (!scrollRect)
        scrollRect = Object().FindBelow<ScrollView>(Among::All);
    if (!itemParent && scrollRect && scrollRect->content && scrollRect->content->Object().ChildCount() > 0)
        itemParent = scrollRect->content->Object().Child(0)->Get<UiRect>();
    if (itemParent && !layoutGroup)
        layoutGroup = itemParent->Object().Get<LayoutGroup>();
}

// The base call first shows the games already held, so the list has its state before the answer
// comes. A request still running is not sent twice.
void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    if (InRequesting()) {
        PromotDebug::Log("In Requesting", Object());
        return;
    }
    // The answer goes to SetInfos and replaces the games held; without a manager no request is
    // made.
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        request = manager->GetPromotGameInfos(&Object(), Answer(&PromotScrollList::SetInfos));
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (InRequesting()) {
        PromotDebug::Log("In Requesting", Object());
        return;
    }
    // AddInfos only appends, so the old games have to go before the first page is asked for. This
    // comes after the test above, because a running request still adds to the present ones.
    infos.clear();
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        request = manager->GetUnPromotGameInfos(&Object(), Answer(&PromotScrollList::AddInfos), 0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent) {
        if (InRequesting()) {
            PromotDebug::Log("In Requesting", Object());
        } else if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) {
            // The number of games held is where the next page begins: with 20 held, the request
            // carries 20. Init passes 0 for the same reason.
            request = manager->GetUnPromotGameInfos(&Object(), Answer(&PromotScrollList::AddInfos),
                                                    static_cast<int>(infos.size()));
        }
    }
    // Runs on every path and after the request, so that the loading flags take the new request
    // into account.
    UpdateScrollSizeState();
}

} // namespace PromotSystem
