#pragma once

#include "engine/ui/canvas.h"

namespace engine {

/// How far in front something is drawn, and so how early it is hit. A greater one is in front.
struct Depth {
    int order = 0;
    /// Sibling indices from the top level down.
    std::vector<int> canvasPath;
    std::vector<int> objectPath;

    auto operator<=>(const Depth&) const = default;
};

/// None for an object that is on no running overlay canvas.
std::optional<Depth> DepthOnScreen(SceneObject& object);

/// The component of the object, if it has one that is running.
template <class T>
T* RunningOn(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

/// What the canvas groups on an object and above it come to together.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool takesPointer = true;
};

GroupEffect GroupEffectOn(const SceneObject* object);

/// The masks that cut the object: those above it, as far as its canvas.
std::vector<const Mask*> MasksOver(const SceneObject& object);

} // namespace engine
