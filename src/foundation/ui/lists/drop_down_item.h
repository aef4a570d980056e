#pragma once

#include "foundation/ui/lists/drop_down_item_element.h"

#include <boost/core/type_name.hpp>

namespace engine {
class Canvas;
}

enum class DropDownDirction { Up, Down, Left, Right };
BOOST_DESCRIBE_ENUM(DropDownDirction, Up, Down, Left, Right)

/// The items of a drop-down list. Made from a shared list, it sees that list's later changes.
struct SharedTexts {
    using List = std::vector<std::string>;

    SharedTexts(List list = {}) : texts(std::make_shared<List>(std::move(list))) {}
    SharedTexts(std::shared_ptr<List> list) : texts(std::move(list)) {}

    bool Has(std::string_view text) const { return std::ranges::count(*texts, text) > 0; }

    std::shared_ptr<List> texts;
};

void ReadValue(const engine::Node& node, SharedTexts& list);
engine::Node WriteValue(const SharedTexts& list);

/// A box that shows a value and folds out into the list of texts to choose it from.
class DropDownItem : public engine::Component {
public:
    using ItemValueChangeEvent = engine::Event<engine::Ref<DropDownItem>>;
    using Items = std::vector<engine::Ref<DropDownItem>>;

    static constexpr const char* emptyValue = "";
    static constexpr float foldTweenTime = 0.5f; // seconds for a whole fold

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0; // unscaled seconds
    bool foldFlag = true;
    engine::Vec3 foldScale{1, 0, 1};
    engine::Vec3 unfoldScale{1};
    DropDownDirction direction = DropDownDirction::Down;
    engine::Vec3 foldArrowRotation{0, 0, 90};
    engine::Vec3 unfoldArrowRotation{0};
    engine::Ref<engine::UiRect> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemPrefab;
    engine::Ref<engine::UiRect> itemButtonRoot;
    /// Covers the canvas while the list is open.
    engine::Ref<engine::UiRect> menuBgMask;
    /// What is lifted over all else while the list is open; none for the whole drop-down.
    engine::Ref<engine::Transform> _menuRoot;
    engine::Vec3 offset{0};
    engine::Vec3 interval{0};
    SharedTexts itemList;
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;

    const std::string& Value() const { return _value; }
    /// A text that is no item is an error, and selects nothing.
    void SetValue(std::string_view value);
    std::string CheckTargetSelect(std::string_view value) const;

    void Init() { Init(itemList); }
    void Init(SharedTexts targetList);
    void Init(const std::string& selectItem) { Init(itemList, selectItem); }
    void Init(SharedTexts targetList, std::string selectItem);
    static void Init(SharedTexts targetList, const std::string& selectItem, const Items& items);
    /// The listener ends with its owner.
    static void AddListener(engine::Entity* owner, const std::function<void(engine::Ref<DropDownItem>)>& listener,
                            const Items& items);

    void ToggleFold() { ToggleFold(!foldFlag); }
    void ToggleFold(bool flag);
    void OnElementToggle(engine::Ref<DropDownItemElement> clickItem);

    void UpdateSelectText();
    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);
    void CheckAlignElementSize();
    void SetSortOrder(bool topFlag);
    static void SetAnchorAndPivot(engine::UiRect& rectangle, engine::Vec3 spot);
    engine::Transform& menuRoot() const { return _menuRoot ? *_menuRoot : Pose(); }
    engine::Ref<engine::Canvas> rootCanvas();

    // The same for the members of an enumeration.

    template <engine::NamedEnum T>
    static std::vector<std::string> GetEnumStringList() {
        auto members = engine::EnumMembers<T>();
        std::ranges::stable_sort(members, {}, [](const auto& member) { return member.second; });
        std::vector<std::string> names;
        for (const auto& member : members)
            names.emplace_back(member.first);
        return names;
    }

    template <engine::NamedEnum T>
    void Init(T selectItem) {
        Init(GetEnumStringList<T>(), engine::ToText(selectItem));
    }

    template <engine::NamedEnum T>
    static void Init(T selectItem, const Items& items) {
        Init(GetEnumStringList<T>(), engine::ToText(selectItem), items);
    }

    template <engine::NamedEnum T>
    static void Init(const std::vector<T>& targetList, T selectItem, const Items& items) {
        std::vector<std::string> names;
        for (T member : targetList)
            names.push_back(engine::ToText(member));
        Init(names, engine::ToText(selectItem), items);
    }

    /// Throws when the selection names no member.
    template <engine::NamedEnum T>
    T GetEnumValue() const {
        const std::optional<T> member = engine::ParseEnum<T>(_value);
        return member ? *member : throw std::invalid_argument("no member is named \"" + _value + "\"");
    }

    template <engine::NamedEnum T>
    bool TryGetEnumValue(T& target) const {
        try {
            target = GetEnumValue<T>();
            return true;
        } catch (const std::invalid_argument& failure) {
            engine::LogError("Parse Value({}) to  EnumType({}) Exception :{} (on \"{}\")", _value,
                             boost::core::type_name<T>(), failure.what(), Object().Path());
            return false;
        }
    }

private:
    void OnFirstFrame() override;

    /// 0 for a list that opens sideways, 1 for one that opens up or down.
    int Axis() const { return direction == DropDownDirction::Up || direction == DropDownDirction::Down; }
    void MatchElementsToItems();
    void RememberPlace();
    void TweenFold();

    engine::Ref<engine::Canvas> _rootCanvas;
    int oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;
    std::string _value = emptyValue;

    DESCRIBE(DropDownItem, Component, alignElementWithContent, AutoInit, autoInitDelayTime, foldFlag, foldScale,
             unfoldScale, direction, foldArrowRotation, unfoldArrowRotation, foldArrowFlag, selectValue, itemPrefab,
             itemButtonRoot, menuBgMask, _menuRoot, offset, interval, itemList, itemButtons, ValueChangeEvent,
             _rootCanvas, oldSiblingIndex, oldParent, _value, Value, SetValue, ToggleFold, OnElementToggle)
};
