/*
 * Builds object trees outside the scene from scene files, templates or living objects, then links
 * them into it. Descriptions are walked recursively, and what is applied later overrides what came
 * before. Field values are not read on the way: they are queued with the scope that resolves their
 * references, and SetFields works through the queue once the tree stands. The queue keeps
 * references to components and nodes, not copies, so both must live until then. Install comes last
 * and empties the holder.
 */
#include "engine/scene/loading/assembly.h"

#include "engine/core/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/running/hooks.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// A missing key yields one shared empty node, so callers can loop over the result without a test.
// It is static because a reference to it is returned.
const Node& Optional(const Node& description, std::string_view key) {
    static const Node nothing;
    const Node* found = description.Find(key);
    return found ? *found : nothing;
}

} // namespace

Asset<SceneFile> SceneFile::Read(const std::filesystem::path& file) {
    auto scene = std::make_shared<SceneFile>();
    scene->root = Node::ReadFile(file);
    if (scene->root.IsEmpty())
        throw ContentError(
            fmt::format("{}:1: the scene is empty; a scene without objects is written []", file.string()));
    return scene;
}

Assembly::Assembly() : holder(&SceneObject::CreateDetached("the scene")) {
    holder->holdsAssembly = true;
}

// After Install the holder has no children left, so only objects that were never installed go with
// it.
Assembly::~Assembly() {
    if (holder)
        holder->DestroyNow();
}

void Assembly::AddInstance(const Template& source) {
    ApplyTemplate(source, AddChild(*holder));
}

// The holder is the top for each entry, so a path with a leading '/' can reach objects of other
// entries.
void Assembly::AddSceneEntry(const Node& entry) {
    AddEntry(entry, *holder, *holder);
}

SceneObject& Assembly::AddChild(SceneObject& parent) {
    SceneObject& child = SceneObject::CreateDetached("");
    child.Link(&parent);
    return child;
}

// openFiles is the chain of files being read now, not a list of all that were read. Two children
// may therefore use the same template, while a file that leads back to itself, directly or through
// others, fails here instead of recursing without end.
template <class File, class Read>
void Assembly::Enter(const Node& path, Read read) {
    const Asset<File> file = Resources::Require<File>(path);
    if (std::ranges::count(openFiles, file.get()) > 0)
        path.Fail(fmt::format("\"{}\" contains itself", path.Text()));

    openFiles.push_back(file.get());
    read(*file);
    openFiles.pop_back();
}

void Assembly::AddEntry(const Node& entry, SceneObject& parent, SceneObject& top) {
    const Node* included = entry.Find("include");
    if (!included)
        return Apply(entry, {&AddChild(parent), &top});

    // An include makes no object of its own. The entries of the included file go under the same
    // parent and keep the same top, as if they were written in its place.
    entry.AllowKeys({"include"});
    Enter<SceneFile>(*included, [&](const SceneFile& file) {
        for (const Node& each : file.root.Items())
            AddEntry(each, parent, top);
    });
}

void Assembly::ApplyTemplate(const Template& source, SceneObject& object) {
    // The name falls back to the last part of the path: "props/crate" gives "crate". Without a
    // slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is taken. A "name" key
    // still overrides this in ApplyPlainKeys.
    if (object.name.empty())
        object.name = source.path.substr(source.path.rfind('/') + 1);
    // The object is its own top here, so paths inside a template start from the template's object
    // and not from the scene that uses it.
    Apply(source.root, {&object, &object});
}

