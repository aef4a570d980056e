/*
 * Places an object among the others by walking up its chain of parents, for drawing and hit
 * testing alike. The walks gather its depth, the joint effect of the canvas groups and the masks
 * over it. Nothing is cached, so each call sees the tree as it stands.
 */
#include "engine/ui/stacking.h"

namespace engine {
namespace {

std::vector<int> PathOf(const SceneObject& object) {
    std::vector<int> path = object.Parent() ? PathOf(*object.Parent()) : std::vector<int>();
    path.push_back(object.SiblingIndex());
    return path;
}

} // namespace

std::optional<Depth> DepthOnScreen(SceneObject& object) {
    Canvas* canvas = object.FindAbove<Canvas>();
    if (!canvas || !canvas->IsRunning() || canvas->Outermost().inWorld)
        return std::nullopt;
    return Depth{canvas->Order(), PathOf(canvas->Object()), PathOf(object)};
}

GroupEffect GroupEffectOn(const SceneObject* object) {
    GroupEffect effect;
    for (; object; object = object->Parent()) {
        if (const CanvasGroup* group = RunningOn<CanvasGroup>(*object)) {
            effect.alpha *= Saturate(group->alpha);
            effect.interactable &= group->interactable;
            effect.takesPointer &= group->takesPointer;
        }
    }
    return effect;
}

std::vector<const Mask*> MasksOver(const SceneObject& object) {
    std::vector<const Mask*> masks;
    // An object with a canvas ends the walk before its parent is looked at, so masks outside a
    // canvas do not cut what is on it.
    for (const SceneObject* below = &object; below->Parent() && !below->Get<Canvas>(); below = below->Parent())
        if (const Mask* mask = RunningOn<Mask>(*below->Parent()))
            masks.push_back(mask);
    return masks;
}

} // namespace engine
