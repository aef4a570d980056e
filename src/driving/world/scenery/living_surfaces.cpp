#include "driving/world/scenery/living_surfaces.h"

#include "driving/world/scenery/color_path.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

Asset<Material> OwnMaterialOf(const Component& component) {
    const Asset<Material>& material = Ref(component.Get<MeshRenderer>())->OwnMaterial();
    return material ? material : throw DeadReference();
}

/// From the material's own colour through the given ones.
Tween TweenMaterial(const Component& owner, const Asset<Material>& material, std::vector<Color> path, float stepSeconds,
                    Ease ease) {
    path.insert(path.begin(), material->GetColor("_Color"));
    return TweenThroughColors(owner, path, stepSeconds, ease,
                              [material](Color color) { material->SetColor("_Color", color); });
}

} // namespace

void ColorDoor::OnFirstFrame() {
    constexpr Color red{0.5f, 0, 0, 0.5f};
    constexpr Color green{0, 0.5f, 0, 0.5f};
    constexpr Color yellow{0.5f, 0.46078432f, 0.007843138f, 0.5f};
    constexpr float flashTime = 0.3f; // seconds

    mat = OwnMaterialOf(*this);
    TweenMaterial(*this, mat, {red, green, yellow}, flashTime, Ease::Linear).Passes(Tween::forever);
}

void Pai::OnFirstFrame() {
    constexpr Color dimmed{0.5f, 0.5f, 0.5f, 0.5f};
    constexpr float pulseTime = 0.8f; // seconds

    mat = OwnMaterialOf(*this);
    TweenMaterial(*this, mat, {dimmed}, pulseTime, Ease::SineInOut).Passes(Tween::forever, LoopKind::BackAndForth);
}

void ParkTextrues::OnFirstFrame() {
    material = OwnMaterialOf(*this);
    material->SetColor("_TintColor", color);
}

void ParkTextrues::OnFrame() {
    vec.x += speed * Clock::FrameTime();
    if (material)
        material->SetTextureOffset("_MainTex", vec);
    if (vec.x > 1)
        vec.x = 0;
}
