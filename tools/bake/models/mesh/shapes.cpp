/*
 * Builds shapes from rings of points, joined one to the next. Box, Extrude, Tube and Hull prepare
 * rings for Loft, which skins them, caps the ends and uses the signed volume to turn the result
 * outwards; Cylinder goes through Extrude. Lathe, and Sphere through it, uses the skin alone and
 * settles the facing by a fixed rule. Point i of a ring is joined to point i of the next, so rings
 * must match in count, starting point and direction. Quads that collapse at a pole or a sharp edge
 * are left to AddFace, which drops repeated points and empty faces.
 */
#include "bake/models/mesh/shapes.h"

#include <algorithm>

namespace bake {

using namespace engine;

namespace {

/// A twisted quad becomes two triangles, as faces must be flat.
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    constexpr float flatEnough = 1e-4f; // metres
    // Square to both diagonals. The test asks whether the diagonals pass within 0.1 mm of each
    // other; multiplying by the length instead of dividing by it also copes with a quad that has
    // collapsed to a line. A bent quad is split along its shorter diagonal.
    const Vec3 across = cross(c - a, d - b);
    if (std::abs(dot(across, b - a)) <= flatEnough * length(across))
        mesh.AddFace({a, b, c, d});
    else if (distance(a, c) < distance(b, d))
        mesh.AddFace({a, b, c}).AddFace({a, c, d});
    else
        mesh.AddFace({a, b, d}).AddFace({b, c, d});
}

Mesh Skin(const std::vector<Ring>& rings) {
    Mesh mesh;
    for (size_t r = 1; r < rings.size(); ++r) {
        const Ring &lower = rings[r - 1], &upper = rings[r];
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            AddQuad(mesh, lower[i], lower[next], upper[next], upper[i]);
        }
    }
    return mesh;
}

// ConvexPieces works in the plane and needs counter-clockwise order. Turning the ring's own normal
// to the forward axis gives both, whichever way the ring runs. The pieces are indices, so the
// faces use the original points and face the way the ring does.
Mesh Cap(const Ring& ring) {
    Face whole;
    for (Vec3 point : ring)
        whole.corners.push_back({point});
    const Quat toFlat = RotationBetween(whole.Normal(), forwardAxis);

    Outline flat;
    for (Vec3 point : ring)
        flat.emplace_back(toFlat * point);

    Mesh cap;
    for (const std::vector<size_t>& piece : ConvexPieces(flat)) {
        std::vector<Vec3> points;
        for (size_t index : piece)
            points.push_back(ring[index]);
        cap.AddFace(points);
    }
    return cap;
}

float Volume(const Mesh& closed) {
    float volume = 0;
    for (const Face& face : closed.faces)
        volume += dot(face.corners[0].position, face.AreaNormal()) / 3;
    return volume;
}

Ring RingOf(const Outline& outline, Axis along, float depth) {
    Ring ring;
    for (Vec2 point : outline)
        ring.push_back(Prism{.along = along}.Point(point, depth));
    return ring;
}

Outline PlanOf(const HullLevel& level, int cornerSegments, bool bowed) {
    const float half = level.width / 2;
    // The smallest radius keeps a sharp corner from shrinking to one point, which would give this
    // level fewer points than its neighbours.
    const float radius = std::max(level.cornerRadius, 0.001f);
    Outline plan =
        RoundCorners(Rectangle({-half, level.back}, {half, level.front}), std::vector(4, radius), cornerSegments);
    if (!bowed)
        return plan;

    // The rectangle's corners run back left, back right, front right, front left, with
    // cornerSegments + 1 points each. With 4 segments the front begins at point 10, and its
    // straight edge lies between points 14 and 15.
    const size_t frontBegins = 2 * (cornerSegments + 1), frontEdge = 3 * (cornerSegments + 1);
    const float flatHalf = plan[frontEdge - 1].x;
    // Without points along the straight edge, the front could not curve between its corners.
    plan.insert(plan.begin() + frontEdge,
                {{flatHalf / 2, level.front}, {0, level.front}, {-flatHalf / 2, level.front}});
    // A parabola: no shift in the middle, a quarter of the bow halfway to the side and all of it
    // at full width.
    for (Vec2& point : std::span(plan).subspan(frontBegins))
        point.y -= level.bow * (point.x / half) * (point.x / half);
    return plan;
}

} // namespace

Mesh Loft(std::vector<Ring> rings, bool open) {
    Mesh skin = Skin(rings);
    // Reversed so that the first cap faces away from the last one. This must wait until the skin
    // is built, or the first band would be twisted.
    std::ranges::reverse(rings.front());
    Mesh ends = Cap(rings.front()).Add(Cap(rings.back()));

    // The ends count towards the volume even if the result stays open, because the skin alone is
    // not closed.
    const bool insideOut = Volume(skin) + Volume(ends) < 0;
    if (!open)
        skin.Add(std::move(ends));
    if (insideOut)
        skin.TurnInsideOut();
    return skin;
}

