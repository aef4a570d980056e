/*
 * Makes and reshapes closed outlines in the plane, and places their points in space. Most steps
 * look at a point with its two neighbours, through WithNeighbours, and judge turns by the sign of
 * LeftTurn. Inset, IsConvex and ConvexPieces rely on counter-clockwise order, which
 * CounterClockwise establishes. Prism::Point is the one step from the plane into three dimensions.
 */
#include "bake/models/mesh/outline.h"

#include <algorithm>
#include <numeric>

namespace bake {

using namespace engine;

namespace {

// Compared with LeftTurn, so it is a limit on area and not on an angle.
constexpr float straight = 1e-6f;

/// Positive when the way from a through b to c turns left.
float LeftTurn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (1, 1) gives 1, and the reverse order
    // -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

template <class T>
std::array<T, 3> WithNeighbours(const std::vector<T>& ring, size_t i) {
    // Adding the size first keeps the unsigned index from falling below zero: in a ring of 4,
    // index 0 gets the neighbours 3 and 1.
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

// A corner can go if it turns left and no other remaining point lies in its triangle or on the
// border. Points are compared by position, so one that coincides with a corner of the triangle
// does not block it.
bool CanBeCutOff(const Outline& outline, const std::vector<size_t>& left, size_t corner) {
    const std::array<size_t, 3> indices = WithNeighbours(left, corner);
    const Vec2 a = outline[indices[0]], b = outline[indices[1]], c = outline[indices[2]];
    return LeftTurn(a, b, c) > straight && std::ranges::none_of(left, [&](size_t other) {
               const Vec2 p = outline[other];
               return p != a && p != b && p != c && LeftTurn(a, b, p) >= -straight && LeftTurn(b, c, p) >= -straight &&
                      LeftTurn(c, a, p) >= -straight;
           });
}

} // namespace

// A counter-clockwise outline faces +z along z, but -x along x and -y along y. Whoever builds
// faces from it has to settle which side is out.
Vec3 Prism::Point(Vec2 inOutline, float depth) const {
    if (along == Axis::x)
        return {depth, inOutline.y, inOutline.x};
    return along == Axis::y ? Vec3{inOutline.x, depth, inOutline.y} : Vec3{inOutline, depth};
}

Outline Rectangle(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline Circle(Vec2 centre, float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step turns the figure so that flats face the axes: with 4 sides the first point
        // is at 45 degrees. The radius reaches the points, not the flats.
        const float angle = glm::two_pi<float>() * (i + 0.5f) / sides;
        outline.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline RoundCorners(const Outline& outline, const std::vector<float>& radii, int segments) {
    constexpr float circularWeight = 0.7071f; // makes the curve at a right angle a quarter of a circle

    Outline rounded;
    // Needs one radius for each corner, in the same order. A rounded corner yields segments + 1
    // points, a sharp one a single point.
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, corner, after] = WithNeighbours(outline, i);
        const auto [radiusBefore, radius, radiusAfter] = WithNeighbours(radii, i);
        if (radius <= 0) {
            rounded.push_back(corner);
            continue;
        }

        // Two curves that do not fit on the edge between them share it, all but a sliver.
        const Vec2 start =
            mix(corner, before, radius / std::max(distance(corner, before), (radius + radiusBefore) * 1.01f));
        // With radius 1 at both ends of an edge 1 long, the share is 1 / 2.02 = 0.495, so 0.01 of
        // the edge remains between the curves. On an edge 4 long it is simply 1 / 4.
        const Vec2 end = mix(corner, after, radius / std::max(distance(corner, after), (radius + radiusAfter) * 1.01f));
        for (int step = 0; step <= segments; ++step) {
            const float t = float(step) / segments;
            // Weights of a rational quadratic curve, which must be divided by their sum. At t = 0
            // and t = 1 only start or end counts, so the curve meets the edges exactly.
            const Vec3 weights{(1 - t) * (1 - t), 2 * t * (1 - t) * circularWeight, t * t};
            rounded.push_back((start * weights.x + corner * weights.y + end * weights.z) / dot(weights, Vec3{1}));
        }
    }
    return rounded;
}

Outline CounterClockwise(Outline outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        area += LeftTurn(outline[0], outline[i - 1], outline[i]);
    // Reversing also renumbers the points, so indices taken earlier no longer fit.
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float sharpestMitre = 0.2f;

    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, corner, after] = WithNeighbours(outline, i);
        const Vec2 in = Direction(corner - before), out = Direction(after - corner);
        // The sum of both edges' left normals. Divided by 1 + dot(in, out), it moves both edges by
        // the full distance: at a right angle from (1, 0) to (0, 1) it is (-1, 1) / 1. The lower
        // limit on the divisor stops very sharp corners from shooting far inwards.
        const Vec2 inwards{-in.y - out.y, in.x + out.x};
        inset.push_back(corner + inwards * distance / std::max(1 + dot(in, out), sharpestMitre));
    }
    return inset;
}

bool IsConvex(const Outline& counterClockwise) {
    // Straight corners pass, as do right turns within the tolerance.
    for (size_t i = 0; i < counterClockwise.size(); ++i)
        if (std::apply(LeftTurn, WithNeighbours(counterClockwise, i)) < -straight)
            return false;
    return true;
}

std::vector<std::vector<size_t>> ConvexPieces(const Outline& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (IsConvex(outline))
        return {left};

    // A concave outline is cut into triangles, one corner at a time; an L of six points gives
    // four.
    std::vector<std::vector<size_t>> pieces;
    for (size_t corner = 0; corner < left.size() && left.size() >= 3;) {
        if (!CanBeCutOff(outline, left, corner)) {
            ++corner;
            continue;
        }
        const std::array<size_t, 3> triangle = WithNeighbours(left, corner);
        pieces.emplace_back(triangle.begin(), triangle.end());
        left.erase(left.begin() + corner);
        // Starts over, since removing a corner can free one that was refused before. The loop ends
        // when a full pass finds nothing to cut, so a remainder without area adds no piece.
        corner = 0;
    }
    return pieces;
}

} // namespace bake
