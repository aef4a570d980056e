/*
 * Decides whether a mesh is drawn for a given eye, and with which of its two shapes, and can join
 * many meshes into one. AddTo asks IsInSight first, which brings the cached world bounds up to
 * date for the distance tests that follow. MergeMeshes groups the renderers below an object, and
 * MergeInto bakes a group into the local space of its first member, which goes on drawing for all.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/viewing/sight.h"
#include "engine/render/viewing/view.h"
#include "engine/render/viewing/visibility.h"

#include <algorithm>

namespace engine {
namespace {

/// A mesh that is much wider than it is high is ground, and hides little else.
bool IsFlat(const Bounds& bounds) {
    // With half sizes of 50 by 50 the limit is 1.5, so a half height of 1 is flat and one of 2 is
    // not.
    constexpr float steepest = 0.03f;
    return bounds.halfSize.y < steepest * std::max(bounds.halfSize.x, bounds.halfSize.z);
}

void Append(Geometry& whole, const Geometry& part, const Mat4& placement) {
    // Taken before the vertices are added: after 24 earlier ones, index 3 of the part becomes 27.
    const auto first = static_cast<uint32_t>(whole.vertices.size());
    const glm::mat3 turn(placement);
    for (MeshVertex vertex : part.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Direction(turn * vertex.normal);
        whole.vertices.push_back(vertex);
    }

    for (const uint32_t index : part.indices)
        whole.indices.push_back(first + index);
    // A mirroring placement turns the triangles inside out. Reversing the whole run of indices, 0
    // 1 2 3 4 5 to 5 4 3 2 1 0, turns the corners of each triangle round again.
    if (glm::determinant(turn) < 0)
        std::reverse(whole.indices.end() - part.indices.size(), whole.indices.end());
}

/// Gives the first of them one mesh that holds all of theirs, and switches the others off.
void MergeInto(MeshRenderer& first, std::span<MeshRenderer* const> alike) {
    // The inverse exists because MergeMeshes has dropped the renderers whose determinant is zero.
    const Mat4 toLocal = glm::inverse(first.Pose().Matrix());
    Geometry whole;
    for (MeshRenderer* renderer : alike) {
        Append(whole, renderer->mesh->ReadGeometry(), toLocal * renderer->Pose().Matrix());
        renderer->SetEnabled(renderer == &first);
    }
    // Set only after the loop, which still reads the first one's old mesh.
    first.mesh = Mesh::From(std::move(whole));
}

} // namespace

const Asset<Material>& MeshRenderer::OwnMaterial() {
    // Assigning another material later makes the next call copy that one. The weak pointer does
    // not keep a replaced copy alive.
    if (material && material != ownMaterial.lock())
        ownMaterial = material = material->Copy();
    return material;
}

void MeshRenderer::WatchVisibility() {
    Visibility::Watch(*this);
}

bool MeshRenderer::IsInSight(const Sight& sight) {
    if (!mesh || !material || !sight.Sees(WorldBounds(), Object().Layer()))
        return false;

    const float distance = worldBounds.DistanceTo(sight.Eye());
    // The near end counts and the far end does not, so at a distance of 50 a visibleTo of 50 hides
    // and a visibleFrom of 50 shows, with neither gap nor overlap.
    return distance >= visibleFrom && (visibleTo <= 0 || distance < visibleTo);
}

void MeshRenderer::AddTo(View& view, const Sight& sight) {
    if (!IsInSight(sight))
        return;

    const float distance = worldBounds.DistanceTo(sight.Eye());
    const Asset<Mesh>& shown = farMesh && distance >= farFrom ? farMesh : mesh;
    // The bounds are the near mesh's, which the far one may not keep to.
    const std::optional<Bounds> bounds = &shown == &mesh ? std::optional(worldBounds) : std::nullopt;
    // The item points to this renderer's own mesh member and material, so they must stay put while
    // the view is in use.
    view.items.push_back({&shown, material.get(), Pose().Matrix(), distance, IsFlat(worldBounds), 0, bounds});
}

const Bounds& MeshRenderer::WorldBounds() {
    // Needs a mesh, which IsInSight tests before calling.
    if (boundsMesh != mesh.get() || boundsVersion != Pose().Version()) {
        worldBounds = mesh->LocalBounds().Transformed(Pose().Matrix());
        boundsMesh = mesh.get();
        boundsVersion = Pose().Version();
    }
    return worldBounds;
}

void MergeMeshes(SceneObject& top) {
    std::vector<MeshRenderer*> left = top.FindAllBelow<MeshRenderer>();
    std::erase_if(left, [](const MeshRenderer* renderer) {
        const bool dependsOnDistance = renderer->farMesh || renderer->visibleFrom > 0 || renderer->visibleTo > 0;
        const bool isHidden = !renderer->IsEnabled() || glm::determinant(renderer->Pose().Matrix()) == 0;
        return !renderer->mesh || dependsOnDistance || isHidden;
    });

    while (!left.empty()) {
        MeshRenderer& first = *left.front();
        // The first one matches itself, so the group is never empty and the loop ends. Materials
        // are compared by identity, so a copy from OwnMaterial forms a group of its own.
        const auto others = std::ranges::stable_partition(left, [&](const MeshRenderer* renderer) {
            return renderer->material == first.material && renderer->Object().Layer() == first.Object().Layer();
        });
        if (const std::span alike(left.begin(), others.begin()); alike.size() > 1)
            MergeInto(first, alike);
        left.erase(left.begin(), others.begin());
    }
}

} // namespace engine
