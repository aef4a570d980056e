#pragma once

#include "engine/scene/template.h"

namespace engine {

/// A list of objects in a file of content/scenes.
struct SceneFile : Resource {
    static constexpr ResourceKind kind{"scenes", ".yaml"};
    static Asset<SceneFile> Read(const std::filesystem::path& file);

    Node root;
};

/// Where the loaded objects and values came from, for the tools that change content files and keep the rest of them.
struct Origins {
    /// The entry that declared each object: an entry of a scene file, a child entry, or a template's top.
    std::map<EntityId, const Node*> entries;
    /// The node that last set each field, by entity and field name. An object's plain keys stand under its own id
    /// with their key: "name", "position" and so on.
    std::map<std::pair<EntityId, std::string>, const Node*> values;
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
    /// The objects made so far, under the one that stands for their scene.
    SceneObject& Holder() const { return *holder; }

    /// From now on each object and value notes where it came from. The nodes belong to the files' assets.
    void RecordOrigins(Origins& record) { origins = &record; }
    /// For an edit-time tool, after SetFields: the objects show their activity by their flags, and rectangles are
    /// laid out for the screen's size, but no other hook runs, now or later.
    void Edit();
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
    void ApplyPlainKeys(const Node& description, SceneObject& object);
    /// `Class` or `Class#n`, the n-th of that class on the object.
    void ApplyComponent(std::string_view key, const Node& fields, const ReferenceScope& scope);
    /// Adds a component, after the companion that it requires if the object lacks one.
    Component& Make(const ClassInfo& info, SceneObject& object);
    void AssignFields(Component& component, const Node& fields, const ReferenceScope& scope);
    void CopyTree(SceneObject& original, SceneObject& parent, CloneMap& map);
    /// Runs `read` on the file that `path` names, unless that file is being read already.
    template <class File, class Read>
    void Enter(const Node& path, Read read);

    Ref<SceneObject> holder;
    std::vector<const Resource*> openFiles;
    std::vector<Assignment> assignments;
    size_t assigned = 0;
    Origins* origins = nullptr;
};

} // namespace engine
