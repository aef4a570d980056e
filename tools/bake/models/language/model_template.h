#pragma once

#include "bake/models/language/part.h"
#include "bake/models/mesh/glb_file.h"
#include "engine/core/node.h"

namespace bake {

/// A model as the game loads it: its meshes, and a template with one object for each part.
struct ModelTemplate {
    engine::Node root;
    std::vector<NamedMesh> meshes;

    /// `path` is the resource path of the file that the meshes will be written to.
    static ModelTemplate From(const Part& model, const std::string& path);
};

} // namespace bake
