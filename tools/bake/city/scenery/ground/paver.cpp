/*
 * Lays flat shapes over the sloping ground. Every route ends in the Lay that takes corners with
 * heights: regions arrive there as triangles, and bands and lines as four-cornered pieces. It cuts
 * the shape where the slope bends and passes the parts to Add, which raises them to the ground and
 * stores them in the scenery, and among the solids too if the paver bears.
 */
#include "bake/city/scenery/ground/paver.h"

namespace city {
namespace {

/// The part of a convex polygon to the north of a line, or with a `side` of -1 to the south.
std::vector<Vec3> Beyond(const std::vector<Vec3>& corners, float z, float side) {
    std::vector<Vec3> kept;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec3 from = corners[index];
        const Vec3 to = corners[(index + 1) % corners.size()];
        // A corner exactly on the line is kept on both sides, and the strict test below then adds
        // no second copy of it. An edge from z = 2 to z = 6 cut at 3 gets its new corner a quarter
        // of the way along.
        if ((from.z - z) * side >= 0)
            kept.push_back(from);
        if ((from.z - z) * (to.z - z) < 0)
            kept.push_back(glm::mix(from, to, (z - from.z) / (to.z - from.z)));
    }
    return kept;
}

/// The ground's shader mixes its three grains by the texture coordinate.
Vec2 WeightsOf(Grain grain) {
    return {grain == Grain::slabs, grain == Grain::grass};
}

} // namespace

// Returns a copy, so the paver it is called on stays as it was.
Paver Paver::Bearing() const {
    Paver other = *this;
    other.bears = true;
    return other;
}

void Paver::Lay(const std::vector<Vec3>& corners) const {
    std::vector<Vec3> rest = corners;
    // Add takes the ground's height at corners only, so a part that spanned a bend would cut
    // straight across it. The bends must come in ascending order, because after each cut only the
    // ground north of it remains.
    for (const Vec2 bend : works.plan.slope) {
        Add(Beyond(rest, bend.x, -1));
        rest = Beyond(rest, bend.x, 1);
    }
    Add(rest);
}

void Paver::Lay(const std::vector<Vec2>& corners) const {
    std::vector<Vec3> level;
    for (const Vec2 corner : corners)
        level.push_back(AtHeight(corner, 0));
    Lay(level);
}

void Paver::Lay(const Region& region) const {
    for (const auto& [a, b, c] : region.Triangles())
        Lay(std::vector{a, b, c});
}

// For each edge of the band, x is the offset from the path and y the height. Both shifted paths
// must have the same number of points, since they are walked with one index.
void Paver::Band(const Path& path, Vec2 left, Vec2 right) const {
    const std::vector<Vec2> lefts = path.Shifted(left.x).Points();
    const std::vector<Vec2> rights = path.Shifted(right.x).Points();
    for (size_t end = 1; end < lefts.size(); ++end) {
        const auto across = [&](float share) {
            return std::pair(AtHeight(glm::mix(lefts[end - 1], lefts[end], share), left.y),
                             AtHeight(glm::mix(rights[end - 1], rights[end], share), right.y));
        };
        // No piece is longer than a block, so that each can belong to one.
        const float pieces = std::ceil(glm::distance(lefts[end - 1], lefts[end]) / blockSize);
        for (float piece = 0; piece < pieces; ++piece) {
            const auto [nearLeft, nearRight] = across(piece / pieces);
            const auto [farLeft, farRight] = across((piece + 1) / pieces);
            Lay(std::vector{nearLeft, farLeft, farRight, nearRight});
        }
    }
}

void Paver::Line(const Path& path, float width) const {
    Band(path, {-width / 2, 0}, {width / 2, 0});
}

void Paver::Add(const std::vector<Vec3>& corners) const {
    // A cut that misses the shape, or only touches it, leaves fewer than three corners on one
    // side.
    if (corners.size() < 3)
        return;

    std::vector<Vec3> draped;
    Vec2 middle(0);
    for (const Vec3 corner : corners) {
        // The corner's own height, the paver's lift and the ground's height add up, which lets a
        // kerb slope on sloping ground.
        draped.push_back(corner + engine::upAxis * (lift + works.plan.HeightAt(OnMap(corner))));
        middle += OnMap(corner) / float(corners.size());
    }

    bake::Mesh mesh;
    mesh.AddFace(draped).Paint(surface.color).ForEachVertex([&](bake::Vertex& vertex) {
        vertex.uv = WeightsOf(surface.grain);
    });
    for (const bake::Face& face : mesh.faces)
        works.scenery.pieces.push_back(
            {surface.grain == Grain::water ? Layer::Water : Layer::Ground, seen, middle, face});
    if (bears)
        works.scenery.solids[Solid::Ground].Add(mesh);
}

} // namespace city
