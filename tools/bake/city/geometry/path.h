#pragma once

#include "engine/core/maths.h"

#include <vector>

// On the map a point is (x, z): x grows to the east and z to the north.
namespace city {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// A spot on the map and the way that something there faces.
struct Pose {
    Vec2 position{0};
    Vec2 forward{0, 1};

    static Pose FromHeading(Vec2 position, float degrees);

    Vec2 Right() const { return {forward.y, -forward.x}; }
    /// Degrees from north towards east.
    float Heading() const;
    Vec2 Point(float right, float ahead) const { return position + Right() * right + forward * ahead; }
    Pose Moved(float right, float ahead) const { return {Point(right, ahead), forward}; }
    Pose TurnedLeft() const { return {position, -Right()}; }
    Pose TurnedRound() const { return {position, -forward}; }
    /// The corners, clockwise, of a rectangle about the pose; `size` is its width and its length.
    std::vector<Vec2> Rectangle(Vec2 size) const;
};

/// A line of straight pieces, measured in metres from its start.
class Path {
public:
    Path() = default;
    explicit Path(std::vector<Vec2> points);

    /// Through the corners, each of which is rounded off by an arc.
    static Path Rounded(const std::vector<Vec2>& corners, float radius);
    /// A smooth curve that leaves one pose and arrives at the other; a quarter circle where one fits.
    static Path Joining(Pose from, Pose to);

    const std::vector<Vec2>& Points() const { return points; }
    float Length() const { return distances.back(); }
    /// Beyond its ends the path runs straight on.
    Pose At(float distance) const;
    Pose Start() const { return At(0); }
    Pose End() const { return At(Length()); }
    /// How far along the path its nearest spot to the point lies.
    float Nearest(Vec2 point) const;
    float GapTo(Vec2 point) const;
    std::vector<Vec2> Crossings(const Path& other) const;

    Path Slice(float from, float to) const;
    Path Reversed() const;
    /// The parallel path that many metres to the right, with as many points.
    Path Shifted(float right) const;
    /// The middles of equal parts of the path that are about `spacing` long.
    std::vector<Pose> Spread(float spacing) const;

private:
    std::vector<Vec2> points;
    std::vector<float> distances;
};

} // namespace city