void Assembly::Apply(const Node& description, const ReferenceScope& scope) {
    description.AllowKeys({"name", "from", "active", "tag", "layer", "position", "angles", "scale", "rect",
                           "components", "children", "edit", "set"});
    SceneObject& object = *scope.self;
    // Apply runs again on the same object for its templates and edits. try_emplace keeps the first
    // entry, which is the outermost description, the one that declared the object.
    if (origins)
        origins->entries.try_emplace(object.Id(), &description);

    // Templates go first and onto this same object, so that the description's own keys override
    // them. With several, a later one overrides an earlier one.
    for (const Node& path : Optional(description, "from").OneOrMore())
        Enter<Template>(path, [&](const Template& source) { ApplyTemplate(source, object); });
    ApplyPlainKeys(description, object);

    if (const Node* rect = description.Find("rect"))
        ApplyComponent("UiRect", *rect, scope);
    for (const Node& fields : Optional(description, "components").Entries())
        ApplyComponent(fields.Key(), fields, scope);

    for (const Node& child : Optional(description, "children").Items())
        AddEntry(child, object, *scope.top);
    // Edits follow the children because their paths are resolved at once and may name objects that
    // a template or this description has just added. The top stays that of this file, so
    // references in an edit are read from here, not from the template's top.
    for (const Node& change : Optional(description, "edit").Entries())
        Apply(change, {&scope.FindObject(change.Key(), change), scope.top});

    // The owner is looked up now, but the value joins the queue behind the fields above, so it
    // wins over them.
    for (const Node& value : Optional(description, "set").Entries()) {
        const auto [owner, name] = scope.FindMember(value.Key(), value);
        assignments.push_back({owner, owner.Class().RequireField(name, value), value, scope});
    }
}

void Assembly::ApplyPlainKeys(const Node& description, SceneObject& object) {
    // A later description overwrites the note of an earlier one, so the node that gave the final
    // value remains.
    if (origins)
        for (const std::string_view key : {"name", "tag", "active", "layer", "position", "angles", "scale"})
            if (const Node* value = description.Find(key))
                origins->values[{object.Id(), std::string(key)}] = value;

    // The current value serves as the default, so a key that is absent leaves what a template has
    // set.
    object.name = description.Get("name", object.name);
    object.tag = description.Get("tag", object.tag);
    object.switchedOn = description.Get("active", object.switchedOn);
    if (const Node* layer = description.Find("layer"))
        object.layer = Layers::Require(*layer);

    Transform& pose = object.Pose();
    pose.SetLocalPosition(description.Get("position", pose.LocalPosition()));
    pose.SetLocalRotation(description.Get("angles", pose.LocalRotation()));
    pose.SetLocalScale(description.Get("scale", pose.LocalScale()));
}

void Assembly::ApplyComponent(std::string_view key, const Node& fields, const ReferenceScope& scope) {
    const std::vector<std::string_view> pieces = Split(key, '#');
    const ClassInfo& info = ClassInfo::Require(pieces[0], fields);
    // A class without `make` cannot be created by name, and each object already has its Transform,
    // whose values come from the plain keys.
    if (!info.make || &info == &ClassOf<Transform>())
        fields.Fail(fmt::format("{} cannot be added to an object", pieces[0]));

    SceneObject& object = *scope.self;
    // `Class#n` only edits and never adds. It counts components of exactly this class from 0,
    // without derived ones, so "Light#1" needs two Lights on the object.
    if (pieces.size() > 1) {
        const std::optional<int> index = ParseInt(pieces[1]);
        std::vector<Component*> existing;
        std::ranges::copy_if(object.components, std::back_inserter(existing),
                             [&](Component* each) { return &each->Class() == &info; });
        if (!index || *index < 0 || *index >= std::ssize(existing))
            fields.Fail(fmt::format("\"{}\" names no {} of the object", key, pieces[0]));
        return AssignFields(*existing[*index], fields, scope);
    }

    // A list adds a new component for each item, even if the object has one of that class already.
    if (fields.IsList()) {
        for (const Node& each : fields.Items())
            AssignFields(Make(info, object), each, scope);
        return;
    }

    // A map edits the first component of exactly this class, which lets a description adjust what
    // its template added. Only if there is none is one made.
    const auto existing = std::ranges::find(object.components, &info, [](Component* each) { return &each->Class(); });
    AssignFields(existing != object.components.end() ? **existing : Make(info, object), fields, scope);
}

