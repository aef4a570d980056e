/*
 * Evaluates curves and gradients, and reads and writes them as lists. A lookup finds the first key
 * beyond the position, gives the end value if there is none on one side, and otherwise joins the
 * two neighbours: a curve by a cubic with the slopes of SlopeAt, a gradient by a blend. Both
 * searches rely on the order that the ReadValue functions check.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on both sides, and level at a peak, keeps the line between its keys.
float SlopeAt(const std::vector<Vec2>& keys, size_t index) {
    // Needs two keys or more; Curve::At has returned before this for fewer.
    const size_t last = keys.size() - 1;
    const float before = index > 0 ? Slope(keys[index - 1], keys[index]) : Slope(keys[0], keys[1]);
    const float after = index < last ? Slope(keys[index], keys[index + 1]) : before;
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Where they differ in sign or one is level the result
    // is 0, which also avoids dividing by a sum of zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Curve::At(float x) const {
    if (keys.empty())
        return 0;

    const size_t next = std::ranges::upper_bound(keys, x, {}, [](Vec2 key) { return key.x; }) - keys.begin();
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().y : keys.back().y;

    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float width = to.x - from.x;
    // The cubic runs over 0 to 1, so slopes are scaled by the width. As both tangents are exactly
    // as wide as the gap, x rises evenly, and the share of the way in x can serve as the
    // parameter.
    const Vec2 leaving = Vec2(1, SlopeAt(keys, next - 1)) * width;
    const Vec2 arriving = Vec2(1, SlopeAt(keys, next)) * width;
    return glm::hermite(from, leaving, to, arriving, (x - from.x) / width).y;
}

Color Gradient::At(float position) const {
    if (stops.empty())
        return colors::white;

    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin() || next == stops.end())
        return next == stops.begin() ? next->color : stops.back().color;
    return Blend(next[-1].color, next->color, ShareBetween(next[-1].position, next->position, position));
}

void ReadValue(const Node& node, Curve& curve) {
    ReadValue(node, curve.keys);
    // Equal x is refused too, because Slope divides by the difference.
    if (std::ranges::adjacent_find(curve.keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != curve.keys.end())
        node.Fail("the keys of a curve must rise in x");
}

void ReadValue(const Node& node, Gradient& gradient) {
    gradient.stops.clear();
    for (const Node& stop : node.Items()) {
        if (stop.Items().size() != 2)
            stop.Fail("expected a position and a colour");
        gradient.stops.push_back({stop.Items()[0].As<float>(), stop.Items()[1].As<Color>()});
    }
    // Equal positions are allowed and make a hard edge: the search steps past both, so the blend
    // never spans a gap of zero.
    if (!std::ranges::is_sorted(gradient.stops, {}, &Gradient::Stop::position))
        node.Fail("the positions of a gradient must rise");
}

Node WriteValue(const Curve& curve) {
    Node list = Node::List();
    for (const Vec2 key : curve.keys)
        list.Append(WriteValue(key));
    return list;
}

Node WriteValue(const Gradient& gradient) {
    Node list = Node::List();
    for (const auto& [position, color] : gradient.stops)
        list.Append(Node::List({WriteValue(position), WriteValue(color)}));
    return list;
}

} // namespace engine
