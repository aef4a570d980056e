#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// How the rest of the engine calls the hooks of components.
class Hooks {
public:
    // To the running components of one object.
    static void TriggerEnter(SceneObject& object, Collider& other);
    static void TriggerLeave(SceneObject& object, Collider& other);
    static void Collide(SceneObject& object, const Collision& collision);
    static void VisibilityChanged(SceneObject& object, bool visible);

    // To all running components.
    static void DrawOverlay(Overlay& overlay);
    static void SceneLoaded();
    static void Focus(bool hasFocus);
    static void AppPause(bool paused);
    static void Quit();

    /// To every component of a tree that has just been made.
    static void Assembled(SceneObject& top);
};

void ReportFailure(const Entity* culprit, const std::exception& failure);

/// Runs game code for the engine. What it throws is logged against the entity, if there is one, and goes no further.
template <class Code>
void Guarded(const Entity* entity, Code&& code) {
    try {
        code();
    } catch (const std::exception& failure) {
        ReportFailure(entity, failure);
    }
}

} // namespace engine
