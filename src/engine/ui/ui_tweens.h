/*
 * Starts tweens that carry a rectangle's position or size, or the color or alpha of a graphic or
 * group, to an end value over some seconds. The rectangle tweens pass through TweenRect, which
 * reads and writes by a getter and setter of UiRect but registers the tween on the rectangle's
 * transform.
 */
#pragma once

#include "engine/tween/pose_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"

// A rectangle and its transform are one target: stopping the tweens of either stops those of both.
namespace engine {

inline void StopTweens(const UiRect& rect) {
    StopTweens(rect.Pose());
}

// Getter, setter and end must agree exactly on Value: Vec2 for the anchored position, Vec3 with
// depth.
template <class Value>
Tween TweenRect(UiRect& rect, Value (UiRect::*get)() const, void (UiRect::*set)(Value), Value end, float seconds) {
    // The lambdas copy this Ref, so neither holds a C++ reference to the parameter.
    const Ref<UiRect> moved = &rect;
    return TweenValue(
        rect.Pose(), [=] { return (*moved.*get)(); }, [=](Value value) { (*moved.*set)(value); }, end, seconds);
}

inline Tween TweenAnchoredPosition(UiRect& rect, Vec2 end, float seconds) {
    return TweenRect(rect, &UiRect::Position, &UiRect::SetPosition, end, seconds);
}

inline Tween TweenPositionWithDepth(UiRect& rect, Vec3 end, float seconds) {
    return TweenRect(rect, &UiRect::PositionWithDepth, &UiRect::SetPositionWithDepth, end, seconds);
}

/// Of the size over the anchor.
inline Tween TweenSize(UiRect& rect, Vec2 end, float seconds) {
    return TweenRect(rect, &UiRect::SizeOverAnchor, &UiRect::SetSizeOverAnchor, end, seconds);
}

inline Tween TweenColor(Graphic& graphic, Color end, float seconds) {
    return TweenField(graphic, graphic.color, end, seconds);
}

inline Tween TweenAlpha(Graphic& graphic, float end, float seconds) {
    return TweenField(graphic, graphic.color.a, end, seconds);
}

inline Tween TweenAlpha(CanvasGroup& group, float end, float seconds) {
    return TweenField(group, group.alpha, end, seconds);
}

} // namespace engine
