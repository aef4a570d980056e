/*
 * Runs the overlay's drawing code once for each event, so that one call such as Button can
 * register, paint or answer a control depending on the event's kind. RunEvents starts with a
 * layout call, which collects the controls, and goes on with the pointer's actions in order. What
 * must outlast a call, such as the held control and the followed pointer, lies in the shared
 * state, where a control is known by its label alone; controls with the same label therefore share
 * a press.
 */
#include "engine/ui/graphics/overlay.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/running/hooks.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = OverlayEvent::Kind;

// The default layout, in pixels.
constexpr Vec2 layoutCorner{10, 10}; // from the top left
constexpr Vec2 buttonSize{160, 30};
constexpr float buttonGap = 4;
constexpr float labelSize = 14;

struct OverlayState {
    /// The control that took the press of the pointer, while it is held.
    std::string pressed;
    /// The first pointer to go down while none was, which the overlay takes as its mouse; -1 while none is down.
    int pointer = -1;
    Vec2 lastPointer{0};
    std::vector<OverlayControl> controls;
    std::vector<OverlayControl> comingControls;
};

PerRun<OverlayState> state;

// The upper and right edges are left out, so that areas side by side never both hold a point on
// their common edge.
bool Holds(Rect area, Vec2 point) {
    return point.x >= area.min.x && point.y >= area.min.y && point.x < area.max.x && point.y < area.max.y;
}

std::vector<OverlayEvent> EventsOfThisFrame() {
    std::vector<OverlayEvent> events{{.kind = Kind::Layout}};
    OverlayState& now = *state;
    for (const PointerAction& action : Input::PointerActions()) {
        if (action.kind == PointerAction::Kind::Wheel) {
            events.push_back({Kind::Wheel, action.position, {0, action.notches}});
            continue;
        }
        if (action.kind == PointerAction::Kind::Press && now.pointer < 0)
            now.pointer = action.pointer;
        // Skips other fingers during a hold, and moves while nothing is held.
        if (action.pointer != now.pointer)
            continue;

        // Taken before lastPointer is overwritten, since a drag reports the way from the previous
        // action.
        const Vec2 delta = action.position - now.lastPointer;
        now.lastPointer = action.position;
        if (action.kind == PointerAction::Kind::Press) {
            events.push_back({Kind::Press, action.position});
        } else if (action.kind == PointerAction::Kind::Move) {
            if (delta != Vec2(0))
                events.push_back({Kind::Drag, action.position, delta});
        } else {
            events.push_back({Kind::Release, action.position});
            now.pointer = -1;
        }
    }
    return events;
}

} // namespace

Rect Overlay::Screen() const {
    return {Vec2(0), Input::ScreenSize()};
}

void Overlay::Fill(Rect area, Color color, const Asset<Texture>& texture) {
    if (event.kind == Kind::Paint)
        Brush(list).Rectangle(texture, area, color);
}

void Overlay::Write(std::string_view text, Rect area, float fontSize, Color color, Spot align) {
    if (event.kind != Kind::Paint)
        return;
    Brush brush(list);
    const TextLayout layout({std::string(text), Typeface::Bold, fontSize, area.Size(), align.share});
    layout.Draw(brush, area.min, {.color = color, .takesTags = true});
}

bool Overlay::Button(std::string_view label) {
    // On a screen 600 high the first button reaches from 590 down to 560 and the second starts at
    // 556. The count must grow in calls of every kind, or a button would be painted in one place
    // and answer in another.
    const float top = Input::ScreenSize().y - layoutCorner.y - laidOut * (buttonSize.y + buttonGap);
    ++laidOut;
    return Button({{layoutCorner.x, top - buttonSize.y}, {layoutCorner.x + buttonSize.x, top}}, label);
}

bool Overlay::Button(Rect area, std::string_view label) {
    // Looks pressed only while the pointer is still over it, which is also where a release would
    // count as a click.
    const bool held = state->pressed == label && Holds(area, state->lastPointer);
    Fill(area, held ? Color{0.2f, 0.2f, 0.2f, 0.85f} : Color{0.1f, 0.1f, 0.1f, 0.7f});
    Write(label, area, labelSize, colors::white, {{0.5f, 0.5f}});
    return Clicked(area, label);
}

bool Overlay::Toggle(Rect area, bool on, std::string_view label) {
    // The box is a square as high as the area, but a click anywhere in the area, label included,
    // flips the value.
    const Rect box{area.min, area.min + Vec2(area.Size().y)};
    Fill(box, Color{0.1f, 0.1f, 0.1f, 0.7f});
    if (on)
        Fill({box.min + Vec2(3), box.max - Vec2(3)}, colors::white);
    Write(label, {{box.max.x + 4, area.min.y}, area.max}, labelSize, colors::white, {{0, 0.5f}});
    return Clicked(area, label) ? !on : on;
}

// A click needs two calls: the press stores the label, and the release counts only if the same
// label is asked about and the pointer is still inside. Where areas overlap, the control asked
// about last takes the press.
bool Overlay::Clicked(Rect area, std::string_view label) {
    switch (event.kind) {
    case Kind::Layout:
        state->comingControls.push_back({std::string(label), area});
        return false;
    case Kind::Press:
        if (Holds(area, event.position))
            state->pressed = label;
        return false;
    case Kind::Release:
        return state->pressed == label && Holds(area, event.position);
    default:
        return false;
    }
}

void Overlay::RunEvents() {
    // Fill and Write draw only in a paint call, and none is made here, so this list stays empty
    // unless it is used some other way.
    DrawList scratch;
    for (const OverlayEvent& event : EventsOfThisFrame()) {
        Overlay overlay(scratch, event);
        Hooks::DrawOverlay(overlay);
        // Swapped in only when the layout call is over, so Controls() gives a complete list even
        // during that call.
        if (event.kind == Kind::Layout)
            state->controls = std::exchange(state->comingControls, {});
        // Cleared after the call, because Clicked compares with the label during it.
        if (event.kind == Kind::Release)
            state->pressed.clear();
    }
}

const std::vector<OverlayControl>& Overlay::Controls() {
    return state->controls;
}

bool Overlay::TakesPressAt(Vec2 point) {
    return std::ranges::any_of(state->controls,
                               [&](const OverlayControl& control) { return Holds(control.area, point); });
}

} // namespace engine
