#pragma once

#include "engine/physics/simulation/shape.h"
#include "engine/render/mesh.h"

namespace engine {

/// A mesh's triangles, which are read and sorted into a tree only when they are first asked for.
class MeshShape final : public Shape {
public:
    MeshShape(Asset<Mesh> mesh, Vec3 scale);
    ~MeshShape() override;

    std::optional<SurfaceHit> Cast(const btVector3& origin, const btVector3& direction, float length) override;
    btCollisionShape& ForContacts() override;

private:
    struct Triangles;

    Triangles& Loaded();

    Asset<Mesh> mesh;
    Vec3 scale;
    std::unique_ptr<Triangles> triangles;
};

} // namespace engine
