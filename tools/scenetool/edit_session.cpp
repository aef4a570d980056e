#include "scenetool/edit_session.h"

#include "devtools/layout/scene_object_prefab_list.h"
#include "devtools/selection/selector_condition.h"
#include "engine/core/text.h"
#include "engine/ui/ui_rect.h"
#include "scenetool/yaml_patcher.h"

#include <fmt/format.h>

using namespace engine;
namespace fs = std::filesystem;

namespace scenetool {
namespace {

/// Menu items are written with blanks, as "Cull Result"; the operations without.
std::string OperationName(std::string_view item) {
    std::string name;
    std::ranges::copy_if(item, std::back_inserter(name), [](char each) { return each != ' '; });
    return name;
}

const Operation* FindCommand(const ClassInfo& info, std::string_view name) {
    for (const ClassInfo* each = &info; each; each = each->base)
        for (const Operation& operation : each->operations)
            if (operation.name == name && !operation.isStatic && !operation.readArgument)
                return &operation;
    return nullptr;
}

void Load(Assembly& assembly, const Node& root, bool isScene, const Template* source) {
    if (isScene) {
        if (!root.IsList())
            root.Fail("a scene is a list of objects");
        for (const Node& entry : root.Items())
            assembly.AddSceneEntry(entry);
    } else {
        assembly.AddInstance(*source);
    }
    assembly.SetFields();
    assembly.Edit();
}

} // namespace

ContentFile ContentFile::Find(std::string_view argument) {
    ContentFile found;
    std::string_view path = argument;
    if (argument.ends_with(".yaml")) {
        const fs::path file = fs::weakly_canonical(fs::path(argument));
        const std::optional<fs::path> folder = FolderOf(file);
        if (!folder)
            throw std::invalid_argument(
                fmt::format("\"{}\" is not in the scenes or templates of a content folder", argument));
        const fs::path relative = fs::relative(file, *folder).replace_extension();
        found.isScene = *relative.begin() == "scenes";
        found.path = relative.lexically_relative(*relative.begin()).generic_string();
        found.file = file;
        return found;
    }

    if (argument.starts_with("scenes/"))
        found.isScene = true, path.remove_prefix(7);
    else if (argument.starts_with("templates/"))
        path.remove_prefix(10);
    else
        throw std::invalid_argument(fmt::format("\"{}\" is no scenes/NAME, templates/PATH or .yaml file", argument));

    found.path = path;
    found.file = Resources::FindFile(found.isScene ? SceneFile::kind : Template::kind, path);
    if (found.file.empty())
        throw std::invalid_argument(fmt::format("there is no {}", argument));
    return found;
}

std::optional<fs::path> ContentFile::FolderOf(const fs::path& yamlFile) {
    for (fs::path folder = yamlFile.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "scenes" || folder.filename() == "templates")
            return folder.parent_path();
    return std::nullopt;
}

EditSession::EditSession(ContentFile file, std::string text) : file(std::move(file)), text(std::move(text)) {
    const Node root = Node::Parse(this->text, this->file.file.string());
    if (this->file.isScene) {
        scene = std::make_shared<SceneFile>();
        scene->path = this->file.path;
        scene->root = root;
    } else {
        source = std::make_shared<Template>();
        source->path = this->file.path;
        source->root = root;
    }
    assembly.RecordOrigins(origins);
    Load(assembly, scene ? scene->root : source->root, this->file.isScene, source.get());

    top = this->file.isScene ? &assembly.Holder() : assembly.Holder().Child(0);
    if (!this->file.isScene)
        current = top;
    Step();
    atLoad = Snapshot::Take(*top, !this->file.isScene, toolIds);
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
        std::vector<std::pair<Component*, Component*>> pairs;
        for (const Ref<Component>& tool : tools) {
            Component& copy = target.Add(tool->Class().make());
            moved.copies[tool->Id()] = copy.Id();
            pairs.emplace_back(tool.Get(), &copy);
        }
        tools.clear();
        for (auto [old, copy] : pairs) {
            old->Class().CloneFields(static_cast<Entity*>(copy), static_cast<Entity*>(old), moved);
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

    const Node& fields = named ? Node() : description.Entries()[0];
    const std::string className = named ? description.Text() : fields.Key();
    const ClassInfo& info = ClassInfo::Require(className, description);
    Component& added = AddTool(info, Current());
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
        const Node* entry = DeclaredEntry(*target);
        if (!entry || target.Get() == top)
            throw Refusal(fmt::format("{}: \"{}\" is not an entry of this file, so the tool cannot swap it",
                                      Line(*target), target->name));
        const Asset<Template> prefab = replace->PrefabFor(*target);
        if (!prefab)
            throw std::invalid_argument(fmt::format("no template replaces \"{}\"", target->name));

        Assembly& instance = *instances.emplace_back(std::make_unique<Assembly>());
        instance.AddInstance(*prefab);
        instance.SetFields();
        instance.Edit();
        SceneObject& made = *instance.Holder().Child(0);

        SceneObject* parent = target->Parent() ? target->Parent() : top;
        const int index = target->SiblingIndex();
        made.SetParent(parent, Keep::Local);
        SceneObjectPrefabReplace::CopyTransformInfo(target->Pose(), made.Pose(), usePrefabName, ignoreLocalScale);
        made.SetParent(parent, Keep::Local);
        made.SetSiblingIndex(index);
        target->SetParent(&removed.Holder(), Keep::Local);
        swaps.push_back({entry, &made, prefab->path, usePrefabName});
    }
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
        const Node now = field.type->Write(field.In(component), scope);
        if (now.ToFlowYaml() == before.text)
            continue;
        try {
            field.type->Read(field.In(component), before.node, scope);
            if (field.type->Write(field.In(component), scope).ToFlowYaml() != before.text)
                field.type->Read(field.In(component), now, scope);
        } catch (const ContentError&) {
            field.type->Read(field.In(component), now, scope);
        }
    }
}

