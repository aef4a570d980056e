/*
 * Passes events of the engine on to the matching hook of each component concerned. Events of one
 * object go to that object's components, and those of the whole program to the components that
 * FindAll returns. Most go through ToRunning, which skips components that are not running and
 * calls each hook within Guarded. DrawOverlay leaves its calls to the World, and Assembled does
 * not ask whether a component runs.
 */
#include "engine/scene/running/hooks.h"

#include "engine/core/log.h"
#include "engine/scene/running/world.h"

namespace engine {
namespace {

/// Takes the list by value, as a hook may add and remove components.
template <class Hook>
void ToRunning(std::vector<Component*> components, Hook hook) {
    // IsRunning is asked just before each call, so a component that an earlier hook has stopped is
    // skipped.
    for (Component* component : components)
        if (component->IsRunning())
            Guarded(component, [&] { hook(*component); });
}

// Copies the pointers, so that changes to the object's own list do not disturb the loop over them.
std::vector<Component*> ComponentsOf(const SceneObject& object) {
    return {object.Components().begin(), object.Components().end()};
}

} // namespace

void Hooks::TriggerEnter(SceneObject& object, Collider& other) {
    ToRunning(ComponentsOf(object), [&](Component& component) { component.OnTriggerEnter(other); });
}

void Hooks::TriggerLeave(SceneObject& object, Collider& other) {
    ToRunning(ComponentsOf(object), [&](Component& component) { component.OnTriggerLeave(other); });
}

void Hooks::Collide(SceneObject& object, const Collision& collision) {
    ToRunning(ComponentsOf(object), [&](Component& component) { component.OnCollision(collision); });
}

void Hooks::VisibilityChanged(SceneObject& object, bool visible) {
    ToRunning(ComponentsOf(object),
              [&](Component& component) { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
}

void Hooks::DrawOverlay(Overlay& overlay) {
    World::Current().RunOverlays(overlay);
}

void Hooks::SceneLoaded() {
    ToRunning(FindAll<Component>(), [](Component& component) { component.OnSceneLoaded(); });
}

void Hooks::Focus(bool hasFocus) {
    ToRunning(FindAll<Component>(), [&](Component& component) { component.OnFocus(hasFocus); });
}

void Hooks::AppPause(bool paused) {
    ToRunning(FindAll<Component>(), [&](Component& component) { component.OnAppPause(paused); });
}

void Hooks::Quit() {
    ToRunning(FindAll<Component>(), [](Component& component) { component.OnQuit(); });
}

// Components that are not running are called as well, hence Among::All and no use of ToRunning.
void Hooks::Assembled(SceneObject& top) {
    for (Component* component : top.FindAllBelow<Component>(Among::All))
        Guarded(component, [&] { component->OnAssembled(); });
}

void ReportFailure(const Entity* culprit, const std::exception& failure) {
    // The cast also gives null for a null `culprit`, so a failure without a component is logged
    // with its message alone.
    if (const auto* component = dynamic_cast<const Component*>(culprit))
        LogError("{} on \"{}\": {}", component->Class().name, component->Object().Path(), failure.what());
    else
        LogError("{}", failure.what());
}

} // namespace engine
