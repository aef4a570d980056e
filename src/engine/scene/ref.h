#pragma once

#include "engine/core/per_run.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class ClassInfo;

/// A slot in the run's table of entities, and which of its tenants is meant. Generation 0 is nobody.
struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

/// What a Ref can point at: a scene object or a component.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// None once it has been destroyed.
    static Entity* WithId(EntityId id) {
        const bool lives = id.index < slots->size() && (*slots)[id.index].generation == id.generation;
        return lives ? (*slots)[id.index].entity.get() : nullptr;
    }

    EntityId Id() const { return id; }
    /// A destroyed entity stays in memory until the frame ends, so a handler may go on after destroying it.
    bool IsDestroyed() const { return WithId(id) != this; }

    virtual const ClassInfo& Class() const = 0;
    /// What it reads as when it is inspected.
    virtual std::string Summary() const = 0;

private:
    friend class World;

    struct Slot {
        std::unique_ptr<Entity> entity;
        uint32_t generation = 1;
    };

    static inline PerRun<std::vector<Slot>> slots;
    EntityId id;
};

/// Thrown by following a Ref that reads as none. The engine logs it, abandons the hook and goes on.
struct DeadReference : std::runtime_error {
    DeadReference() : runtime_error("a reference that is not set, or whose target is gone, was followed") {}
};

/// A weak, checked reference: the only kind that is kept across frames. T may be forward-declared until it is followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->Id() : EntityId{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(Ref<Derived> other) : id(other.Id()) {}
    explicit Ref(EntityId id) : id(id) {}

    T* Get() const { return static_cast<T*>(Entity::WithId(id)); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        return target ? target : throw DeadReference();
    }

    explicit operator bool() const { return Entity::WithId(id); }
    bool operator==(const Ref& other) const { return Entity::WithId(id) == Entity::WithId(other.id); }
    EntityId Id() const { return id; }

private:
    EntityId id;
};

/// A static Ref, as for a single instance: `static inline StaticRef<Depot> instance;`. It belongs to the run.
template <class T>
class StaticRef {
public:
    void operator=(Ref<T> target) { *ref = target; }
    operator Ref<T>() const { return *ref; }

    T* Get() const { return ref->Get(); }
    T& operator*() const { return **ref; }
    T* operator->() const { return &**ref; }
    explicit operator bool() const { return static_cast<bool>(*ref); }

private:
    PerRun<Ref<T>> ref;
};

/// Drops the entries that read as none, and keeps the order of the rest.
template <class T>
void DropDead(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](Ref<T> ref) { return !ref; });
}

} // namespace engine
