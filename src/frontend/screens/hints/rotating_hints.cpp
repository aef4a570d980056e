/*
 * Shows a hint, fades it in and sets a timer for the next, while the derived classes supply the
 * count and the graphic.
 */
#include "frontend/screens/hints/rotating_hints.h"

#include "engine/core/random.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui_tweens.h"

using namespace engine;

void RotatingHint::OnFirstFrame() {
    nowIndex = Chance().Int(0, Count());
    Change();
}

void RotatingHint::Change() {
    constexpr float fadeTime = 0.5f; // seconds
    // An empty list stops here, before the remainder by 0 below, and sets no further timer.
    if (Count() == 0)
        return;

    // Steps on before showing, so the first hint seen is the one after the index drawn; the last
    // wraps to 0.
    nowIndex = (nowIndex + 1) % Count();
    Graphic& graphic = Show(nowIndex);
    InvokeAfter(changetime, &RotatingHint::Change);

    graphic.color.a = 0;
    TweenAlpha(graphic, 1, fadeTime);
}

Graphic& ChangeText::Show(int index) {
    const Ref<Label> label = Get<Label>();
    label->text = strs[index];
    return *label;
}

Graphic& ChangeTips::Show(int index) {
    tipsImage->sprite = tipsSprite[index];
    return *tipsImage;
}
