#pragma once

#include "bake/models/mesh/mesh.h"

#include <filesystem>

namespace bake {

struct NamedMesh {
    std::string name;
    Mesh mesh;
};

/// One mesh for each material, named after it, in the order in which the materials first appear.
std::vector<NamedMesh> SplitByMaterial(Mesh mesh);

/// Writes each mesh as one indexed primitive, ordered for the vertex cache. Makes the folder; throws if it cannot
/// write.
void WriteGlb(const std::filesystem::path& file, const std::vector<NamedMesh>& meshes);

} // namespace bake
