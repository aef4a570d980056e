/*
 * Turns raw pointer actions into calls on the handlers of scene objects. Deliver finds the Contact
 * for the pointer's number, and the Contact remembers between actions who took the press, who
 * would get a drag or a click, and which objects are hovered. Receivers does the search up the
 * hierarchy and the telling. Handlers can change the scene while they run, so state is mostly
 * settled before they are told.
 */
#include "engine/ui/pointers/pointer_router.h"

#include "engine/core/clock.h"
#include "engine/scene/running/hooks.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/pointers/handlers.h"
#include "engine/ui/stacking.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// A share of the screen's height. A press that wanders less is still a click.
constexpr float dragThreshold = 0.018f;
/// How often a resting mouse looks whether something has moved in under it.
constexpr int hoverRefreshFrames = 10;

/// The handlers of one kind on one object.
template <class Handler>
struct Receivers {
    Ref<SceneObject> object;
    std::vector<Ref<Component>> components;

    // `object` stays empty when no running handler is found, and callers test that rather than the
    // list.
    static Receivers On(SceneObject& holder) {
        Receivers found;
        for (Component* component : holder.Components())
            if (component->IsRunning() && dynamic_cast<Handler*>(component))
                found.components.push_back(component);
        found.object = found.components.empty() ? nullptr : &holder;
        return found;
    }

    static Receivers Nearest(SceneObject* from) {
        for (; from; from = from->Parent())
            if (Receivers found = On(*from); found.object)
                return found;
        return {};
    }

    template <class Parameter, class Value>
    void Tell(void (Handler::*event)(Parameter), const Value& value) const {
        // A component may vanish while an earlier one is being told; its reference is then empty,
        // the cast gives null, and it is skipped.
        for (Ref<Component> component : components)
            if (Handler* handler = dynamic_cast<Handler*>(component.Get()))
                Guarded(component.Get(), [&] { (handler->*event)(value); });
    }
};

/// None where a locked group swallows the pointer.
SceneObject* TargetAt(Vec2 point) {
    SceneObject* hit = Ui::ObjectAt(point);
    return GroupEffectOn(hit).interactable ? hit : nullptr;
}

/// One pointer, and what it holds.
class Contact {
public:
    void Press(int id, Vec2 position) {
        pointer = {id, position, Vec2(0), position};
        // A control of the overlay pass takes its own press; the canvases under it get no press, drag or click of it.
        const Ref<SceneObject> target = Overlay::TakesPressAt(position) ? nullptr : TargetAt(position);
        Hover(target.Get());
        // Each kind is looked up by itself, so a button may take the press while a list around it
        // waits for the drag.
        pressed = Receivers<PressHandler>::Nearest(target.Get());
        dragged = Receivers<DragHandler>::Nearest(target.Get());
        clickable = Receivers<ClickHandler>::Nearest(target.Get()).object;
        // Told last, so that nothing a handler does changes who was chosen for the drag and the
        // click.
        pressed.Tell(&PressHandler::OnPressed, pointer);
    }

    void Move(Vec2 position) {
        // The exchange stores the new position and gives back the old one: from 10 to 14 is a
        // movement of 4.
        pointer.movement = position - std::exchange(pointer.position, position);
        Hover(TargetAt(position));
        if (!dragged.object || pointer.movement == Vec2(0))
            return;
        // The first OnDragged follows OnDragStarted within the same move, and carries the last
        // movement, not the whole way since the press.
        if (!pointer.isDragging && IsFarEnoughToDrag())
            StartDrag();
        if (pointer.isDragging)
            dragged.Tell(&DragHandler::OnDragged, pointer);
    }

    void Release(Vec2 position) {
        pointer.position = position;
        const auto under = Receivers<ClickHandler>::Nearest(TargetAt(position));
        // Decided before LetGo, which clears `clickable`. Handlers thus hear of the release, then
        // the end of a drag, then the click.
        const bool clicks = clickable && under.object == clickable;
        LetGo();
        if (clicks)
            under.Tell(&ClickHandler::OnClicked, pointer);
    }

