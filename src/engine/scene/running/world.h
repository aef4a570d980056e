#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns the run's objects and components, and steps the ones that asked for it.
class World {
public:
    static World& Current();

    template <class T>
    T& Adopt(std::unique_ptr<T> entity) {
        return static_cast<T&>(AdoptEntity(std::move(entity)));
    }

    /// Takes note of a component that has begun to run.
    void Enlist(Component& component);

    /// Also those of whatever they make.
    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunFrames();
    void RunAfterFrames();
    void RunOverlays(Overlay& overlay);
    /// Destroys what is due, and frees what has been destroyed.
    void EndFrame();

    void DestroyAt(double scaledTime, Entity& entity);
    /// Every OnDisable comes before any OnDestroy.
    void DestroyNow(std::vector<SceneObject*> objects);
    /// Destroys all that is not kept across scenes.
    void UnloadScene();
    void Quit();
    bool IsQuitting() const { return quitting; }

    std::vector<SceneObject*> topLevel;

private:
    using Step = Component::Step;

    struct Doomed {
        double time;
        Ref<Entity> entity;
    };

    Entity& AdoptEntity(std::unique_ptr<Entity> entity);
    template <class Hook>
    void RunStep(Step step, Hook hook);
    void DestroyTopLevel(bool keptToo);
    void DestroyDoomed();
    void RemoveNow(Component& component);
    static void End(Component& component);
    void Retire(Entity& entity);

    std::vector<uint32_t> freeSlots;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::array<std::vector<Ref<Component>>, static_cast<size_t>(Step::Count)> stepped;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Entity>> retired;
    bool quitting = false;
};

} // namespace engine