std::string EditSession::Results(Component& component) const {
    SceneObjectSelector* selector = dynamic_cast<SceneObjectSelector*>(&component);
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
    const std::vector<std::string_view> path = Split(member.name, '.');
    const Field& field = member.owner.Class().RequireField(path[0], Node::Scalar(std::string(value)));
    if (path.size() > 1)
        return fmt::format("{}: {}\n", value,
                           field.type->Inspect(field.In(&member.owner), MemberPath(path).subspan(1)));
    return fmt::format("{}: {}\n", value, field.type->Write(field.In(&member.owner), {&Current(), top}).ToFlowYaml());
}

const Node* EditSession::DeclaredEntry(const SceneObject& object) const {
    const auto found = origins.entries.find(object.Id());
    return found != origins.entries.end() && IsInFile(*found->second) ? found->second : nullptr;
}

std::string EditSession::PathAtLoad(const SceneObject& ancestor, const SceneObject& object) const {
    std::vector<std::string> names;
    for (const SceneObject* each = &object; each != &ancestor; each = each->Parent()) {
        const Place& place = atLoad.places.at(each->Id());
        const SceneObject& parent = *each->Parent();
        const bool unique = std::ranges::count_if(parent.Children(), [&](const SceneObject* sibling) {
                                return atLoad.places.at(sibling->Id()).name == place.name;
                            }) == 1;
        const bool plain = !place.name.empty() && place.name.find_first_of("/#@.") == std::string::npos;
        names.push_back(unique && plain ? place.name : fmt::format("@{}", place.siblingIndex));
    }
    std::ranges::reverse(names);
    return Join(names, "/");
}

std::string EditSession::Line(const SceneObject& object) const {
    for (const SceneObject* each = &object; each; each = each->Parent())
        if (const Node* entry = DeclaredEntry(*each))
            return fmt::format("{}:{}", entry->FileName(), entry->Line());
    return fmt::format("{}:1", file.file.string());
}

