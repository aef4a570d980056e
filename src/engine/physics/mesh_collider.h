#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

/// The triangles of a mesh, for ground and buildings. Rays meet only their fronts. They are read when something first
/// comes near, so several small meshes load faster than one large one. On a rigid body it stops rays and nothing else.
class MeshCollider final : public Collider {
public:
    Asset<Mesh> mesh;

private:
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    DESCRIBE(MeshCollider, Collider, mesh)
};

} // namespace engine
