/*
 * Animates three kinds of surface through their renderers' own materials. Two set up endless
 * colour tweens at the first frame, and the third slides its texture a little each frame.
 * OwnMaterialOf supplies the material to all three.
 */
#include "driving/world/scenery/living_surfaces.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

Asset<Material> OwnMaterialOf(const Component& component) {
    const Asset<Material>& material = Ref(component.Get<MeshRenderer>())->OwnMaterial();
    // Throwing here ends the caller's OnFirstFrame before an empty material could be used.
    return material ? material : throw DeadReference();
}

Tween TweenMaterial(const Component& owner, const Asset<Material>& material, Color end, float seconds) {
    const auto get = [=] { return material->GetColor("_Color"); };
    const auto set = [=](Color color) { material->SetColor("_Color", color); };
    return TweenValue(owner, get, set, end, seconds);
}

} // namespace

void ColorDoor::OnFirstFrame() {
    constexpr Color red{0.5f, 0, 0, 0.5f};
    constexpr Color green{0, 0.5f, 0, 0.5f};
    constexpr Color yellow{0.5f, 0.46078432f, 0.007843138f, 0.5f};
    constexpr float flashTime = 0.3f; // seconds

    mat = OwnMaterialOf(*this);
    const Tween cycle = Tween::Sequence(*this).Passes(Tween::forever);
    for (const Color color : {red, green, yellow})
        cycle.Next(TweenMaterial(*this, mat, color, flashTime).Eased(Ease::Linear));
}

void Pai::OnFirstFrame() {
    constexpr Color dimmed{0.5f, 0.5f, 0.5f, 0.5f};
    constexpr float pulseTime = 0.8f; // seconds

    mat = OwnMaterialOf(*this);
    TweenMaterial(*this, mat, dimmed, pulseTime).Eased(Ease::SineInOut).Passes(Tween::forever, LoopKind::BackAndForth);
}

void ParkTextrues::OnFirstFrame() {
    material = OwnMaterialOf(*this);
    material->SetColor("_TintColor", color);
}

void ParkTextrues::OnFrame() {
    vec.x += speed * Clock::FrameTime();
    // The material is still empty if OnFirstFrame threw before setting it.
    if (material)
        material->SetTextureOffset("_MainTex", vec);
    // The reset follows the drawing: an offset of 1.01 is still shown for one frame, and the next
    // frame counts on from 0.
    if (vec.x > 1)
        vec.x = 0;
}