std::string EditSession::Patched() const {
    ChangeSet changes = ChangeSet::Compare(atLoad, Values());
    // What a swap brought in and took out is written as the swapped entry.
    for (const Swap& swap : swaps) {
        std::erase_if(changes.added, [&](EntityId id) {
            const Entity* added = Entity::WithId(id);
            return swap.replacement && swap.replacement->Contains(*static_cast<const SceneObject*>(added));
        });
    }
    std::erase_if(changes.removed, [&](EntityId id) {
        const Entity* gone = Entity::WithId(id);
        return gone && removed.Holder().Contains(*static_cast<const SceneObject*>(gone));
    });
    if (!changes.added.empty() || !changes.removed.empty())
        throw Refusal(
            fmt::format("{}:1: objects were made or removed, and the tool does not write that", file.file.string()));
    return WriteMoves(WriteValues(changes), changes);
}

std::string EditSession::WriteValues(const ChangeSet& changes) const {
    YamlPatcher patcher(text);
    for (const Swap& swap : swaps)
        patcher.Replace(*swap.entry, SwappedEntry(swap));
    std::vector<const Node*> order;
    std::map<const Node*, Addition> additions;
    const auto additionFor = [&](const Node& entry) -> Addition& {
        if (!additions.contains(&entry))
            order.push_back(&entry);
        return additions[&entry];
    };

    std::vector<Value> changed = changes.changed;
    // A rectangle whose anchor changes takes its pivot along: by default the pivot follows the anchor.
    for (const Value& value : changes.changed)
        if (value.key == "anchor" && !origins.values.contains({value.component, "pivot"})) {
            changed.push_back(Values().values.at({value.component, "pivot"}));
        }

    for (const Value& value : changed) {
        const auto& object = *static_cast<SceneObject*>(Entity::WithId(value.object));
        // A rectangle places its object, so its own position is what is written.
        if (value.component == EntityId{} && value.key == "position" && object.Get<UiRect>())
            continue;
        const EntityId owner = value.component == EntityId{} ? value.object : value.component;
        if (const auto origin = origins.values.find({owner, value.key});
            origin != origins.values.end() && IsInFile(*origin->second)) {
            patcher.Replace(*origin->second, value.node);
            continue;
        }

        const SceneObject* declared = &object;
        while (declared && !DeclaredEntry(*declared))
            declared = declared->Parent();
        if (!declared)
            throw Refusal(fmt::format("{}: \"{}\" comes from a file that this one includes, which the tool does not "
                                      "change",
                                      Line(object), object.name));

        Addition* place = &additionFor(*DeclaredEntry(*declared));
        if (declared != &object)
            place = &place->At("edit").At(PathAtLoad(*declared, object));

        if (value.component == EntityId{}) {
            place->At(value.key).value = value.text;
            continue;
        }
        const auto& component = *static_cast<Component*>(Entity::WithId(value.component));
        if (&component.Class() == &ClassOf<UiRect>()) {
            place->At("rect").At(value.key).value = value.text;
            continue;
        }
        std::vector<const Component*> sameClass;
        std::ranges::copy_if(object.Components(), std::back_inserter(sameClass),
                             [&](const Component* each) { return each->Class().IsA(component.Class()); });
        const auto index = std::ranges::find(sameClass, &component) - sameClass.begin();
        const std::string member = index == 0 ? fmt::format("{}.{}", component.Class().name, value.key)
                                              : fmt::format("{}#{}.{}", component.Class().name, index, value.key);
        place->At("set").At(member).value = value.text;
    }

    for (const Node* entry : order)
        patcher.Add(*entry, additions.at(entry));
    return patcher.Result();
}

