/*
 * Gathers flat triangles in one vertex list, split into batches that follow one another by their
 * vertex counts. Rectangles pass through AddPolygon too, which has NoteCover record the shapes
 * that hide what lies beneath them. FirstUncoveredVertex searches these records to tell how much
 * of the list's start can be skipped.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

// Pixels by which a covering rectangle may fall short of the area, as snapping to pixels may leave it.
constexpr float coverTolerance = 0.5f;

} // namespace

void DrawList::AddPolygon(const Asset<Texture>& texture, std::span<const FlatVertex> corners) {
    // Must come before the vertices are added, since a cover takes the list's present length as
    // its first vertex.
    NoteCover(texture, corners);
    // Fans out from corner 0: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three give
    // nothing.
    for (size_t last = 2; last < corners.size(); ++last) {
        // Only the last batch may grow, which keeps the drawing order: textures A, B, A make three
        // batches.
        if (batches.empty() || batches.back().texture != texture)
            batches.push_back({texture});
        vertices.insert(vertices.end(), {corners[0], corners[last - 1], corners[last]});
        batches.back().vertexCount += 3;
    }
}

void DrawList::AddRectangle(const Asset<Texture>& texture, Vec2 lowerLeft, Vec2 upperRight, Color color) {
    const PackedColor packed = Pack(color);
    const FlatVertex corners[] = {{lowerLeft, {0, 1}, packed},
                                  {{lowerLeft.x, upperRight.y}, {0, 0}, packed},
                                  {upperRight, {1, 0}, packed},
                                  {{upperRight.x, lowerLeft.y}, {1, 1}, packed}};
    AddPolygon(texture, corners);
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    covers.clear();
}

std::optional<int> DrawList::FirstUncoveredVertex(Vec2 upperRight) const {
    // Goes backwards because the latest cover hides the most. For an area of 800 by 600, one from
    // (0.3, 0) to (799.6, 600) still counts.
    for (const Cover& cover : std::views::reverse(covers))
        if (glm::all(glm::lessThanEqual(cover.lowerLeft, Vec2(coverTolerance))) &&
            glm::all(glm::greaterThanEqual(cover.upperRight, upperRight - coverTolerance)))
            return cover.firstVertex;
    return std::nullopt;
}

void DrawList::NoteCover(const Asset<Texture>& texture, std::span<const FlatVertex> corners) {
    constexpr size_t rectangle = 4;
    // A texture may have see-through pixels, so only plain shapes count. A cover noted wrongly
    // would hide things that show, while one missed only costs needless drawing.
    if (texture || corners.size() != rectangle ||
        std::ranges::any_of(corners, [](const FlatVertex& corner) { return corner.color.a < 255; }))
        return;

    Vec2 lowerLeft = corners[0].position;
    Vec2 upperRight = corners[0].position;
    for (const FlatVertex& corner : corners) {
        lowerLeft = glm::min(lowerLeft, corner.position);
        upperRight = glm::max(upperRight, corner.position);
    }
    // Upright and whole: every corner lies on a corner of the bounds, each opposite the one after the next.
    const auto onCorner = [&](Vec2 point) {
        return (point.x == lowerLeft.x || point.x == upperRight.x) &&
               (point.y == lowerLeft.y || point.y == upperRight.y);
    };
    const auto opposite = [&](int one, int other) {
        return glm::abs(corners[one].position - corners[other].position) == upperRight - lowerLeft;
    };
    // Opposite pairs alone would also pass a shape whose corner 1 lies on corner 0 or 2, which
    // collapses onto the diagonal and covers nothing.
    if (std::ranges::all_of(corners, [&](const FlatVertex& corner) { return onCorner(corner.position); }) &&
        opposite(0, 2) && opposite(1, 3) && corners[1].position != corners[0].position &&
        corners[1].position != corners[2].position)
        covers.push_back({lowerLeft, upperRight, static_cast<int>(vertices.size())});
}

} // namespace engine
