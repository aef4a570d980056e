/*
 * Builds and measures paths of straight pieces on the map. The constructor stores the distance
 * from the start to each point, and At, Nearest and Slice use these to turn a distance into a
 * place and back. Rounded, Joining, Slice, Reversed and Shifted each make a new path and leave the
 * old one alone. Directions come from neighbouring points, so these should not coincide.
 */
#include "bake/city/geometry/path.h"

#include <algorithm>

namespace city {
namespace {

constexpr float degreesPerPiece = 9;
constexpr float samePoint = 0.01f; // metres

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// From 0 to pi, whichever way the turn goes. The vectors need not have length 1.
float RadiansBetween(Vec2 a, Vec2 b) {
    return std::abs(std::atan2(Cross(a, b), glm::dot(a, b)));
}

} // namespace

// Degrees run clockwise from the y axis: 0 gives (0, 1) and 90 gives (1, 0).
Pose Pose::FromHeading(Vec2 position, float degrees) {
    return {position, {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}};
}

float Pose::Heading() const {
    return engine::WrapAngle(engine::HeadingOf(AtHeight(forward, 0)));
}

std::vector<Vec2> Pose::Rectangle(Vec2 size) const {
    const Vec2 half = size / 2.0f;
    return {Point(-half.x, -half.y), Point(-half.x, half.y), Point(half.x, half.y), Point(half.x, -half.y)};
}

Path::Path(std::vector<Vec2> through) : points(std::move(through)), distances{0} {
    for (size_t index = 1; index < points.size(); ++index)
        distances.push_back(distances.back() + glm::distance(points[index - 1], points[index]));
}

Path Path::Rounded(const std::vector<Vec2>& corners, float radius) {
    std::vector<Vec2> points{corners.front()};
    for (size_t index = 1; index + 1 < corners.size(); ++index) {
        const Vec2 corner = corners[index];
        const Vec2 in = engine::Direction(corner - corners[index - 1]);
        const Vec2 out = engine::Direction(corners[index + 1] - corner);
        // An arc touches both sides this far from the corner: with radius 10 and a right angle, 10
        // * tan(45°) = 10.
        const float reach = radius * std::tan(RadiansBetween(in, out) / 2);
        for (Vec2 point : Joining({corner - in * reach, in}, {corner + out * reach, out}).points)
            if (glm::distance(point, points.back()) > samePoint)
                points.push_back(point);
    }
    points.push_back(corners.back());
    return Path(std::move(points));
}

Path Path::Joining(Pose from, Pose to) {
    const float turn = RadiansBetween(from.forward, to.forward);
    // With handles of this length a cubic curve follows a circle's arc.
    const float handle = glm::distance(from.position, to.position) / (3 * std::pow(std::cos(turn / 4), 2.0f));
    const Vec2 leaving = from.Point(0, handle);
    const Vec2 arriving = to.Point(0, -handle);

    // A turn of 90 degrees takes 10 pieces; a straight join takes 1.
    const int pieces = std::max(1, engine::RoundToInt(glm::degrees(turn) / degreesPerPiece));
    std::vector<Vec2> points;
    for (int step = 0; step <= pieces; ++step) {
        const float t = float(step) / pieces;
        const float s = 1 - t;
        points.push_back(s * s * s * from.position + 3 * s * t * (s * leaving + t * arriving) +
                         t * t * t * to.position);
    }
    return Path(std::move(points));
}

Pose Path::At(float distance) const {
    // Only inner points are searched, so end stays between 1 and the last index. With distances 0,
    // 10, 30, a distance of 10 already belongs to the second piece, while -5 and 35 run on
    // straight beyond the first and last pieces. The path needs two points or more.
    const size_t end = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const Vec2 forward = engine::Direction(points[end] - points[end - 1]);
    return {points[end - 1] + forward * (distance - distances[end - 1]), forward};
}

float Path::Nearest(Vec2 point) const {
    float nearest = 0;
    float leastGap = INFINITY;
    for (size_t end = 1; end < points.size(); ++end) {
        const Vec2 start = points[end - 1];
        const Vec2 forward = engine::Direction(points[end] - start);
        // Clamped to the piece, so a point beyond its end is measured to that end.
        const float along = glm::clamp(glm::dot(point - start, forward), 0.0f, distances[end] - distances[end - 1]);
        // Of equally near places the first along the path wins.
        if (const float gap = glm::distance(point, start + forward * along); gap < leastGap) {
            leastGap = gap;
            nearest = distances[end - 1] + along;
        }
    }
    return nearest;
}

float Path::GapTo(Vec2 point) const {
    return glm::distance(point, At(Nearest(point)).position);
}

std::vector<Vec2> Path::Crossings(const Path& other) const {
    std::vector<Vec2> crossings;
    for (size_t mine = 1; mine < points.size(); ++mine) {
        for (size_t theirs = 1; theirs < other.points.size(); ++theirs) {
            const Vec2 piece = points[mine] - points[mine - 1];
            const Vec2 otherPiece = other.points[theirs] - other.points[theirs - 1];
            const Vec2 offset = other.points[theirs - 1] - points[mine - 1];
            // How far along each piece the two lines meet. For (0, 0) to (10, 0) and (4, -2) to
            // (4, 6) the shares are 32 / 80 = 0.4 and 20 / 80 = 0.25, so they cross at (4, 0).
            // Parallel pieces divide by zero, and the infinity or NaN fails the test below.
            const Vec2 shares = Vec2(Cross(offset, otherPiece), Cross(offset, piece)) / Cross(piece, otherPiece);
            if (shares.x >= 0 && shares.x <= 1 && shares.y >= 0 && shares.y <= 1)
                crossings.push_back(points[mine - 1] + piece * shares.x);
        }
    }
    return crossings;
}

Path Path::Slice(float from, float to) const {
    std::vector<Vec2> slice{At(from).position};
    for (size_t index = 1; index + 1 < points.size(); ++index)
        if (distances[index] > from + samePoint && distances[index] < to - samePoint)
            slice.push_back(points[index]);
    slice.push_back(At(to).position);
    return Path(std::move(slice));
}

Path Path::Reversed() const {
    return Path({points.rbegin(), points.rend()});
}

Path Path::Shifted(float right) const {
    const size_t last = points.size() - 1;
    const bool isLoop = points.front() == points.back();
    const auto sideOf = [&](size_t piece) {
        return Pose{{}, engine::Direction(points[piece + 1] - points[piece])}.Right();
    };

    std::vector<Vec2> shifted;
    for (size_t index = 0; index <= last; ++index) {
        // The end points of a loop take the piece across the seam as their other neighbour, so
        // both move alike and the loop stays closed. On an open path they use their own piece
        // twice.
        const Vec2 before = sideOf(index > 0 ? index - 1 : isLoop ? last - 1 : 0);
        const Vec2 after = sideOf(index < last ? index : isLoop ? 0 : last - 1);
        // The mitre of a hairpin is cut short.
        shifted.push_back(points[index] + (before + after) * right / std::max(0.5f, 1 + glm::dot(before, after)));
    }
    return Path(std::move(shifted));
}

std::vector<Pose> Path::Spread(float spacing) const {
    // The spacing is stretched or squeezed to fit: a length of 100 at 30 gives 3 poses, at 16.7,
    // 50 and 83.3, each in the middle of its share. A very short path still gets one.
    const int count = std::max(1, engine::RoundToInt(Length() / spacing));
    std::vector<Pose> poses;
    for (int index = 0; index < count; ++index)
        poses.push_back(At(Length() * (index + 0.5f) / count));
    return poses;
}

} // namespace city
