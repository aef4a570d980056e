/*
 * Animates the height of each bar with a size tween that repeats until StopPlay replaces it.
 */
#include "driving/vehicle/cab/car_inside_radio.h"

#include "engine/ui/ui_tweens.h"

using namespace engine;

namespace {

constexpr float barWidth = 15;
constexpr float sinkTime = 0.5f; // seconds

} // namespace

void CarInsideRadio::StartPlay() {
    for (Ref<UiRect> bar : bars) {
        bar->SetSize({barWidth, Chance().Int(0, 30)});
        const float peak = Chance().Int(50, 113);
        // Each bar draws its own peak and a pass of 0.3 to 0.5 s, so the bars drift out of step.
        TweenSize(*bar, {barWidth, peak}, Chance().Float(0.3f, 0.5f))
            .Eased(Ease::SineInOut)
            .Passes(Tween::forever, LoopKind::BackAndForth);
    }
}

void CarInsideRadio::StopPlay() {
    for (Ref<UiRect> bar : bars) {
        // The endless tween must end first, or it would go on resizing the bar that is meant to
        // sink.
        StopTweens(bar->Pose());
        TweenSize(*bar, {barWidth, 0}, sinkTime);
    }
}
