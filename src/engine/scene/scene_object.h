#pragma once

#include "engine/scene/transform.h"

#include <span>

namespace engine {

/// Whether a search also takes objects that are not active.
enum class Among { Active, All };

/// A named place in the scene's tree that carries components.
class SceneObject final : public Entity {
public:
    /// An active object without components, last among its siblings.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    Transform& Pose() const { return *pose; }

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return active; }
    /// Its own flag.
    bool IsSwitchedOn() const { return switchedOn; }
    /// Sets its own flag, and runs the hooks of the whole subtree.
    void SetActive(bool on);

    /// At the frame's end.
    void Destroy();
    /// After so many scaled seconds.
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// The top-level object above it, with all below that, survives scene loads.
    void KeepAcrossScenes();

    /// None at the top level, also among the objects that an assembly is making.
    SceneObject* Parent() const { return parent && !parent->holdsAssembly ? parent : nullptr; }
    /// The top-level object above it, or itself.
    SceneObject& Root();
    /// Valid until a child comes or goes.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None for an index that names no child.
    SceneObject* Child(int index) const;
    /// By name, or by names joined with "/". Inactive children count.
    SceneObject* FindChild(std::string_view path) const;
    /// True for the object itself and for everything below it.
    bool Contains(const SceneObject& other) const;
    /// The names from the top level down, joined with "/".
    std::string Path() const;

    /// The object goes last among its new siblings; none is the top level. A cycle is refused with an error.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// The index is held to those that exist.
    void SetSiblingIndex(int index);

    /// In their order, the transform first.
    std::span<Component* const> Components() const { return components; }

    /// The component's OnCreate and OnEnable run inside the call when the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// The first component that is a T, which may also be an interface. Works on inactive objects.
    template <class T>
    T* Get() const {
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }
    Component* Get(const ClassInfo& wanted) const;

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* FindBelow(Among among = Among::Active) {
        T* found = nullptr;
        Search(among, [&](SceneObject& object) { return (found = object.Get<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> FindAllBelow(Among among = Among::Active) {
        std::vector<T*> found;
        Visit(among, [&](SceneObject& object) { object.AppendAll(found); });
        return found;
    }

    /// Both go through this object and those below it, depth first; the tree must not change meanwhile.
    void Visit(Among among, const std::function<void(SceneObject&)>& visit);
    SceneObject* Search(Among among, const std::function<bool(SceneObject&)>& matches);

    /// Calls the described operation of that name on every component of this object that has one.
    void Send(std::string_view message, const Argument& argument = {});

    std::string Summary() const override { return name; }

private:
    friend class Assembly;
    friend class Component;
    friend class World;

    SceneObject() = default;
    /// An object outside the scene's tree, which is not active whatever its flag says.
    static SceneObject& CreateDetached(std::string name);

    template <class T>
    void AppendAll(std::vector<T*>& found) const {
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
    }

    /// Adds a component without running a hook.
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* newParent);
    void Unlink();
    /// Sets the flags of all these trees before it runs any hook.
    static void RefreshActivity(const std::vector<SceneObject*>& objects);
    void SpreadActivity(bool above, std::vector<Component*>& changed);

    SceneObject* parent = nullptr;
    Transform* pose = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    int layer = 0;
    bool switchedOn = true;
    bool active = false;
    bool linked = false;
    bool kept = false;
    bool dying = false;
    /// Loaded for an edit-time tool: it shows its activity, but no hook of its components runs.
    bool editing = false;
    /// Stands for the scene of the objects that an assembly makes, which count as top-level.
    bool holdsAssembly = false;

    DESCRIBE(SceneObject, Entity, name, tag, IsActive, IsSwitchedOn, ChildCount, Pose, SetActive, Destroy)
};

inline Transform& Component::Pose() const {
    return object->Pose();
}

template <class T>
T* Component::Get() const {
    return object->Get<T>();
}

/// In scene order; valid until one comes or goes.
std::span<SceneObject* const> TopLevelObjects();
/// These searches go through the whole scene, depth first.
SceneObject* SearchScene(Among among, const std::function<bool(SceneObject&)>& matches);
SceneObject* FindObject(std::string_view name);
SceneObject* FindTagged(std::string_view tag);

template <class T>
T* FindFirst(Among among = Among::Active) {
    SceneObject* holder = SearchScene(among, [](SceneObject& object) { return object.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> FindAll(Among among = Among::Active) {
    std::vector<T*> found;
    for (SceneObject* top : TopLevelObjects())
        for (T* match : top->FindAllBelow<T>(among))
            found.push_back(match);
    return found;
}

} // namespace engine
