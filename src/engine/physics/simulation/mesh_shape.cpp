/*
 * Answers rays and contacts for a mesh from one Bullet triangle tree. Either question builds the
 * tree on first use, so the first one asked pays for reading the geometry. Corners are stored
 * scaled and relative to the shape's middle, the frame in which rays arrive.
 */
#include "engine/physics/simulation/mesh_shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

struct NearestFront final : btTriangleRaycastCallback {
    NearestFront(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // Bullet takes the returned share as the new limit and reports only nearer triangles after it,
    // so the last hit stored is the nearest.
    btScalar reportHit(const btVector3& normal, btScalar share, int, int) override {
        hit = {share * m_from.distance(m_to), normal};
        return share;
    }

    std::optional<SurfaceHit> hit;
};

} // namespace

// The tree refers to the corners, so it is declared after them and destroyed first.
struct MeshShape::Triangles {
    btTriangleMesh corners;
    std::optional<btBvhTriangleMeshShape> tree;
};

MeshShape::MeshShape(Asset<Mesh> mesh, Vec3 scale)
    : Shape(mesh->LocalBounds().center * scale, mesh->LocalBounds().halfSize * scale), mesh(mesh), scale(scale) {}

MeshShape::~MeshShape() = default;

MeshShape::Triangles& MeshShape::Loaded() {
    if (triangles)
        return *triangles;

    triangles = std::make_unique<Triangles>();
    const Geometry geometry = mesh->ReadGeometry();
    const auto corner = [&](size_t index) {
        return ToBullet(geometry.vertices[geometry.indices[index]].position * scale) - middle;
    };
    // Indices left over at the end are dropped: 8 of them give two triangles.
    for (size_t first = 0; first + 2 < geometry.indices.size(); first += 3)
        triangles->corners.addTriangle(corner(first), corner(first + 1), corner(first + 2));

    // A tree cannot be empty, which the mesh of a damaged file is.
    if (triangles->corners.getNumTriangles() == 0)
        triangles->corners.addTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    triangles->tree.emplace(&triangles->corners, true);
    return *triangles;
}

std::optional<SurfaceHit> MeshShape::Cast(const btVector3& origin, const btVector3& direction, float length) {
    // Nothing of the mesh lies beyond this distance. The cut also keeps the end finite, as an
    // infinite length times a zero in the direction would not be a number.
    const float pastTheMesh = origin.length() + halfSize.length() + 1;
    const btVector3 end = origin + direction * std::min(length, pastTheMesh);
    NearestFront nearest(origin, end);
    Loaded().tree->performRaycast(&nearest, origin, end);
    return nearest.hit;
}

btCollisionShape& MeshShape::ForContacts() {
    return *Loaded().tree;
}

} // namespace engine
