#include "driving/world/scenery/lamps.h"

#include "driving/world/scenery/color_path.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

void LampCull::OnFirstFrame() {
    light->SetEnabled(false);
    Ref(Get<MeshRenderer>())->WatchVisibility();
}

void LightChange::OnFirstFrame() {
    constexpr float stepTime = 0.5f; // seconds

    slight = Get<Light>();
    const auto show = [light = slight](Color color) { light->color = color; };
    TweenThroughColors(*slight, {slight->color, colors::red, colors::green, colors::blue}, stepTime, Ease::QuadOut,
                       show)
        .Passes(Tween::forever, LoopKind::BackAndForth);
}
