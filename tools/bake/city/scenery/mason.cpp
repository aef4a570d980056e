/*
 * Turns shapes given in a thing's own axes into textured faces in the town's coordinates. Quad and
 * Polygon pass corners and texture spots to AddFace, which sets a flat normal and hands the face
 * to Add, and that moves it by ToTown and stores it as a piece. Solids and lamps take the same
 * transform. For and At return changed copies, so the mason they start from stays as it was.
 */
#include "bake/city/scenery/mason.h"

#include "bake/models/mesh/shapes.h"

namespace city {
namespace {

// Rounds to whole repeats, but to one at least: 10 m of a 3 m motif gives 3, and 1 m gives 1, not
// 0.
glm::ivec2 RepeatsAcross(Vec2 extent, const Motif* motif) {
    return motif ? glm::max(glm::ivec2(glm::round(extent / motif->size)), 1) : glm::ivec2(1);
}

} // namespace

// Alpha is scaled along with the rest and then put back; brightening stops at 1.
Color Shaded(Color color, float brightness) {
    return Color::From(glm::min(color.ToVec4() * brightness, 1.0f)).WithAlpha(color.a);
}

Mason Mason::For(Seen ranges) const {
    Mason other = *this;
    other.seen = ranges;
    return other;
}

Mason Mason::For(Layer otherLayer) const {
    Mason other = *this;
    other.layer = otherLayer;
    return other;
}

Mason Mason::At(Vec3 offset) const {
    Mason other = *this;
    other.origin += offset;
    return other;
}

// Splits the quad into patches no larger than the motif's repeats in the atlas, as a face cannot
// wrap round within it. With 10 repeats wanted across and 4 in the atlas, the patches are 4, 4 and
// 2 wide. A quad seen from the far range alone is capped at one patch, even if the paint asks for
// more rows.
void Mason::Quad(Vec3 lowLeft, Vec3 lowRight, Vec3 highRight, Vec3 highLeft, Paint paint) const {
    const glm::ivec2 inAtlas = paint.motif ? paint.motif->repeats : glm::ivec2(1);
    glm::ivec2 wanted =
        RepeatsAcross({glm::distance(lowLeft, lowRight), glm::distance(lowLeft, highLeft)}, paint.motif);
    if (paint.rows > 0)
        wanted.y = paint.rows;
    if (seen.from == Range::far)
        wanted = glm::min(wanted, inAtlas);

    const auto pointAt = [&](int column, int row) {
        const Vec2 share = Vec2(column, row) / Vec2(wanted);
        return glm::mix(glm::mix(lowLeft, lowRight, share.x), glm::mix(highLeft, highRight, share.x), share.y);
    };
    for (int row = 0; row < wanted.y; row += inAtlas.y) {
        for (int column = 0; column < wanted.x; column += inAtlas.x) {
            const glm::ivec2 count = glm::min(inAtlas, wanted - glm::ivec2(column, row));
            // Another cut from the atlas lights other windows.
            const Vec2 first{works.chance.Int(0, inAtlas.x - count.x + 1),
                             works.chance.Int(0, inAtlas.y - count.y + 1)};
            const Vec2 last = first + Vec2(count);
            // Texture rows count downwards, so the lower corners take last.y.
            AddFace({pointAt(column, row), pointAt(column, row + count.y), pointAt(column + count.x, row + count.y),
                     pointAt(column + count.x, row)},
                    {{first.x, last.y}, first, {last.x, first.y}, last}, paint);
        }
    }
}

// Measures the corners along and away from the base line, which runs from the first corner to the
// last, then scales both to the motif's repeats. The corners must not all lie on one line, as the
// extents are divided by.
void Mason::Polygon(const std::vector<Vec3>& corners, Paint paint) const {
    const Vec3 across = engine::Direction(corners.back() - corners.front());
    std::vector<Vec2> spots;
    Vec2 extent(0);
    for (const Vec3 corner : corners) {
        const Vec3 offset = corner - corners.front();
        spots.emplace_back(std::max(0.0f, glm::dot(offset, across)), glm::length(glm::cross(offset, across)));
        extent = glm::max(extent, spots.back());
    }

    const Vec2 count = paint.motif ? glm::min(RepeatsAcross(extent, paint.motif), paint.motif->repeats) : glm::ivec2(1);
    for (Vec2& spot : spots)
        spot = count * Vec2(spot.x / extent.x, 1 - spot.y / extent.y);
    AddFace(corners, spots, paint);
}

void Mason::Wall(Vec2 left, Vec2 right, Vec2 heights, Paint paint) const {
    Quad(AtHeight(left, heights.x), AtHeight(right, heights.x), AtHeight(right, heights.y), AtHeight(left, heights.y),
         paint);
}

void Mason::Walls(Area outline, Vec2 heights, Paint paint) const {
    const std::vector<Vec2> corners = outline.Corners();
    // Corners run clockwise from above, so a viewer outside has the next corner on the left.
    for (size_t index = 0; index < corners.size(); ++index)
        Wall(corners[(index + 1) % corners.size()], corners[index], heights, paint);
}

void Mason::Top(Area outline, float y, Paint paint) const {
    const std::vector<Vec2> at = outline.Corners();
    Quad(AtHeight(at[0], y), AtHeight(at[3], y), AtHeight(at[2], y), AtHeight(at[1], y), paint);
}

void Mason::Underside(Area outline, float y, Paint paint) const {
    const std::vector<Vec2> at = outline.Corners();
    Quad(AtHeight(at[3], y), AtHeight(at[0], y), AtHeight(at[1], y), AtHeight(at[2], y), paint);
}

void Mason::Block(Area outline, Vec2 heights, Paint paint) const {
    Walls(outline, heights, paint);
    Top(outline, heights.y, {paint.color});
}

void Mason::Add(bake::Mesh mesh) const {
    mesh.Transform(ToTown());
    // The anchor leaves out the offset from At, so that the faces of one thing stay together.
    for (bake::Face& face : mesh.faces)
        works.scenery.pieces.push_back({layer, seen, pose.position, std::move(face)});
}

void Mason::AddSolid(Solid solid, bake::Mesh mesh) const {
    works.scenery.solids[solid].Add(mesh.Transform(ToTown()));
}

void Mason::AddSolid(Solid solid, Area outline, Vec2 heights) const {
    AddSolid(solid, bake::Box(AtHeight(outline.Size(), heights.y - heights.x))
                        .Move(AtHeight(outline.Center(), (heights.x + heights.y) / 2)));
}

void Mason::AddLamp(Vec3 position, float reach) const {
    works.scenery.lamps.push_back({ToTown() * engine::Vec4(position, 1), reach});
}

void Mason::AddFace(const std::vector<Vec3>& corners, const std::vector<Vec2>& spots, Paint paint) const {
    // A face without a motif still needs a place in the atlas; one spot of Plain serves its
    // corners.
    const Vec2 plain = works.catalog.motifs.Named("Plain").Uv(Vec2(0));
    bake::Face face;
    for (size_t index = 0; index < corners.size(); ++index)
        face.corners.push_back(
            {corners[index], Vec3(0), paint.motif ? paint.motif->Uv(spots[index]) : plain, paint.color});
    const Vec3 normal = face.Normal();
    for (bake::Vertex& corner : face.corners)
        corner.normal = normal;
    Add({{face}});
}

// Read from the right: the offset from At comes first, in the thing's own axes, then the turn and
// the move to the pose.
engine::Mat4 Mason::ToTown() const {
    return bake::Placement(AtHeight(pose.position, height), engine::Facing(AtHeight(pose.forward, 0))) *
           bake::Placement(origin);
}

} // namespace city
