/*
 * Reads a baked model and checks its geometry, then cuts the same file short in two places to see
 * that damage is reported. WriteStartOfModel produces the cut file, which the tests reach under
 * the name "cut".
 */
#include "engine/render/mesh.h"
#include "support/engine_test.h"

#include <fstream>

using namespace engine;

namespace {

struct Meshes : EngineTest {
    /// The first so many bytes of a baked model, as the file "cut".
    void WriteStartOfModel(size_t bytes) {
        std::string start(bytes, '\0');
        std::ifstream(BakedFolder() / "meshes/trailer.glb", std::ios::binary).read(start.data(), bytes);
        WriteContent("meshes/cut.glb", start);
    }

    const size_t wholeSize = std::filesystem::file_size(BakedFolder() / "meshes/trailer.glb");
};

} // namespace

TEST_F(Meshes, ABakedModelsTrianglesFaceAlongTheirNormalsAndFillItsBounds) {
    for (const auto& [name, mesh] : Mesh::ReadParts(BakedFolder() / "meshes/trailer.glb")) {
        const Geometry geometry = mesh->ReadGeometry();
        // A mesh rebuilt from the geometry computes its bounds from the vertices, so equal sizes
        // show that the stored bounds fit.
        EXPECT_EQ(Mesh::From(geometry)->LocalBounds().halfSize, mesh->LocalBounds().halfSize) << name;

        ASSERT_GE(geometry.indices.size(), 3u);
        const auto corner = [&](int index) { return geometry.vertices.at(geometry.indices[index]); };
        // The cross product of two edges points to the side from which the corners appear in
        // front; it must agree with the stored normal.
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(front, corner(0).normal), 0) << name;
    }
}

TEST_F(Meshes, AFileThatIsCutShortIsReported) {
    // So little remains that not even the list of parts can be read, and loading fails as a whole.
    WriteStartOfModel(100);
    EXPECT_FALSE(Resources::Load<Mesh>("cut#Body"));
    EXPECT_TRUE(TakeError("cut.glb"));

    // Only the end is missing here: the parts can still be listed, but the last one's geometry
    // comes back empty with an error.
    WriteStartOfModel(wholeSize - 100);
    EXPECT_TRUE(Mesh::ReadParts(Resources::FindFile(Mesh::kind, "cut")).back().second->ReadGeometry().indices.empty());
    EXPECT_TRUE(TakeError("damaged"));
}
