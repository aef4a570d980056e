#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh with a material. Distances are measured from the eye to the mesh's bounds.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;
    Asset<Material> material; // shared with everything else that names it
    Asset<Mesh> farMesh;      // a coarser one, for the distance
    float farFrom = 60;
    float visibleFrom = 0;
    float visibleTo = 0; // 0 is as far as the camera sees

    /// A copy of the material that only this renderer uses, made at the first call; none without a material.
    const Asset<Material>& OwnMaterial();
    /// From now on the components of its object get OnBecameVisible and OnBecameInvisible.
    void WatchVisibility();

    bool IsInSight(const Sight& sight);
    void AddTo(View& view, const Sight& sight) override;

private:
    const Bounds& WorldBounds();

    std::weak_ptr<Material> ownMaterial;
    Bounds worldBounds;
    const Mesh* boundsMesh = nullptr; // the mesh and the pose that worldBounds was worked out for
    uint32_t boundsVersion = 0;

    DESCRIBE(MeshRenderer, Renderer, mesh, material, farMesh, farFrom, visibleFrom, visibleTo)
};

/// Draws the meshes on and below an object, which must never move apart, as one mesh for each material and layer.
void MergeMeshes(SceneObject& top);

} // namespace engine
