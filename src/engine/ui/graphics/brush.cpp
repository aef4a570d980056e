/*
 * Places each corner in the draw list's space, cuts the polygon at the edges gathered by ClipTo,
 * and hands the rest to the list. Since edges are stored already placed, a later change of
 * placement leaves earlier clips where they are.
 */
#include "engine/ui/graphics/brush.h"

#include <algorithm>

namespace engine {
namespace {

void Cut(std::vector<FlatVertex>& polygon, Vec3 edge) {
    const auto depth = [edge](const FlatVertex& vertex) { return glm::dot(edge, Vec3(vertex.position, 1)); };
    // An empty polygon also returns here, which keeps back() below from being called on nothing
    // after an earlier edge has cut everything away.
    if (std::ranges::all_of(polygon, [&](const FlatVertex& vertex) { return depth(vertex) >= 0; }))
        return;

    std::vector<FlatVertex> kept;
    FlatVertex from = polygon.back();
    for (const FlatVertex& to : polygon) {
        if ((depth(from) < 0) != (depth(to) < 0)) {
            // Depths of 3 and -1 put the crossing at 3 / (3 + 1) = 0.75 of the way.
            const float share = depth(from) / (depth(from) - depth(to));
            kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share), to.color});
        }
        if (depth(to) >= 0)
            kept.push_back(to);
        from = to;
    }
    polygon = std::move(kept);
}

} // namespace

Vec2 Brush::Snapped(Vec2 point) const {
    if (placement[0].y != 0 || placement[1].x != 0 || resolution != 1)
        return point;
    const Vec2 placed = Placed(point);
    // At a scale of 2, 3.3 is placed at 6.6 and rounds to 7, so the point becomes 3.3 + 0.4 / 2 =
    // 3.5.
    return point + (glm::round(placed) - placed) / Vec2(placement[0].x, placement[1].y);
}

bool Brush::ShowsNothing() const {
    return tint.a <= 0 || Handedness() == 0;
}

void Brush::ClipTo(std::span<const Vec2> outline) {
    constexpr float shortestEdge = 0.01f;
    // The normal points to the left of each edge, which is inward for a counterclockwise outline;
    // a mirroring placement reverses the turn, and this sign makes up for it.
    const float inward = glm::sign(Handedness());
    const size_t before = edges.size();

    Vec2 from = Placed(outline.back());
    for (Vec2 corner : outline) {
        const Vec2 along = Placed(corner) - from;
        if (glm::length(along) > shortestEdge) {
            const Vec2 normal = inward * Vec2(-along.y, along.x);
            edges.emplace_back(normal, -glm::dot(normal, from));
        }
        from += along;
    }
    // Fewer than three usable edges enclose no area, so nothing more may be drawn.
    if (edges.size() < before + 3)
        tint.a = 0;
}

void Brush::Polygon(const Asset<Texture>& texture, std::span<const Corner> corners, Color color) {
    const PackedColor packed = Pack(Color::From(color.ToVec4() * tint));
    if (packed.a == 0)
        return;

    std::vector<FlatVertex> polygon;
    polygon.reserve(corners.size());
    for (const Corner& corner : corners)
        polygon.push_back({Placed(corner.position), corner.uv, packed});
    for (Vec3 edge : edges)
        Cut(polygon, edge);
    list->AddPolygon(texture, polygon);
}

void Brush::Rectangle(const Asset<Texture>& texture, Rect area, Color color, Rect uv) {
    if (area.Size().x <= 0 || area.Size().y <= 0)
        return;
    const Corner corners[] = {{area.min, uv.min},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                              {area.max, uv.max},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
    Polygon(texture, corners, color);
}

} // namespace engine
