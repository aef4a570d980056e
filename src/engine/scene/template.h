#pragma once

#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// An object described in a file of content/templates, from which any number can be made.
struct Template : Resource {
    static constexpr ResourceKind kind{"templates", ".yaml"};
    static Asset<Template> Read(const std::filesystem::path& file);

    Node root;
};

/// Where a new object goes. It keeps its authored local pose, unless a pose in the world is given.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Makes an object, named as its file unless the template names it, and runs its OnCreate and OnEnable hooks.
/// Gives none, with an error logged, for a template that is missing or bad.
SceneObject* Instantiate(const Asset<Template>& source, const Placement& placement = {});
SceneObject* Instantiate(std::string_view templatePath, const Placement& placement = {});

/// The same, giving the new object's component; none when it has none.
template <class T, class Source>
T* Instantiate(const Source& source, const Placement& placement = {}) {
    SceneObject* object = Instantiate(source, placement);
    return object ? object->Get<T>() : nullptr;
}

/// What the template makes, to be looked at without making it: an object outside the scene, on which no hook runs.
/// None, with an error logged, for a template that is missing or bad.
const SceneObject* Specimen(const Asset<Template>& source);

/// A copy of the object and all below it, with the described fields as they are now. References and bound events that
/// point inside the original point inside the copy.
SceneObject& Clone(SceneObject& original, const Placement& placement = {});

/// The object as a template that makes its like. References to anything outside it are written as none.
Node WriteTemplate(SceneObject& object);

} // namespace engine