Component& Assembly::Make(const ClassInfo& info, SceneObject& object) {
    std::unique_ptr<Component> made = info.make();
    // The recursion also brings in the companion's own companion. One that is already on the
    // object is not added twice.
    if (const ClassInfo* companion = made->Companion(); companion && !object.Get(*companion))
        Make(*companion, object);
    return object.Attach(std::move(made));
}

void Assembly::AssignFields(Component& component, const Node& fields, const ReferenceScope& scope) {
    // The field is looked up now, so an unknown name fails while the tree is built. Only the value
    // waits.
    for (const Node& value : fields.Entries())
        assignments.push_back({component, component.Class().RequireField(value.Key(), value), value, scope});
}

void Assembly::SetFields(float share) {
    const auto goal = static_cast<size_t>(static_cast<double>(assignments.size()) * Saturate(share));
    for (; assigned < goal; ++assigned) {
        const auto& [owner, field, value, scope] = assignments[assigned];
        field.type->Read(field.In(&owner), value, scope);
        if (origins)
            origins->values[{owner.Id(), std::string(field.name)}] = &value;
    }
}

// The map of ids must be complete before the first field is copied, since a field may refer to an
// object that comes later in the tree. Nothing is queued, so a copy needs no SetFields.
void Assembly::AddCopy(SceneObject& original) {
    CloneMap map;
    CopyTree(original, *holder, map);
    for (const auto& [originalId, copyId] : map.copies) {
        const Entity* source = Entity::WithId(originalId);
        source->Class().CloneFields(Entity::WithId(copyId), source, map);
    }
}

void Assembly::CopyTree(SceneObject& original, SceneObject& parent, CloneMap& map) {
    SceneObject& copy = AddChild(parent);
    copy.switchedOn = original.switchedOn;
    copy.layer = original.layer;
    copy.Pose().SetLocalPosition(original.Pose().LocalPosition());
    copy.Pose().SetLocalRotation(original.Pose().LocalRotation());
    copy.Pose().SetLocalScale(original.Pose().LocalScale());

    map.copies[original.Id()] = copy.Id();
    map.copies[original.Pose().Id()] = copy.Pose().Id();
    // The first component is the Transform, which the new object has already; its ids were paired
    // above.
    for (const Component* component : original.Components().subspan(1))
        if (const auto make = component->Class().make)
            map.copies[component->Id()] = copy.Attach(make()).Id();

    for (SceneObject* child : original.children)
        CopyTree(*child, copy, map);
}

void Assembly::Edit() {
    // The whole tree is marked before the first Assembled call, so that call finds the mark on
    // every object.
    holder->Visit(Among::All, [](SceneObject& each) { each.editing = true; });
    holder->active = true;
    for (SceneObject* object : holder->children)
        Hooks::Assembled(*object);
    SceneObject::RefreshActivity(holder->children);
}

SceneObject* Assembly::Install(const Placement& placement) {
    // The list is taken out first, so that the loop does not walk a list that relinking may
    // change.
    const std::vector<SceneObject*> objects = std::exchange(holder->children, {});
    for (SceneObject* object : objects)
        object->Link(placement.parent);

    // All objects are linked before the first hook runs, so a hook can find the others. The
    // placement follows the linking, as it is not given relative to the parent. Each top object
    // gets the same one, and a part that is not given keeps the pose from the content.
    for (SceneObject* object : objects) {
        Hooks::Assembled(*object);
        if (placement.position)
            object->Pose().SetPosition(*placement.position);
        if (placement.rotation)
            object->Pose().SetRotation(*placement.rotation);
    }

    // Activity is refreshed only when all the objects are assembled and placed.
    SceneObject::RefreshActivity(objects);
    return objects.empty() ? nullptr : objects.front();
}

} // namespace engine
