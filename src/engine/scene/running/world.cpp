/*
 * Owns entities in numbered slots, steps the running components and destroys in a fixed order. A
 * component waits for its first frame and only then joins the lists of the steps it does not skip.
 * A destroyed entity gives up its slot at once, but its memory rests in `retired` until EndFrame
 * or Quit, so a hook can destroy its own object and still return. Lists that hooks may add to are
 * walked by index.
 */
#include "engine/scene/running/world.h"

#include "engine/core/clock.h"
#include "engine/scene/running/hooks.h"

#include <ranges>

namespace engine {

World& World::Current() {
    static PerRun<World> world;
    return *world;
}

Entity& World::AdoptEntity(std::unique_ptr<Entity> entity) {
    std::vector<Entity::Slot>& slots = *Entity::slots;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }

    const uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    entity->id = {index, slots[index].generation};
    slots[index].entity = std::move(entity);
    return *slots[index].entity;
}

void World::Retire(Entity& entity) {
    Entity::Slot& slot = (*Entity::slots)[entity.id.index];
    // Ids handed out so far no longer match the slot, which the next entity may take at once.
    ++slot.generation;
    retired.push_back(std::move(slot.entity));
    freeSlots.push_back(entity.id.index);
}

void World::Enlist(Component& component) {
    if (component.stage == Component::Stage::Created) {
        awaitingFirstFrame.push_back(&component);
        return;
    }

    for (size_t step = 0; step < stepped.size(); ++step) {
        const uint8_t bit = Component::Bit(static_cast<Step>(step));
        // A component that stops and starts again between two passes is still listed; its bit
        // keeps it from being entered twice.
        if (!((component.skippedSteps | component.listedSteps) & bit)) {
            component.listedSteps |= bit;
            stepped[step].push_back(&component);
        }
    }
}

void World::RunFirstFrames() {
    // The size is read anew on each turn, so components enlisted by these hooks get their first
    // frame in the same call. One that was enlisted twice is past Created on its second turn.
    for (size_t next = 0; next < awaitingFirstFrame.size(); ++next) {
        Component* component = awaitingFirstFrame[next].Get();
        if (!component || !component->running || component->stage != Component::Stage::Created)
            continue;

        component->stage = Component::Stage::Started;
        Enlist(*component);
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

/// Components that join during the pass wait for the next one; those that have stopped are dropped on the way.
template <class Hook>
void World::RunStep(Step step, Hook hook) {
    std::vector<Ref<Component>>& list = stepped[static_cast<size_t>(step)];
    const uint8_t bit = Component::Bit(step);
    const size_t count = list.size();

    size_t staying = 0;
    for (size_t next = 0; next < count; ++next) {
        Component* component = list[next].Get();
        if (!component)
            continue;
        if (!component->running || component->skippedSteps & bit) {
            component->listedSteps &= ~bit;
            continue;
        }
        // Moved down before the hook runs, since the hook may make the list grow. With A, B and C
        // listed, B stopped and D joining meanwhile, A and C end up at 0 and 1, the erase takes
        // index 2, and D remains after them.
        list[staying++] = list[next];
        Guarded(component, [&] { hook(*component); });
    }
    list.erase(list.begin() + staying, list.begin() + count);
}

void World::RunPhysicsSteps() {
    RunStep(Step::Physics, [](Component& component) { component.OnPhysicsStep(); });
}

void World::RunFrames() {
    RunStep(Step::Frame, [](Component& component) { component.OnFrame(); });
}

void World::RunAfterFrames() {
    RunStep(Step::AfterFrame, [](Component& component) { component.OnAfterFrame(); });
}

void World::RunOverlays(Overlay& overlay) {
    RunStep(Step::Overlay, [&](Component& component) { component.OnOverlay(overlay); });
}

void World::EndFrame() {
    DestroyDoomed();
    retired.clear();
}

void World::DestroyAt(double scaledTime, Entity& entity) {
    doomed.push_back({scaledTime, &entity});
}

void World::DestroyDoomed() {
    const double now = Clock::ScaledTime();
    for (size_t next = 0; next < doomed.size(); ++next) {
        // An entry that is not yet due counts as none here and stays in the list. Entries that
        // hooks add meanwhile are reached too, and destroyed if already due.
        Entity* entity = doomed[next].time <= now ? doomed[next].entity.Get() : nullptr;
        if (auto* object = dynamic_cast<SceneObject*>(entity))
            DestroyNow({object});
        else if (entity)
            RemoveNow(static_cast<Component&>(*entity));
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.entity; });
}

void World::DestroyNow(std::vector<SceneObject*> objects) {
    // A hook may ask again for objects that are already on their way out; those are left to the
    // outer call.
    std::erase_if(objects, [](SceneObject* object) { return object->IsDestroyed() || object->dying; });
    for (SceneObject* object : objects)
        object->dying = true;
    SceneObject::RefreshActivity(objects);

    std::vector<Component*> components;
    for (SceneObject* object : objects)
        object->Visit(Among::All, [&](SceneObject& part) {
            components.insert(components.end(), part.components.begin(), part.components.end());
        });
    for (Component* component : components)
        End(*component);

    // Last first, so that each leaves the end of its siblings.
    for (SceneObject* object : objects | std::views::reverse) {
        // Gone already if it lay below an object handled before it, or below one that a hook
        // destroyed.
        if (object->IsDestroyed())
            continue;
        object->Unlink();
        // Retire moves only the ownership, so the visit can still go on to the children of a
        // retired part.
        object->Visit(Among::All, [this](SceneObject& part) {
            for (Component* component : part.components)
                Retire(*component);
            Retire(part);
        });
    }
}

void World::RemoveNow(Component& component) {
    End(component);
    // OnDestroy may have destroyed the whole object, and this component with it.
    if (!component.IsDestroyed()) {
        std::erase(component.object->components, &component);
        Retire(component);
    }
}

void World::End(Component& component) {
    // A second call finds Ended, so OnDestroy runs at most once; a component still at New gets
    // none.
    const Component::Stage reached = std::exchange(component.stage, Component::Stage::Ended);
    component.Refresh();
    if (reached != Component::Stage::New && reached != Component::Stage::Ended)
        Guarded(&component, [&] { component.OnDestroy(); });
}

void World::UnloadScene() {
    DestroyTopLevel(false);
}

void World::Quit() {
    quitting = true;
    Hooks::Quit();

    // The scene's objects go first, since they may still call the kept ones.
    DestroyTopLevel(false);
    DestroyTopLevel(true);
    retired.clear();
}

void World::DestroyTopLevel(bool keptToo) {
    // A second round takes what the hooks of the first have made.
    for (int round = 0; round < 2; ++round) {
        std::vector<SceneObject*> leaving = topLevel;
        std::erase_if(leaving, [=](SceneObject* object) { return object->kept && !keptToo; });
        DestroyNow(std::move(leaving));
    }
}

} // namespace engine
