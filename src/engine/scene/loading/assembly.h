#pragma once

#include "engine/scene/template.h"

namespace engine {

/// A list of objects in a file of content/scenes.
struct SceneFile : Resource {
    static constexpr ResourceKind kind{"scenes", ".yaml"};
    static Asset<SceneFile> Read(const std::filesystem::path& file);

    Node root;
};

/// Objects being made outside the scene, where no hook runs. First the tree is built; then the fields are set, when
/// every reference can be found; then all is installed at once. What is not installed goes with the assembly.
/// Bad content throws ContentError.
class Assembly {
public:
    Assembly();
    ~Assembly();
    Assembly(const Assembly&) = delete;

    void AddInstance(const Template& source);
    void AddCopy(SceneObject& original);
    /// One entry of a scene file.
    void AddSceneEntry(const Node& entry);

    /// Sets the fields up to that share of them, so that a large scene can be spread over frames.
    void SetFields(float share = 1);
    /// The first object, while it is still outside the scene.
    const SceneObject* Peek() const { return holder->Child(0); }
    /// Puts the objects into the scene and runs their hooks. Returns the first.
    SceneObject* Install(const Placement& placement = {});

private:
    struct Assignment {
        Entity& owner;
        const Field& field;
        const Node& value;
        ReferenceScope scope;
    };

    SceneObject& AddChild(SceneObject& parent);
    void AddEntry(const Node& entry, SceneObject& parent, SceneObject& top);
    void ApplyTemplate(const Template& source, SceneObject& object);
    void Apply(const Node& description, const ReferenceScope& scope);
    static void ApplyPlainKeys(const Node& description, SceneObject& object);
    void ApplyComponent(std::string_view className, const Node& fields, const ReferenceScope& scope);
    void AssignFields(Component& component, const Node& fields, const ReferenceScope& scope);
    void CopyTree(SceneObject& original, SceneObject& parent, CloneMap& map);
    /// Runs `read` on the file that `path` names, unless that file is being read already.
    template <class File, class Read>
    void Enter(const Node& path, Read read);

    Ref<SceneObject> holder;
    std::vector<const Resource*> openFiles;
    std::vector<Assignment> assignments;
    size_t assigned = 0;
};

} // namespace engine
