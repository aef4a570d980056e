/*
 * Reads templates, makes objects from them or from living objects, and writes an object tree as a
 * template. Objects are made in an Assembly and reach the scene only through Install, so a failure
 * leaves nothing half made there. Writing uses the keys that Assembly reads and leaves out most
 * values that equal their defaults.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/loading/assembly.h"

namespace engine {
namespace {

// Each class gets a list, even for one component, because Assembly adds a component per list item,
// while a map would edit an existing one. The Transform at index 0 is skipped, as WriteObject
// writes it as position, angles and scale.
Node WriteComponents(const ReferenceScope& scope) {
    Node components = Node::Map();
    for (const Entity* component : scope.self->Components().subspan(1)) {
        const std::string className(component->Class().name);
        Node ofClass = components.Find(className) ? components[className] : Node::List();
        ofClass.Append(component->Class().WriteFields(component, scope));
        components.Set(className, std::move(ofClass));
    }
    return components;
}

Node WriteObject(SceneObject& object, SceneObject& top) {
    Node node = Node::Map();
    const auto writeUnless = [&](const char* key, const auto& value, const auto& usual) {
        if (value != usual)
            node.Set(key, WriteValue(value));
    };

    // The name is written in any case, since a template's top without one would be named after its
    // file.
    node.Set("name", WriteValue(object.name));
    writeUnless("active", object.IsSwitchedOn(), true);
    writeUnless("tag", object.tag, "");
    // Layers are compared and written by name. The first in the project's list is the default, and
    // `at` throws for a layer that has no name.
    writeUnless("layer", Layers::Names().at(object.Layer()), Layers::Names().front());
    writeUnless("position", object.Pose().LocalPosition(), Vec3(0));
    writeUnless("angles", object.Pose().LocalRotation(), noRotation);
    writeUnless("scale", object.Pose().LocalScale(), Vec3(1));

    if (object.Components().size() > 1)
        node.Set("components", WriteComponents({&object, &top}));
    if (object.ChildCount() > 0) {
        Node& children = node.Set("children", Node::List());
        for (SceneObject* child : object.Children())
            children.Append(WriteObject(*child, top));
    }
    return node;
}

/// False, with an error logged, when it cannot be done.
bool Assemble(const Asset<Template>& source, Assembly& assembly) {
    try {
        if (!source)
            throw ContentError("there is no template to instantiate");
        // The fields can be set only after the whole tree is built, as they may refer to any part
        // of it.
        assembly.AddInstance(*source);
        assembly.SetFields();
        return true;
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return false;
    }
}

} // namespace

Asset<Template> Template::Read(const std::filesystem::path& file) {
    auto source = std::make_shared<Template>();
    source->root = Node::ReadFile(file);
    if (source->root.IsEmpty())
        throw ContentError(fmt::format("{}:1: the template is empty", file.string()));
    return source;
}

SceneObject* Instantiate(const Asset<Template>& source, const Placement& placement) {
    Assembly assembly;
    return Assemble(source, assembly) ? assembly.Install(placement) : nullptr;
}

const SceneObject* Specimen(const Asset<Template>& source) {
    // Keeps one assembly per template that is never installed, so its objects can be read without
    // any hook running.
    static PerRun<std::map<Asset<Template>, Assembly>> specimens;

    const auto [entry, isNew] = specimens->try_emplace(source);
    // try_emplace builds the Assembly in place, as it cannot be copied. If assembling fails, the
    // entry is erased, so a later call tries again and does not get a partial tree.
    if (!isNew || Assemble(source, entry->second))
        return entry->second.Peek();
    specimens->erase(entry);
    return nullptr;
}

SceneObject* Instantiate(std::string_view templatePath, const Placement& placement) {
    if (const Asset<Template> source = Resources::Load<Template>(templatePath))
        return Instantiate(source, placement);
    LogError("there is no template \"{}\"", templatePath);
    return nullptr;
}

SceneObject& Clone(SceneObject& original, const Placement& placement) {
    Assembly assembly;
    assembly.AddCopy(original);
    // AddCopy makes exactly one top object, so Install does not return null here. The copy goes
    // under the placement's parent, not beside the original.
    return *assembly.Install(placement);
}

Node WriteTemplate(SceneObject& object) {
    // The object is its own top, and PathTo writes "none" for a target outside it.
    return WriteObject(object, object);
}

} // namespace engine
