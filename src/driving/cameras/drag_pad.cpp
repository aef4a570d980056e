#include "driving/cameras/drag_pad.h"

using namespace engine;

void DragPad::OnEnable() {
    across.Register(AxisLayer::Touch, "TX");
    up.Register(AxisLayer::Touch, "TY");
}

void DragPad::OnFrame() {
    const float seconds = Clock::FrameTime();
    const Vec2 speed = seconds > 0 ? moved / seconds : Vec2(0);
    across.Set(speed.x);
    // The orbit lowers its pitch by "TY", and a finger that moves up should lift the view.
    up.Set(-speed.y);
    moved = Vec2(0);
}

void DragPad::OnDisable() {
    across.Unregister();
    up.Unregister();
}
