#pragma once

#include "engine/core/node.h"

namespace engine {

/// An upright rectangle; y is up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    /// Has a negative size when the two do not meet.
    Rect Overlap(Rect other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsInsideOut() const { return max.x < min.x || max.y < min.y; }
    bool operator==(const Rect&) const = default;
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// A place on a rectangle, as shares of its size. Written as [x, y] or by name: center, left, top, top-left and so on.
struct Spot {
    Vec2 share{0.5f};
};

/// The nine places of a rectangle by number, row by row from the upper left, as text in a line is aligned.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
BOOST_DESCRIBE_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

/// Where the place lies, as shares of the rectangle's size; a number outside the nine gives the middle.
Spot SpotOf(Alignment alignment);

/// The part of its parent that a rectangle holds on to, as shares of the parent's size. Written as the name of a Spot,
/// as stretch, stretch-x, stretch-y, stretch-top, stretch-bottom, stretch-left or stretch-right, or as [x, y, x, y].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A distance from each edge. Written as [left, top, right, bottom], [sides, top and bottom] or one number for all.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// The way in which a value grows across a rectangle.
enum class Flow { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(Flow, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// 0 for x, 1 for y.
inline int AxisOf(Flow flow) {
    return flow == Flow::BottomToTop || flow == Flow::TopToBottom;
}

inline bool IsBackward(Flow flow) {
    return flow == Flow::RightToLeft || flow == Flow::TopToBottom;
}

/// The band of a rectangle that lies between two values of a flow, in shares of its size.
Anchor Band(Flow flow, float from, float to);

void ReadValue(const Node& node, Spot& spot);
void ReadValue(const Node& node, Anchor& anchor);
void ReadValue(const Node& node, Edges& edges);
/// Written as [left, bottom, right, top].
void ReadValue(const Node& node, Rect& rect);
Node WriteValue(Spot spot);
Node WriteValue(Anchor anchor);
Node WriteValue(Edges edges);
Node WriteValue(Rect rect);

} // namespace engine
