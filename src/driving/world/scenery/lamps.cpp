/*
 * Switches one light with the visibility of its object's mesh, and runs another through an endless
 * cycle of colours.
 */
#include "driving/world/scenery/lamps.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

using namespace engine;

void LampCull::OnFirstFrame() {
    light->SetEnabled(false);
    Ref(Get<MeshRenderer>())->WatchVisibility();
}

void LightChange::OnFirstFrame() {
    constexpr float stepTime = 0.5f; // seconds

    slight = Get<Light>();
    const Tween cycle = Tween::Sequence(*slight).Passes(Tween::forever, LoopKind::BackAndForth);
    // The first step starts from the light's own colour, so that belongs to the cycle too.
    for (const Color color : {colors::red, colors::green, colors::blue})
        cycle.Next(TweenField(*slight, slight->color, color, stepTime));
}
