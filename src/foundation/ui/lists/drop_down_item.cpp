/*
 * Keeps the chosen text, a row for each item text and the folding of the list in step. Init stores
 * the list, matches and lays out the rows, selects a value and folds. A click reaches
 * OnElementToggle, which turns the row into its text by index and passes it to SetValue, where it
 * is checked, announced and shown. ToggleFold first moves the mask and the menu within the scene,
 * then starts the tweens. Row i must stand for text i, so after a change to a shared list the rows
 * need another Init.
 */
#include "foundation/ui/lists/drop_down_item.h"

#include "engine/tween/pose_tweens.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace {

// A null entry is logged with its index and skipped, so the others are still served.
void ForEachPresent(const DropDownItem::Items& items, std::string_view operation,
                    const std::function<void(DropDownItem&)>& serve) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index])
            serve(*items[index]);
        else
            LogError("{} items Null Element Item At Index {} -> {}", operation, index,
                     ToText(static_cast<float>(Clock::UnscaledTime())));
    }
}

void SetLength(UiRect& rectangle, int axis, float length) {
    Vec2 size = rectangle.Size();
    size[axis] = length;
    rectangle.SetSize(size);
}

// Keeping the world pose stops the object from jumping on the screen when its parent changes.
void MoveUnder(SceneObject& object, SceneObject* parent, int siblingIndex) {
    object.SetParent(parent, Keep::World);
    object.SetSiblingIndex(siblingIndex);
}

} // namespace

// Makes a new list instead of writing into the old one, so others that share the old one see no
// change.
void ReadValue(const Node& node, SharedTexts& list) {
    list = node.As<SharedTexts::List>();
}

Node WriteValue(const SharedTexts& list) {
    Node node = Node::List();
    for (const std::string& text : *list.texts)
        node.Append(Node::Scalar(text));
    return node;
}

// An unknown text ends up as `emptyValue`, which counts as a change like any other. The new value
// is stored before the event is raised, so listeners already read it from Value(), while the box
// still shows the old text until UpdateSelectText runs.
void DropDownItem::SetValue(std::string_view value) {
    const std::string checked = CheckTargetSelect(value);
    if (std::exchange(_value, checked) == checked)
        return;
    ValueChangeEvent.Raise(this);
    UpdateSelectText();
}

std::string DropDownItem::CheckTargetSelect(std::string_view value) const {
    if (itemList.Has(value))
        return std::string(value);
    LogError("{} didn't have a selection of Value({})", Object().name, value);
    return emptyValue;
}

// Keeps the current value if the new list has it, and otherwise takes the first text. With an
// empty list the value stays as it is here, and the check in SetValue then rejects it.
void DropDownItem::Init(SharedTexts targetList) {
    if (!targetList.Has(_value) && !targetList.texts->empty())
        _value = targetList.texts->front();
    Init(targetList, _value);
}

void DropDownItem::Init(SharedTexts targetList, std::string selectItem) {
    itemList = std::move(targetList);
    itemPrefab->Object().SetActive(false);
    MatchElementsToItems();
    CheckAlignElementSize();
    UpdateSizeInfo();

    // A tween still running would overwrite the scale that is set here.
    StopTweens(itemButtonRoot->Pose());
    itemButtonRoot->Pose().SetLocalScale(foldFlag ? foldScale : unfoldScale);

    // Storing the value first makes SetValue see no change, so a valid selection raises no event
    // during Init. It also makes SetValue return early, which is why the text is updated
    // separately below.
    _value = selectItem;
    SetValue(selectItem);
    UpdateSelectText();
    ToggleFold(true);
}

// The drop-downs all hold the same list, not copies of it.
void DropDownItem::Init(SharedTexts targetList, const std::string& selectItem, const Items& items) {
    ForEachPresent(items, "Init", [&](DropDownItem& item) { item.Init(targetList, selectItem); });
}

void DropDownItem::AddListener(Entity* owner, const std::function<void(Ref<DropDownItem>)>& listener,
                               const Items& items) {
    ForEachPresent(items, "AddListener", [&](DropDownItem& item) { item.ValueChangeEvent.Add(owner, listener); });
}

void DropDownItem::ToggleFold(bool flag) {
    CheckAlignElementSize();
    SetSortOrder(!flag);
    foldFlag = flag;
    TweenFold();
}

// Works like a radio group: the clicked row ends up on, even if it was the chosen one already, and
// the others go off without events. A row that isn't in `itemButtons` gives an index equal to the
// size, and so `emptyValue`.
void DropDownItem::OnElementToggle(Ref<DropDownItemElement> clickItem) {
    for (Ref<DropDownItemElement> element : itemButtons)
        element->SetToggleWithoutEvent(element == clickItem);

    const size_t index = std::ranges::find(itemButtons, clickItem) - itemButtons.begin();
    SetValue(index < itemButtons.size() ? itemList.texts->at(index) : emptyValue);
}

// Rows are compared by text, so items with equal texts are marked together.
void DropDownItem::UpdateSelectText() {
    selectValue->SetText(_value);
    for (Ref<DropDownItemElement> element : itemButtons)
        element->SetToggleWithoutEvent(element->Equals(_value));
}

