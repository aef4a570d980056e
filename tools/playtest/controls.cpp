/*
 * Works out what a click could set off in the scene as it is now, and where to click for it. The
 * active objects are walked from the top level down, and the running components of each that take
 * clicks or presses yield actions: the listeners bound to their events, or else the component
 * itself. The lookup by operation, the listing and the plain points all start from this list,
 * which is built afresh for each call. An object for which Ui::ClickPoint has no answer is passed
 * over.
 */
#include "playtest/controls.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/pointers/handlers.h"
#include "engine/ui/ui.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;

/// Something that a click on an object sets off.
struct Action {
    // The class of the listener where there is one, otherwise that of the component that takes the
    // click.
    const ClassInfo* owner;
    std::string_view operation;
    /// False where the component takes the click itself, or listens with code that has no name.
    bool isBound;
};

// Holds a bare pointer into the scene, so it is good only as long as the object lives and must not
// be kept over frames.
struct Clickable {
    SceneObject* object;
    std::vector<Action> actions;
};

// Tries the event types in turn and stops at the first that the field has; the result is null when
// it has none of them. The cast to void only drops the value of the fold.
template <class... Events>
const EventList* EventNamed(Component& component, std::string_view field) {
    const EventList* found = nullptr;
    (void)((found = FieldOf<Events>(component, field)) || ...);
    return found;
}

void AddListeners(Component& handler, std::vector<Action>& actions) {
    for (const std::string& field : handler.Class().FieldNames()) {
        const EventList* event = EventNamed<Event<>, Event<bool>, Event<float>>(handler, field);
        if (!event)
            continue;
        // A listener without an owner has no class to be named by and is left out. One with an
        // owner but no named operation is kept under "OnClicked" and marked as not bound.
        for (const EventList::Listener& listener : event->Listeners())
            if (listener.owner)
                actions.push_back({&listener.owner->Class(),
                                   listener.operation ? listener.operation->name : "OnClicked",
                                   listener.operation != nullptr});
    }
}

std::vector<Action> ActionsOf(const SceneObject& object) {
    std::vector<Action> actions;
    for (Component* component : object.Components()) {
        const bool clicks = dynamic_cast<ClickHandler*>(component);
        if (!component->IsRunning() || !(clicks || dynamic_cast<PressHandler*>(component)))
            continue;

        // Remembers the length, to tell whether this component added listeners. If it did not, the
        // component itself is entered, as "OnClicked" even when it handles both clicks and
        // presses.
        const size_t before = actions.size();
        AddListeners(*component, actions);
        if (actions.size() == before)
            actions.push_back({&component->Class(), clicks ? "OnClicked" : "OnPressed", false});
    }
    return actions;
}

std::vector<Clickable> AllClickables() {
    std::vector<Clickable> all;
    for (SceneObject* top : TopLevelObjects())
        top->Visit(Among::Active, [&](SceneObject& object) {
            if (std::vector<Action> actions = ActionsOf(object); !actions.empty())
                all.push_back({&object, std::move(actions)});
        });
    return all;
}

/// Its labels, and then its name.
std::vector<std::string> TextsOf(SceneObject& control) {
    // Labels come before the name, so the first entry is what the player reads if there is such a
    // label. The name is always added, hence the list is never empty and ListControls may take its
    // front.
    std::vector<std::string> texts;
    for (const Label* label : control.FindAllBelow<Label>())
        if (label->IsRunning() && !label->text.empty())
            texts.push_back(label->PlainText());
    texts.push_back(control.name);
    return texts;
}

} // namespace

std::optional<Vec2> FindControl(const MemberName& operation, const std::optional<std::string>& text) {
    const std::vector<Clickable> all = AllClickables();
    // Bound listeners are tried over the whole scene first. Only when none can be clicked does the
    // second pass accept unbound actions, and there the class alone decides, as the operation's
    // name is not compared.
    for (const bool wantsBound : {true, false}) {
        const auto matches = [&](const Action& action) {
            return action.isBound == wantsBound && action.owner->IsA(*operation.owner) &&
                   (!wantsBound || action.operation == operation.member);
        };
        for (const auto& [object, actions] : all)
            if (std::ranges::any_of(actions, matches) && (!text || std::ranges::count(TextsOf(*object), *text) > 0))
                if (const std::optional<Vec2> point = Ui::ClickPoint(*object))
                    return point;
    }
    return std::nullopt;
}

std::vector<std::string> ListControls(bool withTexts) {
    std::vector<std::string> names;
    for (const auto& [object, actions] : AllClickables()) {
        if (!Ui::ClickPoint(*object))
            continue;
        const std::string text = withTexts ? fmt::format(" \"{}\"", TextsOf(*object).front()) : "";
        for (const Action& action : actions)
            names.push_back(fmt::format("{}.{}{}", action.owner->name, action.operation, text));
    }
    // Overlay controls carry their label whether or not texts were asked for, having no class or
    // operation to show. FindControl does not search them.
    for (const OverlayControl& control : Overlay::Controls())
        names.push_back(fmt::format("Overlay \"{}\"", control.label));
    return names;
}

// Gives one point for each object, however many actions a click on it sets off.
std::vector<Vec2> ControlPoints() {
    std::vector<Vec2> points;
    for (const Clickable& control : AllClickables())
        if (const std::optional<Vec2> point = Ui::ClickPoint(*control.object))
            points.push_back(*point);
    return points;
}

} // namespace playtest