Mesh Box(Vec3 size, float bevel, int segments) {
    const Vec3 half = abs(size) / 2.0f;
    // Keeps a narrow flat between opposite bevels: for a cube of 0.1 the bevel is at most 0.049.
    bevel = std::min(bevel, 0.98f * std::min({half.x, half.y, half.z}));
    if (bevel <= 0)
        return Extrude({Rectangle(-Vec2(half), Vec2(half)), Axis::z, -half.z, half.z});

    const auto arc = [&](int step) {
        const float angle = glm::half_pi<float>() * step / segments;
        return Vec2{std::cos(angle), std::sin(angle)};
    };
    // A level ring around the box. At step 0 it has the full width and lies one bevel short of the
    // top or bottom; at the last step it lies in the end face, drawn in by the bevel.
    const auto ringAt = [&](int step, float upOrDown) {
        const Vec2 edge = bevel * arc(step);
        Ring ring;
        for (Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}})
            for (int i = 0; i <= segments; ++i) {
                // Mirroring a corner in one axis reverses its arc, so two of the four are walked
                // backwards to keep the ring running one way round.
                const Vec2 out = edge.x * arc(corner.x == corner.y ? i : segments - i);
                ring.push_back(Vec3{corner.x, upOrDown, corner.y} * (half - bevel + Vec3{out.x, edge.y, out.y}));
            }
        return ring;
    };

    // From the bottom face up to its widest ring, then from the upper widest ring to the top; the
    // step between the two halves makes the sides.
    std::vector<Ring> rings;
    for (int step = segments; step >= 0; --step)
        rings.push_back(ringAt(step, -1));
    for (int step = 0; step <= segments; ++step)
        rings.push_back(ringAt(step, 1));
    return Loft(std::move(rings));
}

Mesh Extrude(Prism prism, float bevel) {
    const Outline outline = CounterClockwise(prism.outline);
    // The ends may be given in either order; the bevel below has to go inwards from both.
    const auto [from, to] = std::minmax(prism.from, prism.to);
    if (bevel <= 0)
        return Loft({RingOf(outline, prism.along, from), RingOf(outline, prism.along, to)});

    // The ends shrink by as much as the bevel takes along the axis, which makes a slope of 45
    // degrees at the edges. From 0 to 1 with bevel 0.1 the rings lie at 0, 0.1, 0.9 and 1. The
    // length must exceed two bevels, or the middle rings would pass each other.
    const Outline end = Inset(outline, bevel);
    return Loft({RingOf(end, prism.along, from), RingOf(outline, prism.along, from + bevel),
                 RingOf(outline, prism.along, to - bevel), RingOf(end, prism.along, to)});
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : profile)
        rings.push_back(RingOf(Circle(Vec2{0}, point.x, sides), Axis::y, point.y));
    // Rings about y run so that a rising profile gets a skin facing the axis, hence the turn. No
    // caps are added: the surface closes at an end only if the profile starts or stops there at
    // radius 0.
    return Skin(rings).TurnInsideOut();
}

Mesh Cylinder(float radius, float height, int sides, float bevel) {
    return Extrude({Circle(Vec2{0}, radius, sides), Axis::y, -height / 2, height / 2}, bevel);
}

Mesh Sphere(float radius, int sides) {
    // Half as many bands as sides makes the steps equal both ways: 12 sides give 6 bands, 30
    // degrees each.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = glm::pi<float>() * i / bands;
        profile.push_back(radius * Vec2{std::sin(angle), -std::cos(angle)});
    }
    return Lathe(profile, sides);
}

Mesh Tube(const std::vector<Vec3>& path, float radius, int sides) {
    const size_t last = path.size() - 1;
    // The first and last points must be exactly equal for an endless pipe. The path needs at least
    // two points.
    const bool endless = path.front() == path.back();
    const auto leg = [&](size_t i) { return Direction(path[i + 1] - path[i]); };

    std::vector<Ring> rings;
    // An endless pipe arrives at its first point along its last leg, so the seam is treated like
    // any other bend.
    Quat frame = Facing(leg(endless ? last - 1 : 0));
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 in = frame * forwardAxis;
        const Vec3 out = i < last ? leg(i) : endless ? leg(0) : in;

        // At a bend the ring lies in the plane that halves it, so the pipe keeps its thickness.
        Ring& ring = rings.emplace_back();
        for (Vec2 point : Circle(Vec2{0}, radius, sides)) {
            const Vec3 offset = frame * Vec3{point, 0};
            // Slides the point along the incoming leg until it is square to in + out. At a
            // right-angled bend, a point r towards the new direction moves back by r. A path that
            // doubles straight back has no such plane.
            ring.push_back(path[i] + offset - in * dot(offset, in + out) / dot(in, in + out));
        }
        // Carries the frame on by the turn of the bend alone, so the pipe does not twist and point
        // i stays in line from ring to ring.
        frame = RotationBetween(in, out) * frame;
    }
    return Loft(std::move(rings), endless);
}

Mesh Panel(Vec2 size) {
    return Mesh().AddFace(RingOf(Rectangle(-size / 2.0f, size / 2.0f), Axis::z, 0)).TurnInsideOut();
}

Mesh Hull(const std::vector<HullLevel>& levels, int cornerSegments) {
    // One bowed level gives all levels the extra front points, as their counts must agree.
    const bool bowed = std::ranges::any_of(levels, [](const HullLevel& level) { return level.bow != 0; });
    std::vector<Ring> rings;
    for (const HullLevel& level : levels)
        rings.push_back(RingOf(PlanOf(level, cornerSegments, bowed), Axis::y, level.height));
    return Loft(std::move(rings));
}

void Taper(Mesh& mesh, Vec2 atTop) {
    const Bounds bounds = mesh.Measure();
    const Vec3 centre = bounds.Centre();
    for (Face& face : mesh.faces) {
        for (Vertex& corner : face.corners) {
            // The factor goes from 1 at the bottom to atTop: with 0.5 it is 0.75 halfway up.
            // Corners move towards the centre of the mesh's bounds, not towards the origin.
            const Vec2 factor = mix(Vec2{1}, atTop, ShareBetween(bounds.low.y, bounds.high.y, corner.position.y));
            corner.position = centre + (corner.position - centre) * Vec3{factor.x, 1, factor.y};
        }
        // Taken only after all corners of the face have moved. This makes the face flat-shaded
        // again, so smoothing has to come after tapering.
        const Vec3 normal = face.Normal();
        for (Vertex& corner : face.corners)
            corner.normal = normal;
    }
}

} // namespace bake
