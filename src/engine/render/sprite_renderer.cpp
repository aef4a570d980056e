/*
 * Stands a square mesh at the object's pose, or turned like the camera, and adds it to the view
 * when the sight takes in its box. The material is made at the first such draw, then gets the
 * current sprite and colour each time.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/built_in_meshes.h"
#include "engine/render/viewing/sight.h"
#include "engine/render/viewing/view.h"

namespace engine {

void SpriteRenderer::AddTo(View& view, const Sight& sight) {
    const Quat rotation = facesCamera ? sight.Rotation() : Pose().Rotation();
    const Vec2 half = size * Vec2(Pose().Scale()) / 2.0f;
    // The mesh's x goes right and its z up, so these two carry the halves: size {3, 2} at scale 1
    // gives 1.5 and 1.
    const Mat4 toWorld{Vec4(rotation * rightAxis * half.x, 0), Vec4(rotation * -forwardAxis, 0),
                       Vec4(rotation * upAxis * half.y, 0), Vec4(Pose().Position(), 1)};

    const Asset<Mesh>& square = built_in_meshes::Square();
    if (!sprite || !sight.Sees(square->LocalBounds().Transformed(toWorld), Object().Layer()))
        return;

    if (!material)
        material = Resources::Require<Material>(Node::Scalar("Engine/Sprite"))->Copy();
    material->SetTexture("_MainTex", sprite);
    material->SetColor("_Color", color);
    view.items.push_back({&square, material.get(), toWorld, glm::distance(Pose().Position(), sight.Eye())});
}

} // namespace engine
