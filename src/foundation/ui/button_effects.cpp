/*
 * Matches two pictures to a toggle every frame, and tweens an object's scale on unscaled time when
 * a pointer event asks for it.
 */
#include "foundation/ui/button_effects.h"

#include "engine/tween/pose_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"

using namespace engine;

void ONOFF::OnFirstFrame() {
    toggle = Get<Toggle>();
}

void ONOFF::OnFrame() {
    on->SetEnabled(toggle->IsOn());
    off->SetEnabled(!toggle->IsOn());
}

void ButtonScaleTween::ScaleTo(Vec3 scale) {
    TweenScale(Pose(), scale, tweenTime).Eased(ease).Unscaled();
}
