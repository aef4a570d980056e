/*
 * Cuts a convex prism out of a surface and finishes the edges of the hole. CutOut splits faces by
 * one plane of the prism after another with SplitOff, and what is behind all of them is the piece
 * cut out. Stitch then adds corners where an edge passes through a corner of another face, while
 * Sunk and WallsOfHole give the surface depth against its vertex normals. Plane::Height snaps
 * heights within the tolerance to exactly 0, which the other code relies on when it compares with
 * 0.
 */
#include "bake/models/mesh/cutting.h"

#include <algorithm>
#include <map>

namespace bake {

using namespace engine;

namespace {

constexpr float tolerance = 1e-4f; // metres

struct Plane {
    Vec3 outwards;
    Vec3 point;

    float Height(const Vertex& vertex) const {
        const float height = dot(vertex.position - point, outwards);
        return std::abs(height) < tolerance ? 0 : height;
    }
};

/// Its two ends first, then its sides, the longest first, which leaves the fewest slivers.
std::vector<Plane> PlanesOf(const Prism& prism) {
    const Outline outline = CounterClockwise(prism.outline);
    // Negated lengths put the longest first, and a multimap keeps sides of equal length.
    std::multimap<float, Plane> sides;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // With the corners counterclockwise, (y, -x) points out of the outline: a bottom edge (2,
        // 0) gives (0, -2), downwards.
        sides.insert({-length(edge), {prism.Point(Direction(Vec2{edge.y, -edge.x}), 0), prism.Point(outline[i], 0)}});
    }

    const Vec3 axis = prism.Point(Vec2{0}, 1);
    // The ends of the span may come in either order.
    const auto [from, to] = std::minmax(prism.from, prism.to);
    std::vector<Plane> planes{{-axis, axis * from}, {axis, axis * to}};
    for (const auto& [order, side] : sides)
        planes.push_back(side);
    return planes;
}

/// Leaves in the face what lies behind the plane, and returns the rest. Either may be left without corners.
Face SplitOff(Face& face, const Plane& plane) {
    Face outside{{}, face.material};
    // A face wholly behind or on the plane stays whole. One that an earlier plane has emptied also
    // ends here.
    if (std::ranges::all_of(face.corners, [&](const Vertex& corner) { return plane.Height(corner) <= 0; }))
        return outside;

    const std::vector<Vertex> corners = std::exchange(face.corners, {});
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex &corner = corners[i], &next = corners[(i + 1) % corners.size()];
        const float height = plane.Height(corner), nextHeight = plane.Height(next);
        // A corner on the plane goes to both halves, and its zero height keeps the product below
        // from adding it again. Heights of 0.3 and -0.1 cross at 0.3 / 0.4 = 0.75 of the edge.
        if (height <= 0)
            face.corners.push_back(corner);
        if (height >= 0)
            outside.corners.push_back(corner);
        if (height * nextHeight < 0) {
            face.corners.push_back(Blend(corner, next, height / (height - nextHeight)));
            outside.corners.push_back(face.corners.back());
        }
    }
    // A face in front that merely touches the plane leaves one or two corners, which enclose
    // nothing.
    if (face.corners.size() < 3)
        face.corners.clear();
    return outside;
}

/// Where points lie on the edge, strictly between its ends, as shares of its length in rising order.
std::vector<float> SharesOnEdge(Vec3 from, Vec3 to, const std::vector<Vec3>& points) {
    const float edgeLength = distance(from, to);
    const Vec3 along = (to - from) / edgeLength;
    std::vector<float> shares;
    for (Vec3 point : points) {
        const float reached = dot(point - from, along);
        // The ends are excluded because the face already has corners there. An edge of no length
        // can never pass both limits.
        if (reached > tolerance && reached < edgeLength - tolerance &&
            distance(from + along * reached, point) < tolerance)
            shares.push_back(reached / edgeLength);
    }
    std::ranges::sort(shares);
    const auto repeats =
        std::ranges::unique(shares, [&](float a, float b) { return (b - a) * edgeLength < tolerance; });
    shares.erase(repeats.begin(), repeats.end());
    return shares;
}

Vec3 Below(const Vertex& vertex, float depth) {
    return vertex.position - vertex.normal * depth;
}

} // namespace

Mesh CutOut(Mesh& mesh, const Prism& prism) {
    const std::vector<Plane> planes = PlanesOf(prism);
    Mesh piece;
    for (Face& face : std::exchange(mesh.faces, {})) {
        Face inside = face;
        Mesh outside;
        for (const Plane& plane : planes)
            if (Face rest = SplitOff(inside, plane); !rest.corners.empty())
                outside.faces.push_back(std::move(rest));

        // A face that the prism misses goes back whole, without the splits that some of the planes
        // made in it.
        if (inside.corners.empty()) {
            mesh.faces.push_back(std::move(face));
        } else {
            mesh.Add(std::move(outside));
            piece.faces.push_back(std::move(inside));
        }
    }
    return piece;
}

void Stitch(Mesh& mesh) {
    // The points are collected before any face changes. Added corners lie at these points, within
    // the tolerance, so one pass is enough.
    std::vector<Vec3> points;
    mesh.ForEachVertex([&](const Vertex& vertex) { points.push_back(vertex.position); });

    for (Face& face : mesh.faces) {
        const Bounds bounds = Mesh{{face}}.Measure();
        std::vector<Vec3> near;
        std::ranges::copy_if(points, back_inserter(near), [&](Vec3 point) { return bounds.Reaches(point, tolerance); });

        const std::vector<Vertex> corners = std::exchange(face.corners, {});
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vertex &corner = corners[i], &next = corners[(i + 1) % corners.size()];
            face.corners.push_back(corner);
            for (float share : SharesOnEdge(corner.position, next.position, near))
                face.corners.push_back(Blend(corner, next, share));
        }
    }
}

Mesh Sunk(Mesh mesh, float depth) {
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.position = Below(vertex, depth); });
    return mesh;
}

Mesh WallsOfHole(const Mesh& piece, const Prism& prism, float depth) {
    const std::vector<Plane> planes = PlanesOf(prism);
    Mesh walls;
    for (const Face& face : piece.faces)
        for (size_t i = 0; i < face.corners.size(); ++i) {
            const Vertex &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
            // An edge belongs to the rim when one plane holds both its ends; ends on two different
            // planes mean that it crosses the piece.
            if (std::ranges::any_of(planes,
                                    [&](const Plane& plane) { return plane.Height(a) == 0 && plane.Height(b) == 0; }))
                walls.AddFace({a.position, b.position, Below(b, depth), Below(a, depth)});
        }
    return walls;
}

} // namespace bake