    void LetGo() {
        clickable = nullptr;
        // Taken out before telling, so a second LetGo tells nobody. `isDragging` is still set
        // here, which lets a release handler see that a drag is ending.
        std::exchange(pressed, {}).Tell(&PressHandler::OnReleased, pointer);
        if (std::exchange(pointer.isDragging, false))
            dragged.Tell(&DragHandler::OnDragEnded, pointer);
        dragged = {};
    }

    void Hover(SceneObject* target) {
        std::vector<Receivers<HoverHandler>> under;
        for (; target; target = target->Parent())
            if (auto found = Receivers<HoverHandler>::On(*target); found.object)
                under.push_back(std::move(found));

        // Going from one button to another in the same panel tells the first it was left and the
        // second it was entered; the panel is in both lists and hears nothing. A null target
        // leaves everything.
        const auto before = std::exchange(hovered, under);
        TellThoseMissing(before, under, &HoverHandler::OnLeft);
        TellThoseMissing(under, before, &HoverHandler::OnEntered);
    }

    Pointer pointer;

private:
    using Hovered = std::vector<Receivers<HoverHandler>>;

    void TellThoseMissing(const Hovered& these, const Hovered& from, void (HoverHandler::*event)(const Pointer&)) {
        for (const auto& receivers : these)
            if (std::ranges::none_of(from, [&](const auto& other) { return other.object == receivers.object; }))
                receivers.Tell(event, pointer);
    }

    /// A wheel or a slider, which has no click to tell a drag from, follows at once.
    bool IsFarEnoughToDrag() const {
        // Otherwise the threshold holds: on a screen 1000 pixels high, the pointer must be more
        // than 18 from where it was pressed.
        return (dragged.object == pressed.object && !clickable) ||
               glm::distance(pointer.position, pointer.pressPosition) > dragThreshold * Input::ScreenSize().y;
    }

    void StartDrag() {
        pointer.isDragging = true;
        // An object that takes both clicks and drags keeps its click; a drag by any other object
        // ends the chance of one.
        if (clickable != dragged.object)
            clickable = nullptr;
        // The press moves up only when the dragging object is an ancestor of the pressed one. The
        // old holder gets its release before the ancestor gets the press, and the drag starts
        // after both.
        if (pressed.object && pressed.object != dragged.object && dragged.object->Contains(*pressed.object)) {
            std::exchange(pressed, Receivers<PressHandler>::On(*dragged.object))
                .Tell(&PressHandler::OnReleased, pointer);
            pressed.Tell(&PressHandler::OnPressed, pointer);
        }
        dragged.Tell(&DragHandler::OnDragStarted, pointer);
    }

    Receivers<PressHandler> pressed;
    Receivers<DragHandler> dragged;
    Ref<SceneObject> clickable;
    Hovered hovered;
};

PerRun<std::map<int, Contact>> contacts;

} // namespace

void PointerRouter::DeliverFrame() {
    for (const PointerAction& action : Input::PointerActions())
        Deliver(action);

    // Looks the mouse up without creating a contact, as there is none before its first action.
    // Without this check, an object sliding in under a resting mouse would not be told.
    const auto mouse = contacts->find(Input::mouse);
    if (mouse != contacts->end() && Clock::FrameCount() % hoverRefreshFrames == 0)
        mouse->second.Hover(TargetAt(mouse->second.pointer.position));
}

void PointerRouter::Deliver(const PointerAction& action) {
    using enum PointerAction::Kind;

    // Creates the contact on a pointer's first action. References into a map stay valid when other
    // pointers are added.
    Contact& contact = (*contacts)[action.pointer];
    switch (action.kind) {
    case Press:
        return contact.Press(action.pointer, action.position);
    case Move:
        return contact.Move(action.position);
    case Wheel:
        // The wheel goes by what is under the pointer now, whatever the contact holds.
        return Receivers<WheelHandler>::Nearest(TargetAt(action.position))
            .Tell(&WheelHandler::OnWheelTurned, action.notches);
    case Release:
        contact.Release(action.position);
        break;
    case Cancel:
        // As for a release, but without a click.
        contact.LetGo();
        break;
    }

    // Only the mouse stays on the screen when it is not pressed.
    if (action.pointer != Input::mouse || action.kind == Cancel) {
        // Comes before the erase, which would lose the list of hovered objects still to be told
        // that the pointer left.
        contact.Hover(nullptr);
        contacts->erase(action.pointer);
    }
}

} // namespace engine
