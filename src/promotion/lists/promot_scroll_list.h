#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/manager/get_game_info_request.h"

namespace engine {
class GridLayout;
class LayoutGroup;
class LayoutItem;
class ScrollBar;
class ScrollView;
} // namespace engine

namespace PromotSystem {

/// Which end of a scroll bar's range is the start of a list. A vertical bar's 1 is its top.
enum class ScrollbarValueType { ZeroToOne = 0, OneToZero = 1 };
BOOST_DESCRIBE_ENUM(ScrollbarValueType, ZeroToOne, OneToZero)

/// A scrolling panel of game cards. It makes one card per game and reuses them, sizes its content to the games in a
/// row, a column or a grid, pads a short list with calm placeholder tiles so that the panel never looks half empty,
/// and shows what the player is waiting for: no games yet, more on the way, a "show more" control, or the end.
class PromotScrollList : public engine::Component {
public:
    using Game = PromotDetailFillItem::Game;
    using Games = std::vector<Game>;
    /// 0 for across, 1 for up and down.
    using Axis = int;
    static constexpr Axis horizontalAxis = 0;
    static constexpr Axis verticalAxis = 1;

    /// 0 or less takes every game.
    int maxCountLimit = -1;
    bool showDebugLog = false;
    /// The content is never shorter than the visible area along the scroll axis.
    bool limitMinShowAreaSize = false;
    bool isOfferWallRewardItem = false;
    /// Drops games that offer no reward on the offer wall.
    bool cullEmptyOfferWallReward = false;
    /// Media that every game must have; empty takes all.
    std::vector<PromotResourceType> resourceTypes;
    engine::Ref<engine::ScrollView> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    /// Where the cards and placeholders go: the scroll content or a child of it.
    engine::Ref<engine::UiRect> itemParent;
    /// Found on itemParent when none is given.
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<PromotDetailFillItem> itemPrefab;
    /// Its minimum size is the card's; found on the card template when none is given.
    engine::Ref<engine::LayoutItem> layoutElementPreset;
    engine::Ref<engine::Transform> minAreaEmptySpaceItemPrefab;
    /// In the order shown.
    Games infos;
    /// Card i shows game i; the list never shrinks.
    std::vector<engine::Ref<PromotDetailFillItem>> items;
    std::vector<engine::Ref<engine::Transform>> minAreaEmptySpaceItems;
    PromotDetailFillItem::Objects emptyItemFlags;
    PromotDetailFillItem::Objects hasItemsFlags;
    PromotDetailFillItem::Objects loadingMoreContentFlags;
    bool hasLoadAllContent = false;
    PromotDetailFillItem::Objects dragToLoadMoreContentFlags;
    PromotDetailFillItem::Objects hasLoadAllContentFlags;
    /// Headers and footers inside the content, whose sizes add to it.
    std::vector<engine::Ref<engine::LayoutItem>> additionElements;
    /// The last request to the manager.
    std::shared_ptr<GetGameInfoRequest> request = std::make_shared<GetGameInfoRequest>();

    /// The bar that follows the scroll axis; none without one.
    engine::ScrollBar* scrollbar() const;

    virtual void Init();
    /// For scene events, such as a "show more" control.
    virtual void LoadNextPage();

    void SetInfos(const Games* list);
    void AddInfos(const Games* list);
    /// A negative endIndex fills to the last game.
    void FillInfos(int startIndex, int endIndex);
    void UpdateScrollSizeState();
    void CaculateScrollContentSize();

    // For scene buttons.

    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToPosition(float scrollbarValue);
    void ScrollPageOffset(int pageStep);

    void CheckCullEmptyOfferWallReward(Games& list) const;
    void CheckCullNotMatchResourceTypes(Games& list) const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    float CaculateAdditionLayoutSize(Axis axis) const;