Node EditSession::SwappedEntry(const Swap& swap) const {
    const SceneObject& made = *swap.replacement;
    Node entry = Node::Map();
    if (!swap.usePrefabName)
        entry.Set("name", WriteValue(made.name));
    entry.Set("from", WriteValue(swap.templatePath));

    const Transform& pose = made.Pose();
    if (const auto* rect = made.Get<UiRect>()) {
        Node placement = Node::Map();
        placement.Set("anchor", WriteValue(rect->GetAnchor()));
        placement.Set("pivot", WriteValue(rect->Pivot()));
        placement.Set("position", WriteValue(rect->Position()));
        placement.Set("size", WriteValue(rect->SizeOverAnchor()));
        entry.Set("rect", std::move(placement));
    } else if (pose.LocalPosition() != Vec3(0)) {
        entry.Set("position", WriteValue(pose.LocalPosition()));
    }
    if (pose.LocalRotation() != noRotation)
        entry.Set("angles", WriteValue(pose.LocalAngles()));
    if (pose.LocalScale() != Vec3(1))
        entry.Set("scale", WriteValue(pose.LocalScale()));
    return entry;
}

namespace {

/// The steps from the document down to a node: the index of an item or of an entry at each level.
bool FindAddress(const Node& from, const Node* wanted, std::vector<size_t>& address) {
    if (&from == wanted)
        return true;
    const std::span<const Node> children = from.IsList()  ? from.Items()
                                           : from.IsMap() ? from.Entries()
                                                          : std::span<const Node>();
    for (size_t index = 0; index < children.size(); ++index) {
        address.push_back(index);
        if (FindAddress(children[index], wanted, address))
            return true;
        address.pop_back();
    }
    return false;
}

const Node& AtAddress(const Node& from, std::span<const size_t> address) {
    if (address.empty())
        return from;
    const std::span<const Node> children = from.IsList() ? from.Items() : from.Entries();
    return AtAddress(children[address.front()], address.subspan(1));
}

/// The text of an entry, with its later lines no longer indented by its own column.
std::string EntryText(std::string_view text, const Node& entry) {
    const std::string_view body = text.substr(entry.Place().begin, entry.Place().end - entry.Place().begin);
    const std::string indent = "\n" + std::string(entry.Place().column, ' ');
    std::string unindented;
    for (size_t at = 0; at < body.size(); ++at) {
        if (body.compare(at, indent.size(), indent) == 0) {
            unindented += '\n';
            at += indent.size() - 1;
        } else {
            unindented += body[at];
        }
    }
    return unindented;
}

} // namespace

std::string EditSession::WriteMoves(const std::string& written, const ChangeSet& changes) const {
    if (changes.moved.empty())
        return written;

    const Node& originalRoot = scene ? scene->root : source->root;
    const Node root = Node::Parse(written, file.file.string());
    const auto addressOf = [&](const Node* entry) {
        std::vector<size_t> address;
        FindAddress(originalRoot, entry, address);
        return address;
    };

    YamlPatcher patcher(written);
    for (const EntityId id : changes.moved) {
        const auto& object = *static_cast<SceneObject*>(Entity::WithId(id));
        const Node* entry = DeclaredEntry(object);
        const SceneObject* parent = object.Parent();
        const bool toTop = parent == nullptr || (!file.isScene && parent == top);
        const Node* parentEntry = toTop ? nullptr : parent ? DeclaredEntry(*parent) : nullptr;
        if (!entry || entry == &originalRoot || (!toTop && !parentEntry))
            throw Refusal(
                fmt::format("{}: \"{}\" has moved, and the tool moves only the objects that this file declares "
                            "under others that it declares",
                            Line(object), object.name));

        const Node& moving = AtAddress(root, addressOf(entry));
        patcher.Cut(moving);
        const std::string item = EntryText(written, moving);
        if (toTop && file.isScene) {
            patcher.Append(root, item);
            continue;
        }
        const Node& target = toTop ? root : AtAddress(root, addressOf(parentEntry));
        if (const Node* children = target.IsMap() ? target.Find("children") : nullptr)
            patcher.Append(*children, item);
        else
            patcher.AddList(target, "children", item);
    }
    return patcher.Result();
}

void CheckLoads(const ContentFile& file, std::string_view text) {
    Assembly assembly;
    const Node root = Node::Parse(text, file.file.string());
    Template source;
    source.path = file.path;
    source.root = root;
    Load(assembly, root, file.isScene, &source);
}

} // namespace scenetool
