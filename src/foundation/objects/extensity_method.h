#pragma once

#include "engine/scene/scene.h"

#include <algorithm>

namespace ExtensityMethodLibrary {

/// Small operations on lists, scene objects and number texts.
struct ExtensityMethod {
    template <class T>
    static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
        engine::DropDead(list);
    }

    /// In dictionary order, by the names of the objects.
    template <class T>
    static void SortByName(std::vector<engine::Ref<T>>& list, bool decrease) {
        std::ranges::sort(list, [=](engine::Ref<T> a, engine::Ref<T> b) {
            return decrease ? ComesBefore(NameOf(*b), NameOf(*a)) : ComesBefore(NameOf(*a), NameOf(*b));
        });
    }

    /// Depth first, and one component an object at most.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::SceneObject& root, std::string_view typeName,
                                                                   bool includeInactive);
    static engine::Component* GetComponentInChildren(engine::SceneObject& root, std::string_view typeName,
                                                     bool includeInactive);

    static bool IsInLayerMask(const engine::SceneObject& object, engine::LayerMask mask);
    /// Without `containRoot` the top-level object is left out, unless it is the one asked for.
    static std::string GetPath(const engine::Transform* current, bool containRoot);

    /// Groups the digits before the point: "1234.5" becomes "1,234.5".
    static std::string ToSeparatedNumber(std::string_view text, int count = 3, std::string_view separator = ",");

private:
    static const std::string& NameOf(const engine::SceneObject& object) { return object.name; }
    static const std::string& NameOf(const engine::Component& component) { return component.Object().name; }
    static bool ComesBefore(const std::string& a, const std::string& b);
};

struct ExtensionMethod {
    /// True for the root itself too.
    static bool HasChildNode(const engine::Transform& root, const engine::Transform* child);
};

} // namespace ExtensityMethodLibrary
