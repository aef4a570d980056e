/*
 * Plays a finger drag whose start and length are shares of a component's rectangle, so a script
 * need not know its place on the screen. The rectangle is read once at the start and not followed
 * if the component moves during the drag.
 */
#include "playtest/drag_over.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "playtest/playthrough.h"

namespace playtest {

using namespace engine;

namespace {

/// The screen rectangle of the first running component of that class.
Rect RectangleOf(std::string_view className) {
    const ClassInfo* wanted = ClassInfo::Named(className);
    if (!wanted)
        FailUnknown("class", className, ClassInfo::AllNames());
    // Both conditions are tested here, so the object found surely has the UiRect that is read from
    // it below.
    const SceneObject* found = SearchScene(Among::Active, [=](SceneObject& object) {
        const Component* component = object.Get(*wanted);
        return component && component->IsRunning() && object.Get<UiRect>();
    });
    if (!found)
        Fail("no running {} with a rectangle", className);
    return found->Get<UiRect>()->Bounds();
}

} // namespace

void DragOver(Playthrough& play, Arguments& arguments) {
    const Rect area = RectangleOf(arguments.Word());
    const Vec2 from = area.At(arguments.Point());
    // The second pair is a distance, not a place: on a rectangle 200 wide, a DX of 0.5 moves the
    // finger 100 to the right.
    const Vec2 to = from + arguments.Point() * area.Size();
    const double seconds = arguments.Seconds();
    const double hold = arguments.Seconds(0.0);
    // Must come before the finger goes down, or a line with a word too many would fail and leave
    // it pressed.
    arguments.End();

    const int steps = std::max(1, RoundToInt(seconds / play.FrameTime()));
    Input::PressPointer(Playthrough::finger, from);
    play.Frame();
    // Starts at 1 because the frame after the press already had the finger at its start. The last
    // step has a share of 1 and so reaches the end.
    for (int step = 1; step <= steps; ++step) {
        Input::MovePointer(Playthrough::finger, Blend(from, to, static_cast<float>(step) / steps));
        play.Frame();
    }
    play.Pass(hold);
    Input::ReleasePointer(Playthrough::finger, to);
    play.Frame();
}

} // namespace playtest
