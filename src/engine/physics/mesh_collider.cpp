/*
 * Makes a shape from its mesh, or none while no mesh is set.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/simulation/mesh_shape.h"

namespace engine {

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    return mesh ? std::make_unique<MeshShape>(mesh, scale) : nullptr;
}

} // namespace engine