// Derives the layout from the direction. For Down, with a box 40 high and five rows of 30, `way`
// is (0, -1, 0), `offset` is -40 and `interval` is -30 in y, the root is 190 long and row 2 sits
// at -100. `foldScale` becomes (1, 0, 1), which flattens the list only along its opening axis.
void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    Vec3 way{0};
    way[Axis()] = direction == DropDownDirction::Up || direction == DropDownDirction::Right ? 1 : -1;
    offset = way * selectValue->size()[Axis()];
    interval = way * itemPrefab->size()[Axis()];
    foldScale = 1.0f - glm::abs(way);

    // The edge the list opens from: for Down this is (0.5, 1), the top middle, so scaling shrinks
    // the list towards the box.
    const Vec3 hinge = 0.5f - way / 2.0f;
    SetLength(*itemButtonRoot, Axis(), glm::length(offset + interval * static_cast<float>(itemButtons.size())));
    for (UiRect* rectangle : {itemButtonRoot.Get(), &itemPrefab->elementRect()}) {
        SetAnchorAndPivot(*rectangle, hinge);
        rectangle->SetPosition(Vec2(0));
    }
    for (size_t index = 0; index < itemButtons.size(); ++index) {
        DropDownItemElement& element = *itemButtons[index];
        SetAnchorAndPivot(element.elementRect(), hinge);
        element.elementRect().SetPosition(offset + interval * static_cast<float>(index));
        element.Object().SetActive(true);
    }
}

void DropDownItem::CheckAlignElementSize() {
    if (!alignElementWithContent)
        return;
    // The axis that the list doesn't open along: the width for Up and Down, the height for Left
    // and Right.
    const int across = 1 - Axis();
    const float length = selectValue->size()[across];
    SetLength(*itemButtonRoot, across, length);
    SetLength(itemPrefab->elementRect(), across, length);
    for (Ref<DropDownItemElement> element : itemButtons)
        SetLength(element->elementRect(), across, length);
}

void DropDownItem::SetSortOrder(bool topFlag) {
    // The home place must be read before the first move; -1 means that it hasn't been read yet.
    if (oldSiblingIndex == -1)
        RememberPlace();

    SceneObject& mask = menuBgMask->Object();
    mask.SetActive(topFlag);
    if (topFlag) {
        SceneObject& canvas = rootCanvas()->Object();
        // The mask goes last under the canvas and the menu then goes after it, so the menu lies
        // over the mask.
        MoveUnder(mask, &canvas, canvas.ChildCount());
        MoveUnder(menuRoot().Object(), &canvas, canvas.ChildCount());
    } else {
        MoveUnder(mask, &Object(), 0);
        MoveUnder(menuRoot().Object(), oldParent ? &oldParent->Object() : nullptr, oldSiblingIndex);
    }
    // The parent has just changed, so the mask must be fitted to the new one.
    menuBgMask->FillParent();
}

void DropDownItem::SetAnchorAndPivot(UiRect& rectangle, Vec3 spot) {
    rectangle.SetAnchor({spot, spot});
    rectangle.SetPivot(spot);
}

Ref<Canvas> DropDownItem::rootCanvas() {
    if (!_rootCanvas)
        _rootCanvas = Object().Root().FindBelow<Canvas>();
    return _rootCanvas;
}

void DropDownItem::OnFirstFrame() {
    if (AutoInit)
        CallAfter(this, autoInitDelayTime, [this] { Init(); }).Unscaled();
}

// Reuses the rows that exist: going from five texts to three destroys two rows, and going on to
// four clones one. Texts are then written to every row, since a kept row may stand for another
// item now.
void DropDownItem::MatchElementsToItems() {
    const SharedTexts::List& texts = *itemList.texts;
    DropDead(itemButtons);
    for (; itemButtons.size() > texts.size(); itemButtons.pop_back())
        itemButtons.back()->Object().Destroy();

    while (itemButtons.size() < texts.size()) {
        SceneObject& copy = Clone(itemPrefab->Object(), {.parent = &itemButtonRoot->Object()});
        itemButtons.emplace_back(copy.Get<DropDownItemElement>())->SetToggleWithoutEvent(false);
    }
    for (size_t index = 0; index < texts.size(); ++index)
        itemButtons[index]->SetText(texts[index]);
}

// If the whole drop-down is the menu, or its parent is the mask, the menu goes back to that
// parent; otherwise it goes back under this object.
void DropDownItem::RememberPlace() {
    SceneObject* parent = Object().Parent();
    const bool returnsToParent = &menuRoot() == &Pose() || parent == &menuBgMask->Object();
    oldSiblingIndex = Object().SiblingIndex();
    oldParent = !returnsToParent ? &Pose() : (parent ? &parent->Pose() : nullptr);
}

// Each tween lasts in proportion to the way that is left, so turning back halfway doesn't take a
// full fold. A list at 0.4 of its height that folds to 0 needs 0.5 * 0.4 = 0.2 seconds.
void DropDownItem::TweenFold() {
    Transform& list = itemButtonRoot->Pose();
    const Vec3 scale = foldFlag ? foldScale : unfoldScale;
    StopTweens(list);
    TweenScale(list, scale, foldTweenTime * glm::distance(list.LocalScale(), scale));

    if (CanvasGroup* group = itemButtonRoot->Get<CanvasGroup>()) {
        const float alpha = foldFlag ? 0 : 1;
        StopTweens(*group);
        TweenField(*group, group->alpha, alpha, foldTweenTime * std::abs(group->alpha - alpha));
    }

    Transform& arrow = foldArrowFlag->Pose();
    const Vec3 angles = foldFlag ? foldArrowRotation : unfoldArrowRotation;
    const float wholeTurn = glm::distance(foldArrowRotation, unfoldArrowRotation);
    // Equal fold and unfold angles would make this a division by zero.
    const float share = wholeTurn > 0 ? glm::distance(arrow.LocalAngles(), angles) / wholeTurn : 0;
    StopTweens(arrow);
    TweenLocalAngles(arrow, angles, foldTweenTime * share);
}
