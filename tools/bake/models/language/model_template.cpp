/*
 * Turns a tree of parts into a tree of template objects and one flat list of meshes. ObjectOf
 * walks the parts depth first, and Renderers splits a part's surface by material and appends the
 * results to the list. All these calls share that list, which keeps mesh names unique across the
 * whole model and lets an object refer to its mesh as path#name.
 */
#include "bake/models/language/model_template.h"

#include <algorithm>

namespace bake {

using namespace engine;

namespace {

/// A part's first mesh is named after it; further ones are numbered from 2.
std::string FreeName(const std::string& wanted, const std::vector<NamedMesh>& meshes) {
    // With "lamp" taken, "lamp.2" is tried next and then "lamp.3", so a later part of the same
    // name gets a free one too.
    std::string name = wanted;
    for (int number = 2; std::ranges::count(meshes, name, &NamedMesh::name); ++number)
        name = fmt::format("{}.{}", wanted, number);
    return name;
}

Node Renderers(const Part& part, const std::string& path, std::vector<NamedMesh>& meshes) {
    Node renderers = Node::List();
    for (auto& [material, mesh] : SplitByMaterial(part.mesh)) {
        meshes.push_back({FreeName(part.name, meshes), std::move(mesh)});
        Node& renderer = renderers.Append(Node::Map());
        renderer.Set("mesh", WriteValue(path + '#' + meshes.back().name));
        renderer.Set("material", WriteValue(material));
        if (part.visibleTo > 0)
            renderer.Set("visibleTo", WriteValue(part.visibleTo));
    }
    // A single renderer is written as a plain map, several as a list.
    return renderers.Items().size() == 1 ? renderers.Items()[0] : renderers;
}

Node ObjectOf(const Part& part, const std::string& path, std::vector<NamedMesh>& meshes) {
    Node object = Node::Map();
    object.Set("name", WriteValue(part.name));
    // Values equal to the defaults of Part are left out of the template.
    if (part.position != Vec3{0})
        object.Set("position", WriteValue(part.position));
    if (part.rotation != noRotation)
        object.Set("angles", WriteValue(part.rotation));
    if (!part.active)
        object.Set("active", WriteValue(false));
    if (!part.mesh.faces.empty())
        object.Set("components", Node::Map()).Set("MeshRenderer", Renderers(part, path, meshes));

    if (!part.children.empty()) {
        Node& children = object.Set("children", Node::List());
        for (const Part& child : part.children)
            children.Append(ObjectOf(child, path, meshes));
    }
    return object;
}

} // namespace

ModelTemplate ModelTemplate::From(const Part& model, const std::string& path) {
    ModelTemplate result;
    result.root = ObjectOf(model, path, result.meshes);
    return result;
}

} // namespace bake
