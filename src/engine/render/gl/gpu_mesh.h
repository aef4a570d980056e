#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace engine {

/// The driver's copy of a mesh.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    void Draw() const;
    int TriangleCount() const { return indexCount / 3; }

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    int indexCount = 0;
};

} // namespace engine
