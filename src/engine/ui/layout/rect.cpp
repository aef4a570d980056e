/*
 * Turns flows and alignments into shares of a rectangle, and reads and writes the layout types as
 * content nodes. Places and stretches may be read by name, but they are written as numbers, in the
 * order in which the readers take them.
 */
#include "engine/ui/layout/rect.h"

namespace engine {
namespace {

template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

const Names<Vec2> spots = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

const Names<Anchor> stretches = {
    {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// A name that does not match is added to `passed`.
template <class T>
std::optional<T> Named(Names<T> names, const Node& node, std::vector<std::string>& passed) {
    for (const auto& [name, value] : names) {
        // The names passed over are gathered for the error message, and mean nothing once one has
        // matched.
        if (name == node.Text())
            return value;
        passed.emplace_back(name);
    }
    return std::nullopt;
}

Vec2 NamedSpot(const Node& node, std::vector<std::string> otherNames = {}) {
    const std::optional<Vec2> share = Named(spots, node, otherNames);
    // FailUnknown must not return, as the line after it uses `share` unchecked.
    if (!share)
        node.FailUnknown("place", node.Text(), otherNames);
    return *share;
}

} // namespace

Anchor Band(Flow flow, float from, float to) {
    Anchor band{{0, 0}, {1, 1}};
    // A backward flow mirrors both ends and swaps them, so min stays below max: RightToLeft from
    // 0.2 to 0.5 gives 0.5 to 0.8. The other axis keeps its full length.
    band.min[AxisOf(flow)] = IsBackward(flow) ? 1 - to : from;
    band.max[AxisOf(flow)] = IsBackward(flow) ? 1 - from : to;
    return band;
}

Spot SpotOf(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    if (place < 0 || place > 8)
        return {};
    // Rows count down while y goes up, hence the 2 minus: MiddleRight is 5, which gives (2, 1) / 2
    // = (1, 0.5).
    return {Vec2(place % 3, 2 - place / 3) / 2.0f};
}

void ReadValue(const Node& node, Spot& spot) {
    spot.share = node.IsList() ? node.As<Vec2>() : NamedSpot(node);
}

void ReadValue(const Node& node, Anchor& anchor) {
    std::vector<std::string> passed;
    // Two numbers are a single point, so both corners get it; this has to be asked before the
    // four-number form.
    if (node.IsList() && node.Items().size() == 2) {
        anchor.min = anchor.max = node.As<Vec2>();
    } else if (node.IsList()) {
        const Vec4 shares = node.As<Vec4>();
        anchor = {{shares.x, shares.y}, {shares.z, shares.w}};
    } else if (const std::optional<Anchor> stretch = Named(stretches, node, passed)) {
        anchor = *stretch;
    } else {
        // `passed` already holds the stretch names, so a failure lists those along with the
        // places.
        anchor.min = anchor.max = NamedSpot(node, passed);
    }
}

void ReadValue(const Node& node, Edges& edges) {
    const bool isPair = node.IsList() && node.Items().size() == 2;
    // A pair is repeated to fit left, top, right, bottom: [10, 5] becomes 10, 5, 10, 5.
    const Vec4 all = isPair ? Vec4(node.As<Vec2>(), node.As<Vec2>()) : node.As<Vec4>();
    edges = {all.x, all.y, all.z, all.w};
}

void ReadValue(const Node& node, Rect& rect) {
    const Vec4 sides = node.As<Vec4>();
    rect = {{sides.x, sides.y}, {sides.z, sides.w}};
}

Node WriteValue(Rect rect) {
    return WriteValue(Vec4(rect.min, rect.max));
}

Node WriteValue(Spot spot) {
    return WriteValue(spot.share);
}

Node WriteValue(Anchor anchor) {
    // A single point is written as four numbers too, and reads back the same.
    return WriteValue(Vec4(anchor.min, anchor.max));
}

Node WriteValue(Edges edges) {
    return WriteValue(Vec4(edges.left, edges.top, edges.right, edges.bottom));
}

} // namespace engine
