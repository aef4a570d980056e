/*
 * Runs the command line's steps on one loaded file and works out the text that they change. The
 * constructor loads the objects, lets the components settle and takes a snapshot; Apply then runs
 * one step at a time on the current object and lets the components settle again. PatchedFiles
 * compares the values of that moment with the snapshot and hands the difference, with the noted
 * swaps, to the ChangeWriter. Tools added by steps are real components on the objects, and toolIds
 * is what keeps them out of both snapshots.
 */
#include "scenetool/edit_session.h"

#include "devtools/layout/scene_object_prefab_list.h"
#include "devtools/selection/selector_condition.h"
#include "engine/core/text.h"
#include "scenetool/yaml_patcher.h"

#include <fmt/format.h>

using namespace engine;

namespace scenetool {
namespace {

/// Menu items are written with blanks, as "Cull Result"; the operations without.
std::string OperationName(std::string_view item) {
    std::string name;
    std::ranges::copy_if(item, std::back_inserter(name), [](char each) { return each != ' '; });
    return name;
}

// Searches the class itself before its bases, so a derived class's operation wins over one of the
// same name below it. Static operations and those that read an argument are passed over, because
// Run calls what it finds on a component with no argument.
const Operation* FindCommand(const ClassInfo& info, std::string_view name) {
    for (const ClassInfo* each = &info; each; each = each->base)
        for (const Operation& operation : each->operations)
            if (operation.name == name && !operation.isStatic && !operation.readArgument)
                return &operation;
    return nullptr;
}

} // namespace

// The parameters share the members' names and are moved from, so the body must reach the members
// through this. The writer made at the end keeps references to several members, so the session has
// to stay at one address.
EditSession::EditSession(ContentFile file, std::string text) : file(std::move(file)), text(std::move(text)) {
    Node root = Node::Parse(this->text, this->file.file.string());
    if (this->file.isScene) {
        scene = std::make_shared<SceneFile>();
        scene->path = this->file.path;
        scene->root = std::move(root);
    } else {
        source = std::make_shared<Template>();
        source->path = this->file.path;
        source->root = std::move(root);
    }
    // Must come before the load, which is when the origins are noted.
    assembly.RecordOrigins(origins);
    LoadForEditing(assembly, scene ? scene->root : source->root, this->file.isScene, source.get());

    // A scene's top is the holder of all its objects, and no object is current until --on names
    // one. A template's top is its own object, which is current from the start.
    top = this->file.isScene ? &assembly.Holder() : assembly.Holder().Child(0);
    if (!this->file.isScene)
        current = top;
    // Runs before the snapshot, so that values which the components update by themselves on an
    // edit step are not taken for changes made by the command line.
    Step();
    atLoad = Snapshot::Take(*top, !this->file.isScene, toolIds);
    writer.emplace(this->file, this->text, scene ? scene->root : source->root, origins, atLoad, *top);
}

Snapshot EditSession::Values() const {
    return Snapshot::Take(*top, !file.isScene, toolIds);
}

SceneObject& EditSession::Current() const {
    if (!current)
        throw std::invalid_argument("no object to work on: give --on PATH first");
    return *current;
}

SceneObject& EditSession::Find(std::string_view path) const {
    return ReferenceScope{top, top}.FindObject(path, Node::Scalar(std::string(path)));
}

// The word struct is needed because the member function Step hides the type of that name here.
// What a step prints is gathered before the closing Step(), and a step that throws skips that
// call.
std::string EditSession::Apply(const struct Step& step) {
    std::string printed;
    switch (step.kind) {
    case Step::Kind::On:
        On(step.arguments[0]);
        break;
    case Step::Kind::Add:
        Add(step.arguments[0]);
        break;
    case Step::Kind::Run:
        printed = Run(step.arguments[0]);
        break;
    case Step::Kind::Call:
        printed = Call(step.arguments);
        break;
    case Step::Kind::Print:
        printed = Print(step.arguments[0]);
        break;
    }
    Step();
    return printed;
}

void EditSession::Step() {
    top->Visit(Among::All, [](SceneObject& object) {
        for (Component* component : object.Components())
            component->OnEditStep();
    });
}

void EditSession::On(std::string_view path) {
    SceneObject& target = Find(path);
    if (current && &target != current.Get() && !tools.empty()) {
        // The tools go along with their fields; references among them point at the moved ones.
        CloneMap moved;
        // Two passes: all copies are made and their ids mapped first, and only then are fields
        // cloned. If tool A refers to tool B, which comes later in the list, B's copy is already
        // in the map when A's fields are cloned.
        std::vector<std::pair<Component*, Component*>> pairs;
        for (const Ref<Component>& tool : tools) {
            Component& copy = target.Add(tool->Class().make());
            moved.copies[tool->Id()] = copy.Id();
            pairs.emplace_back(tool.Get(), &copy);
        }
        tools.clear();
        for (auto [old, copy] : pairs) {
            old->Class().CloneFields(static_cast<Entity*>(copy), static_cast<Entity*>(old), moved);
            // The old tool stays on its object but is disabled, so Run no longer finds its
            // commands. Its id stays in toolIds too, which keeps it out of the snapshots.
            old->SetEnabled(false);
            tools.emplace_back(copy);
            toolIds.insert(copy->Id());
        }
    }
    current = &target;
}

Component& EditSession::AddTool(const ClassInfo& info, SceneObject& object) {
    if (!info.make)
        throw std::invalid_argument(fmt::format("{} cannot be added to an object", info.name));
    std::unique_ptr<Component> made = info.make();
    // The companion goes on first, so that it is there when this component's OnReset runs. One
    // that the object already has is used as it is and does not become a tool, so changes to its
    // values count as changes to the file.
    if (const ClassInfo* companion = made->Companion(); companion && !object.Get(*companion))
        AddTool(*companion, object);

    Component& added = object.Add(std::move(made));
    tools.emplace_back(&added);
    toolIds.insert(added.Id());
    added.OnReset();
    return added;
}

void EditSession::Add(std::string_view yaml) {
    const Node description = Node::Parse(yaml, "--add");
    const bool named = description.IsScalar();
    if (!named && !(description.IsMap() && description.Entries().size() == 1))
        throw std::invalid_argument(
            fmt::format("--add takes one component, as 'Class: {{field: value}}', not {}", yaml));

    // Both forms end up here: "Class" alone gives an empty node, and "Class: {field: value}" gives
    // the map's one entry, whose key is the class. The conditional yields a temporary, which the
    // reference keeps alive.
    const Node& fields = named ? Node() : description.Entries()[0];
    const std::string className = named ? description.Text() : fields.Key();
    const ClassInfo& info = ClassInfo::Require(className, description);
    Component& added = AddTool(info, Current());
    // Read after AddTool has run the reset, so the given fields win over the reset's values.
    if (!fields.IsEmpty())
        info.ReadFields(static_cast<Entity*>(&added), fields, {&Current(), top});
}

std::string EditSession::Run(std::string_view item) {
    if (OperationName(item) == "ReplaceWithPrefab") {
        ReplaceWithPrefab();
        return "";
    }
    const size_t colon = item.find(':');
    const std::string_view className = colon == item.npos ? "" : item.substr(0, colon);
    const std::string name = OperationName(colon == item.npos ? item : item.substr(colon + 1));

    // All offers are gathered before one is called, so that an ambiguous item is refused instead
    // of going to whichever component comes first. Disabled components do not count.
    std::vector<std::pair<Component*, const Operation*>> offers;
    for (Component* component : Current().Components())
        if (const Operation* operation = FindCommand(component->Class(), name);
            operation && component->IsEnabled() && (className.empty() || component->Class().name == className))
            offers.emplace_back(component, operation);

    if (offers.empty())
        throw std::invalid_argument(fmt::format("no component on \"{}\" offers \"{}\"", Current().name, item));
    if (offers.size() > 1) {
        std::vector<std::string> names;
        for (const auto& offer : offers)
            names.emplace_back(offer.first->Class().name);
        throw std::invalid_argument(
            fmt::format("\"{}\" is offered by {}; write Class:{}", item, Join(names, ", "), item));
    }

    auto [component, operation] = offers.front();
    operation->Call(*component, {});
    const bool selects = name == "SearchType" || name.starts_with("Cull");
    return selects ? Results(*component) : "";
}

void EditSession::ReplaceWithPrefab() {
    const auto* replace = Current().Get<SceneObjectPrefabReplace>();
    if (!replace)
        throw std::invalid_argument(fmt::format("\"{}\" has no SceneObjectPrefabReplace", Current().name));

    // The targets are listed before the first swap, since the loop changes the tree. A result that
    // points at nothing becomes an empty target, which the loop skips.
    std::vector<Ref<SceneObject>> targets;
    if (const auto* selector = Current().Get<SceneObjectSelector>(); selector && !selector->results.empty())
        for (const Ref<Component>& result : selector->results)
            targets.emplace_back(result ? &result->Object() : nullptr);
    else
        targets.emplace_back(&Current());

    const bool usePrefabName = replace->usePrefabName;
    const bool ignoreLocalScale = replace->ignoreLocalScale;
    for (const Ref<SceneObject>& target : targets) {
        if (!target)
            continue;
        // A swap is written by replacing the object's entry, so an object without one, such as a
        // child that a template brought, is refused. So is the top itself.
        const Node* entry = writer->DeclaredEntry(*target);
        if (!entry || target.Get() == top)
            throw Refusal(fmt::format("{}: \"{}\" is not an entry of this file, so the tool cannot swap it",
                                      writer->Line(*target), target->name));
        const Asset<Template> prefab = replace->PrefabFor(*target);
        if (!prefab)
            throw std::invalid_argument(fmt::format("no template replaces \"{}\"", target->name));

        Assembly& instance = *instances.emplace_back(std::make_unique<Assembly>());
        instance.AddInstance(*prefab);
        instance.SetFields();
        instance.Edit();
        SceneObject& made = *instance.Holder().Child(0);

        SceneObject* parent = target->Parent() ? target->Parent() : top;
        // Read while the target still has its place. With the target at 1 among three children,
        // the new object is put at 1 as well and keeps that place once the target has left.
        const int index = target->SiblingIndex();
        made.SetParent(parent, Keep::Local);
        SceneObjectPrefabReplace::CopyTransformInfo(target->Pose(), made.Pose(), usePrefabName, ignoreLocalScale);
        made.SetParent(parent, Keep::Local);
        made.SetSiblingIndex(index);
        // The old object is parked, not destroyed: PatchedFiles recognises a swapped-out object by
        // finding it under this holder.
        target->SetParent(&removed.Holder(), Keep::Local);
        swaps.push_back({entry, &made, prefab->path, usePrefabName});
    }
    // The current object may have left with a swapped one; steps that need an object then throw
    // until --on names another.
    if (current && !top->Contains(*current))
        current = nullptr;
    RepointReferences();
}

void EditSession::RepointReferences() {
    for (const auto& [key, before] : atLoad.values) {
        auto* component = static_cast<Component*>(Entity::WithId(before.component));
        if (!component || !top->Contains(component->Object()))
            continue;
        const Field& field = *component->Class().FindField(before.key);
        const ReferenceScope scope{&component->Object(), top};
        // Only references that a swap left pointing at nothing; a value that a step changed on purpose stays.
        const Node now = field.type->Write(field.In(component), scope);
        // The test works on the written text. A reference that read "/Canvas/Heading" at load and
        // now reads "none" goes on to be read again; one that already contained "none" at load, or
        // has not changed, is left alone.
        const std::string nowText = now.ToFlowYaml();
        if (nowText == before.text || !Contains(nowText, "none") || Contains(before.text, "none"))
            continue;
        try {
            // The old path is kept only if it leads to something that is written just as before.
            // Otherwise, or if reading throws, the present value is put back, so a failed attempt
            // changes nothing.
            field.type->Read(field.In(component), before.node, scope);
            if (field.type->Write(field.In(component), scope).ToFlowYaml() != before.text)
                field.type->Read(field.In(component), now, scope);
        } catch (const ContentError&) {
            field.type->Read(field.In(component), now, scope);
        }
    }
}

std::string EditSession::Patched() const {
    const std::map<std::string, std::string> files = PatchedFiles();
    const auto own = files.find(file.file.string());
    // A file without changes has no entry in the map, so its loaded text is given instead.
    return own != files.end() ? own->second : text;
}

std::map<std::string, std::string> EditSession::PatchedFiles() const {
    ChangeSet changes = ChangeSet::Compare(atLoad, Values());
    // What a swap brought in and took out is written as the swapped entry.
    for (const Swap& swap : swaps) {
        std::erase_if(changes.added, [&](EntityId id) {
            const Entity* added = Entity::WithId(id);
            return swap.replacement && swap.replacement->Contains(*static_cast<const SceneObject*>(added));
        });
    }
    // An object that no longer exists at all has no entity, stays in the list and leads to the
    // refusal below; only those parked by a swap are taken out.
    std::erase_if(changes.removed, [&](EntityId id) {
        const Entity* gone = Entity::WithId(id);
        return gone && removed.Holder().Contains(*static_cast<const SceneObject*>(gone));
    });
    if (!changes.added.empty() || !changes.removed.empty())
        throw Refusal(
            fmt::format("{}:1: objects were made or removed, and the tool does not write that", file.file.string()));
    return writer->Write(changes, Values(), swaps);
}

std::string EditSession::Results(Component& component) const {
    SceneObjectSelector* selector = dynamic_cast<SceneObjectSelector*>(&component);
    // A condition has no results of its own, so those of the selector it targets are printed. Any
    // other component prints nothing.
    if (const auto* condition = dynamic_cast<const SelectorCondition*>(&component))
        selector = condition->targetSelector.Get();
    if (!selector)
        return "";

    const ReferenceScope scope{top, top};
    std::string printed = fmt::format("results: {}\n", selector->results.size());
    for (const Ref<Component>& result : selector->results)
        printed += (result ? scope.PathTo(result.Get(), result->Class()) : "none") + "\n";
    return printed;
}

std::string EditSession::Call(const std::vector<std::string>& arguments) {
    const std::string& operation = arguments[0];
    if (operation == "RenameWithChildCount") {
        SceneObjectSelector::RenameWithChildCount(Find(arguments[1]));
    } else if (operation == "SetParent") {
        SceneObjectSelector::SetParent(Find(arguments[1]).Pose(), &Find(arguments[2]).Pose());
    } else {
        // Takes every name not matched above, relying on ReadCommandLine to have refused unknown
        // operations and counted the arguments. Unlike the two before it, which find their objects
        // by path, this one needs a current object.
        SceneObjectSelector* selector = Current().Get<SceneObjectSelector>();
        if (!selector)
            throw std::invalid_argument(fmt::format("\"{}\" has no SceneObjectSelector", Current().name));
        SelectorCondition::CullDuplicateItems(selector->results);
        return Results(*selector);
    }
    return "";
}

std::string EditSession::Print(std::string_view value) const {
    const size_t dot = value.find('.');
    if (dot == value.npos)
        throw std::invalid_argument(fmt::format("--print takes Class.field, not \"{}\"", value));
    const ReferenceScope scope{&Current(), top};
    const ReferenceScope::Member member = scope.FindMember(value, Node::Scalar(std::string(value)));
    // One part, as in "SceneObjectSelector.results", prints the whole field as YAML. With more
    // parts the first names the field, and the rest are handed to its type's Inspect to reach a
    // value inside it.
    const std::vector<std::string_view> path = Split(member.name, '.');
    const Field& field = member.owner.Class().RequireField(path[0], Node::Scalar(std::string(value)));
    if (path.size() > 1)
        return fmt::format("{}: {}\n", value,
                           field.type->Inspect(field.In(&member.owner), MemberPath(path).subspan(1)));
    return fmt::format("{}: {}\n", value, field.type->Write(field.In(&member.owner), {&Current(), top}).ToFlowYaml());
}

} // namespace scenetool
