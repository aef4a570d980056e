/*
 * Works out what the corners of finished faces carry: normals, texture coordinates and colours.
 * All of it is derived from positions, so the shape should be settled first. SmoothNormals joins
 * faces that meet at a rounded position, and both mappings project through InView. Fade and
 * DarkenCorners multiply into the existing colour, so they add up, whereas painting afterwards
 * would wipe them out.
 */
#include "bake/models/mesh/surface.h"

#include <algorithm>
#include <map>

namespace bake {

using namespace engine;

namespace {

std::array<int, 3> Spot(Vec3 position) {
    constexpr float perMetre = 4096;
    const glm::ivec3 spot{floor(position * perMetre + 0.37f)}; // off the half, where round numbers would waver
    return {spot.x, spot.y, spot.z};
}

Side SideFacing(Vec3 normal) {
    const Vec3 size = abs(normal);
    // Ties fall through: (1, 1, 0) counts as right, and (1, 0, 1) as front.
    if (size.y > size.x && size.y > size.z)
        return normal.y > 0 ? Side::top : Side::bottom;
    if (size.x > size.z)
        return normal.x > 0 ? Side::right : Side::left;
    return normal.z > 0 ? Side::front : Side::back;
}

/// Rightwards and downwards in the picture that a viewer on that side sees.
Vec2 InView(Vec3 p, Side side) {
    // The entries follow the order of Side's values, which pick them; the two must change
    // together.
    const std::array<Vec2, 6> views{{{p.z, -p.y}, {-p.z, -p.y}, {p.z, p.x}, {p.z, -p.x}, {-p.x, -p.y}, {p.x, -p.y}}};
    return views[size_t(side)];
}

/// A face, ready to stop rays.
struct Obstacle {
    // Points into the mesh, so its list of faces must not change while obstacles are in use.
    const Face* face;
    Vec3 normal;
    Bounds bounds;

    bool Stops(Vec3 start, Vec3 ray) const {
        const float share = dot(face->corners[0].position - start, normal) / dot(ray, normal);
        // Only hits between the ray's start and its end count. Written as a negation, the test
        // also rejects the NaN that a ray lying in the plane can give.
        if (!(share > 0 && share < 1))
            return false;
        Vec3 previous = face->corners.back().position;
        for (const Vertex& corner : face->corners) {
            // The hit must not lie outside any edge; this test works because faces are convex.
            if (dot(cross(corner.position - previous, start + ray * share - previous), normal) < 0)
                return false;
            previous = corner.position;
        }
        return true;
    }
};

float HiddenShare(Vec3 position, Vec3 normal, float reach, const std::vector<Obstacle>& obstacles) {
    constexpr int rayCount = 16;
    constexpr float goldenAngle = 2.39996f;

    // The bounds rule out distant faces once, before the 16 rays are tried.
    std::vector<const Obstacle*> near;
    for (const Obstacle& obstacle : obstacles)
        if (obstacle.bounds.Reaches(position, reach))
            near.push_back(&obstacle);

    const Quat toSurface = RotationBetween(forwardAxis, normal);
    int stopped = 0;
    for (int i = 0; i < rayCount; ++i) {
        // Even steps in squared radius fill a disc evenly, and lifting it onto the half sphere
        // crowds the rays around the normal. Ray 0 has spread 0.03, so it goes 0.18 sideways and
        // 0.98 up.
        const float spread = (i + 0.5f) / rayCount;
        const Vec2 sideways = std::sqrt(spread) * Vec2{std::cos(i * goldenAngle), std::sin(i * goldenAngle)};
        const Vec3 ray = toSurface * Vec3{sideways, std::sqrt(1 - spread)} * reach;
        stopped += std::ranges::any_of(near, [&](const Obstacle* obstacle) { return obstacle->Stops(position, ray); });
    }
    return float(stopped) / rayCount;
}

void Multiply(Color& color, Vec3 factors) {
    // The factor 1 leaves alpha as it was, since that holds the share of sunlight.
    color = Color::From(color.ToVec4() * Vec4{factors, 1});
}

} // namespace

void SmoothNormals(Mesh& mesh, float creaseDegrees) {
    std::map<std::array<int, 3>, std::vector<Vec3>> facesAt;
    for (const Face& face : mesh.faces)
        for (const Vertex& corner : face.corners)
            facesAt[Spot(corner.position)].push_back(face.AreaNormal());

    // The slack lets in faces that meet at exactly the crease angle. A face with area passes its
    // own test, so the sum includes at least itself.
    const float leastAlignment = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    for (Face& face : mesh.faces) {
        const Vec3 own = normalize(face.AreaNormal());
        for (Vertex& corner : face.corners) {
            Vec3 sum{0};
            for (Vec3 other : facesAt[Spot(corner.position)])
                if (dot(normalize(other), own) >= leastAlignment)
                    sum += other;
            corner.normal = normalize(sum);
        }
    }
}

void MapToSheet(Face& face, const Sheet& sheet) {
    // One side is chosen for the whole face, so its corners stay together on the sheet.
    const Side side = SideFacing(face.AreaNormal());
    for (Vertex& corner : face.corners)
        corner.uv = (sheet.origins[size_t(side)] + InView(corner.position, side)) / sheet.size;
}

void MapToArea(Face& face, const Bounds& bounds, Side seenFrom, Vec4 area) {
    // InView may flip signs, hence the absolute value; the lower limit avoids dividing by zero for
    // bounds that are flat in this view.
    const Vec2 size = max(abs(InView(bounds.Size(), seenFrom)), 1e-6f);
    for (Vertex& corner : face.corners) {
        // The centre of the bounds gets 0.5 and their edges 0 and 1, which then run from (area.x,
        // area.y) to (area.z, area.w).
        const Vec2 share = InView(corner.position - bounds.Centre(), seenFrom) / size + 0.5f;
        corner.uv = mix(Vec2{area.x, area.y}, Vec2{area.z, area.w}, share);
    }
}

void Fade(Mesh& mesh, Color color, float fullAt, float goneAt) {
    mesh.ForEachVertex([&](Vertex& vertex) {
        Multiply(vertex.color, mix(Vec3{color.ToVec4()}, Vec3{1}, ShareBetween(fullAt, goneAt, vertex.position.y)));
    });
}

void DarkenCorners(Mesh& mesh, float reach, float strength) {
    constexpr float clearance = 0.004f; // metres; keeps a ray off its own face and off the one that it abuts

    // Normals and bounds are worked out once per face. They stay valid through the loop below,
    // which changes only colours.
    std::vector<Obstacle> obstacles;
    for (const Face& face : mesh.faces)
        obstacles.push_back({&face, face.Normal(), Mesh{{face}}.Measure()});

    for (size_t i = 0; i < mesh.faces.size(); ++i)
        for (Vertex& corner : mesh.faces[i].corners) {
            const Vec3 inwards = Direction(obstacles[i].bounds.Centre() - corner.position);
            const Vec3 start = corner.position + clearance * (obstacles[i].normal + inwards);
            // With 8 of 16 rays stopped and a strength of 0.5, the colour is multiplied by 0.75.
            Multiply(corner.color, Vec3{1 - strength * HiddenShare(start, obstacles[i].normal, reach, obstacles)});
        }
}

} // namespace bake
