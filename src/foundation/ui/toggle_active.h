#pragma once

#include "engine/scene/scene_object.h"

// Switches objects on or off. What is missing is skipped, and what is already so is not touched.

void ToggleActive(engine::Ref<engine::SceneObject> object, bool active);

/// The component's object.
template <std::derived_from<engine::Component> T>
void ToggleActive(engine::Ref<T> component, bool active) {
    if (component)
        ToggleActive(&component->Object(), active);
}

inline void ToggleActive(engine::Component* component, bool active) {
    ToggleActive(engine::Ref(component), active);
}

template <class T>
void ToggleActive(const std::vector<T>& items, bool active) {
    for (const T& item : items)
        ToggleActive(item, active);
}

/// The same, under the name that the unlock panel and the mode select give it.
template <class Item>
void ToggleOjectActive(const Item& item, bool active) {
    ToggleActive(item, active);
}

template <std::same_as<bool> Flag, class... Items>
void ToggleOjectActive(Flag active, const Items&... items) {
    (ToggleActive(items, active), ...);
}
