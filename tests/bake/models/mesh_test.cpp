/*
 * Checks the mesh tools by measuring whole meshes. Volume, area and open edges are worked out from
 * the faces and compared with plain geometry, first for the basic shapes and then for a box with a
 * window cut out. The last two tests look at the normals and colours that are written to the
 * corners. Volume and open edges depend on the order of a face's corners, so they also reveal
 * faces turned the wrong way.
 */
#include "bake/models/mesh/cutting.h"
#include "bake/models/mesh/shapes.h"
#include "bake/models/mesh/surface.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace bake {
namespace {

constexpr float pi = glm::pi<float>();

// Adds up signed pyramids from the origin to each face. For a cube of side 2 around the origin
// that is 6 * (1 * 4 / 3) = 8; a face turned inwards would be subtracted.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const Face& face : mesh.faces)
        volume += dot(face.corners[0].position, face.AreaNormal()) / 3;
    return volume;
}

float Area(const Mesh& mesh) {
    float area = 0;
    for (const Face& face : mesh.faces)
        area += length(face.AreaNormal());
    return area;
}

/// Edges that no other face runs along the opposite way.
int OpenEdges(const Mesh& mesh) {
    std::vector<std::pair<Vec3, Vec3>> edges;
    for (const Face& face : mesh.faces)
        for (size_t i = 0; i < face.corners.size(); ++i)
            edges.emplace_back(face.corners[i].position, face.corners[(i + 1) % face.corners.size()].position);
    // Compares each edge with all the others, so the time grows with the square of their number:
    // keep the meshes small.
    return std::ranges::count_if(edges, [&](const auto& edge) {
        return std::ranges::none_of(edges, [&](const auto& other) {
            return distance(edge.first, other.second) + distance(edge.second, other.first) < 1e-3f;
        });
    });
}

TEST(Shapes, AreClosedFaceOutwardsAndHoldWhatTheyShould) {
    // An L with an area of 3, its corners listed clockwise. It is extruded once from 3 to 1 and
    // once from 1 to 3; both are 2 long and must give 6 with faces outwards.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", Box(Vec3{2}, 0.5f, 4), 1 + 3 + 3 * pi / 4 + pi / 6},
        {"mirrored box", Box({1, 2, 3}).Move({4, 0, 0}).Scale({-1, 1, 1}), 6},
        {"concave along x", Extrude({clockwiseL, Axis::x, 3, 1}), 6},
        {"concave along y", Extrude({clockwiseL, Axis::y, 1, 3}, 0.02f), 6},
        {"cylinder", Cylinder(1, 2, 32), 2 * pi},
        {"sphere", Sphere(1, 32), 4 * pi / 3},
        {"bent tube", Tube({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}}, 0.5f, 32), pi},
        {"ring", Tube({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}, 0.5f, 32), 2 * pi},
        {"hull", Hull({{0, 2, -2, 2, 0.1f, 0.03f}, {1, 2, -2, 0, 0.1f, 0}}, 3), 6}};

    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_EQ(OpenEdges(mesh), 0) << name;
        // Flat faces fall short of a true curve: a polygon of 32 sides covers about 0.6% less than
        // its circle.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        for (const Face& face : mesh.faces)
            ASSERT_GT(dot(face.corners[0].normal, face.AreaNormal()), 0) << name;
    }
}

TEST(Cutting, TakesOutJustThePrismAndLeavesNoCracks) {
    Mesh box = Box({2, 2, 4});
    // The window measures 2 by 0.5, less one corner cut off straight: 1 - 0.1 * 0.1 / 2 = 0.995.
    // The prism starts at x = 0, inside the box, so only the side at x = 1 is cut.
    const Mesh window = CutOut(box, {RoundCorners(Rectangle({-1, 0}, {1, 0.5f}), {0.1f, 0, 0, 0}, 1), Axis::x, 0, 5});
    Stitch(box);

    EXPECT_NEAR(Area(window), 0.995f, 1e-4f);
    EXPECT_NEAR(Area(box), 40 - 0.995f, 1e-4f);
    EXPECT_GT(window.Measure().low.x, 0.99f);
    // The five sides of the hole: four, and the cut corner.
    EXPECT_EQ(OpenEdges(box), 5);
}

TEST(SmoothNormals, RoundsABevelButKeepsLargeFacesFlatAndCreasesSharp) {
    Mesh bevelled = Box(Vec3{2}, 0.02f), sharp = Box(Vec3{2});
    SmoothNormals(bevelled, 56);
    SmoothNormals(sharp, 56);

    // A component above 0.999 keeps the normal within about 2.6 degrees of an axis.
    bevelled.ForEachVertex([](const Vertex& vertex) {
        EXPECT_GT(std::max({std::abs(vertex.normal.x), std::abs(vertex.normal.y), std::abs(vertex.normal.z)}), 0.999f);
    });
    for (const Face& face : sharp.faces)
        EXPECT_EQ(face.corners[0].normal, face.Normal());
}

TEST(DarkenCorners, DarkensOnlyNextToOtherFaces) {
    // The panel stands on the floor, whose top is at y = 0. Its lower corners touch the floor and
    // lose half their light; the upper ones are 4 away and stay white.
    Mesh room = Panel({4, 4}).Move({0, 2, 0}).Add(Box({6, 1, 6}).Move({0, -0.5f, 0}));
    DarkenCorners(room, 1, 1);

    for (const Vertex& corner : room.faces[0].corners)
        EXPECT_NEAR(corner.color.r, corner.position.y == 0 ? 0.5f : 1, 0.1f);
}

} // namespace
} // namespace bake