    /// Makes, reuses and shows the first count objects like the template under the parent; surplus ones are hidden,
    /// never destroyed.
    template <class T>
    static std::vector<engine::Ref<T>>& MakeItems(std::vector<engine::Ref<T>>& list, T* prefab, int count,
                                                  engine::SceneObject* parent);
    /// How many placeholders pad a short list, growing targetSize to cover the visible area.
    static int CaculateEmptySpaceElement(const engine::Transform* emptyPrefab, int infosCount, int multiRowOrCol,
                                         float& targetSize, float showAreaSize, float sizeAndSpacing);
    /// How many cards fit in one line; at least 1.
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding,
                                  bool showDebugLog);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);

    /// Fills the empty references from the object's children.
    void GetItems();

protected:
    bool InRequesting() const { return request && request->InRequesting(); }
    /// The manager's answers come here.
    GetGameInfoRequest::Callback Answer(void (PromotScrollList::*take)(const Games*));

    /// Content may leave the view, the cards' parent and the layout to be found.
    void OnCreate() override { GetItems(); }
    void OnFirstFrame() override { Init(); }

private:
    /// The size of the content along one axis, with the placeholders that it needs.
    struct Sizing {
        Axis axis = verticalAxis;
        float target = 0;
        int emptyCount = 0;
    };

    void TakeLayoutParts();
    std::optional<Sizing> SizeLine(const engine::LayoutGroup& line, engine::Vec2 cardSize, engine::Vec2 area);
    std::optional<Sizing> SizeGrid(engine::GridLayout& grid, engine::Vec2 cardSize, engine::Vec2 area);
    /// False, with an error line, when cards would take no room along the axis.
    bool HasRoom(float sizeAndSpacing) const;
    void PlaceEmptySpaceItems(int count);
    void LogSizing(std::string_view message) const;

    engine::Tween delayedSizing;

    DESCRIBE(PromotScrollList, Component, maxCountLimit, showDebugLog, limitMinShowAreaSize, isOfferWallRewardItem,
             cullEmptyOfferWallReward, resourceTypes, scrollRect, scrollbarValueType, itemParent, layoutGroup,
             itemPrefab, layoutElementPreset, minAreaEmptySpaceItemPrefab, infos, items, minAreaEmptySpaceItems,
             emptyItemFlags, hasItemsFlags, loadingMoreContentFlags, hasLoadAllContent, dragToLoadMoreContentFlags,
             hasLoadAllContentFlags, additionElements, Init, LoadNextPage, UpdateScrollSizeState,
             CaculateScrollContentSize, ScrollToStart, ScrollToEnd, ScrollToPosition, ScrollPageOffset, GetItems)
};

/// The promoted games, asked for once.
class PromotScrollList_PromotGames : public PromotScrollList {
public:
    void Init() override;

    DESCRIBE(PromotScrollList_PromotGames, PromotScrollList)
};

/// The house's further games, page by page.
class PromotScrollList_UnPromotGames : public PromotScrollList {
public:
    void Init() override;
    void LoadNextPage() override;

    DESCRIBE(PromotScrollList_UnPromotGames, PromotScrollList, LoadNextPage)
};

template <class T>
std::vector<engine::Ref<T>>& PromotScrollList::MakeItems(std::vector<engine::Ref<T>>& list, T* prefab, int count,
                                                         engine::SceneObject* parent) {
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
    if (!prefab)
        return list;

    engine::SceneObject& original = prefab->Object();
    if (static_cast<int>(list.size()) < count) {
        original.SetActive(true);
        for (int index = static_cast<int>(list.size()); index < count; ++index)
            list.push_back(engine::Clone(original, {.parent = parent}).template Get<T>());
    }
    if (original.Parent() && original.IsSwitchedOn())
        original.SetActive(false);

    const engine::Vec3 scale = original.Pose().LocalScale();
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        engine::SceneObject& entry = list[index]->Object();
        entry.SetActive(index < count);
        if (entry.Parent() != parent)
            entry.SetParent(parent, engine::Keep::World);
        entry.Pose().SetLocalScale(scale);
    }
    return list;
}

} // namespace PromotSystem
