/*
 * Turns a set of changes into new texts for the content files and returns them by file name,
 * leaving the files on disk alone. Write first patches values and swapped entries where they
 * stand, in whichever editable files they come from, and then moves entries within the main file,
 * working on the text that the first step gave. Origins links live objects and values to nodes of
 * the parsed files, and the snapshot from loading supplies the names and positions that those
 * files know. A change that cannot be expressed throws a Refusal, so no partial result is
 * returned.
 */
#include "scenetool/change_writer.h"

#include "engine/core/text.h"
#include "engine/ui/ui_rect.h"
#include "scenetool/yaml_patcher.h"

#include <fmt/format.h>
#include <fstream>

using namespace engine;

namespace scenetool {

// Binary mode keeps line endings as they are. A file that cannot be opened gives an empty text,
// not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Entries in `origins` that belong to this file must point into the very tree passed as `root`,
// because WriteMoves finds them by address. `top` is kept as a pointer and has to outlive the
// writer.
ChangeWriter::ChangeWriter(const ContentFile& file, const std::string& text, const Node& root, const Origins& origins,
                           const Snapshot& atLoad, const SceneObject& top)
    : file(file), text(text), root(root), origins(origins), atLoad(atLoad), top(&top) {}

std::map<std::string, std::string> ChangeWriter::Write(const ChangeSet& changes, const Snapshot& now,
                                                       const std::vector<Swap>& swaps) const {
    std::map<std::string, std::string> written = WriteValues(changes, now, swaps);
    // Finds the patched text only if the path is spelled here as the nodes' FileName() spells it.
    const auto own = written.find(file.file.string());
    const std::string moved = WriteMoves(own != written.end() ? own->second : text, changes);
    written[file.file.string()] = moved;
    // Drops texts that came out unchanged. The main file is compared with the text that was
    // loaded, the others with what is on disk now.
    std::erase_if(written, [&](const auto& each) {
        return each.second == (each.first == file.file.string() ? text : ReadText(each.first));
    });
    return written;
}

bool ChangeWriter::IsEditable(const Node& node) const {
    if (IsInFile(node))
        return true;
    // A scene's included parts are scene files too, and what they write is changed where it stands.
    const std::optional<std::filesystem::path> folder = ContentFile::FolderOf(node.FileName());
    return file.isScene && folder &&
           *std::filesystem::path(node.FileName()).lexically_relative(*folder).begin() == "scenes";
}

// Null both for an object that no entry made and for one whose entry stands in a file that may not
// be changed.
const Node* ChangeWriter::DeclaredEntry(const SceneObject& object) const {
    const auto found = origins.entries.find(object.Id());
    return found != origins.entries.end() && IsEditable(*found->second) ? found->second : nullptr;
}

// Climbs through today's parents but uses the names and positions from loading, since those are
// what the file will give when it is read again. `ancestor` must be the object itself, which gives
// an empty path, or stand above it, and each object on the way must have been there at load.
std::string ChangeWriter::PathAtLoad(const SceneObject& ancestor, const SceneObject& object) const {
    std::vector<std::string> names;
    for (const SceneObject* each = &object; each != &ancestor; each = each->Parent()) {
        const Place& place = atLoad.places.at(each->Id());
        const SceneObject& parent = *each->Parent();
        // Among the siblings that the file made; one that a step brought in stands nowhere in it.
        const bool unique = std::ranges::count_if(parent.Children(), [&](const SceneObject* sibling) {
                                const auto loaded = atLoad.places.find(sibling->Id());
                                return loaded != atLoad.places.end() && loaded->second.name == place.name;
                            }) == 1;
        // A name with a character that has a meaning in paths, or one that siblings share, gives
        // way to the position: the sibling at index 2 becomes "@2", as in "Room/@2".
        const bool plain = !place.name.empty() && place.name.find_first_of("/#@.") == std::string::npos;
        names.push_back(unique && plain ? place.name : fmt::format("@{}", place.siblingIndex));
    }
    std::ranges::reverse(names);
    return Join(names, "/");
}

std::string ChangeWriter::Line(const SceneObject& object) const {
    // The nearest declared ancestor gives the line for an object that has no entry of its own.
    for (const SceneObject* each = &object; each; each = each->Parent())
        if (const Node* entry = DeclaredEntry(*each))
            return fmt::format("{}:{}", entry->FileName(), entry->Line());
    return fmt::format("{}:1", file.file.string());
}

std::map<std::string, std::string> ChangeWriter::WriteValues(const ChangeSet& changes, const Snapshot& now,
                                                             const std::vector<Swap>& swaps) const {
    std::map<std::string, YamlPatcher> patchers;
    const auto patcherFor = [&](const Node& node) -> YamlPatcher& {
        const std::string& name = node.FileName();
        // A map keeps references to its elements valid as others are added, so the patcher
        // returned here can be used while more files are opened.
        if (!patchers.contains(name))
            patchers.emplace(name, YamlPatcher(IsInFile(node) ? text : ReadText(name)));
        return patchers.at(name);
    };
    for (const Swap& swap : swaps)
        patcherFor(*swap.entry).Replace(*swap.entry, SwappedEntry(swap));
    // The additions are keyed by pointer, whose order can differ from run to run; this list keeps
    // the order in which entries were first needed, so the output is stable.
    std::vector<const Node*> order;
    std::map<const Node*, Addition> additions;
    const auto additionFor = [&](const Node& entry) -> Addition& {
        if (!additions.contains(&entry))
            order.push_back(&entry);
        return additions[&entry];
    };

    // A copy, because the loop below adds to it while it walks the original list.
    std::vector<Value> changed = changes.changed;
    // A rectangle whose anchor changes takes its pivot along: by default the pivot follows the anchor.
    for (const Value& value : changes.changed)
        if (value.key == "anchor" && !origins.values.contains({value.component, "pivot"})) {
            // Writing the pivot as it is now keeps the file from giving it the new anchor's
            // default on the next load. `now` must hold it, or at() throws.
            changed.push_back(now.values.at({value.component, "pivot"}));
        }

    for (const Value& value : changed) {
        // The changes must describe the live scene, as the ids are looked up and used without a
        // check.
        const auto& object = *static_cast<SceneObject*>(Entity::WithId(value.object));
        // A rectangle places its object, so its own position is what is written.
        if (value.component == EntityId{} && value.key == "position" && object.Get<UiRect>())
            continue;
        const EntityId owner = value.component == EntityId{} ? value.object : value.component;
        // A value that an editable file already states is replaced on the spot. One that is stated
        // nowhere, or in a file that may not change, becomes an addition to the nearest declared
        // entry instead.
        if (const auto origin = origins.values.find({owner, value.key});
            origin != origins.values.end() && IsEditable(*origin->second)) {
            patcherFor(*origin->second).Replace(*origin->second, value.node);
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
        // For example, with only House declared, a change to the Lamp in its Room goes under
        // House's "edit" at "Room/Lamp".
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
        // A class name also matches components of derived classes, so those are counted too. The
        // first match needs no number; the second is written as "Class#1.key".
        std::vector<const Component*> sameClass;
        std::ranges::copy_if(object.Components(), std::back_inserter(sameClass),
                             [&](const Component* each) { return each->Class().IsA(component.Class()); });
        const auto index = std::ranges::find(sameClass, &component) - sameClass.begin();
        const std::string member = index == 0 ? fmt::format("{}.{}", component.Class().name, value.key)
                                              : fmt::format("{}#{}.{}", component.Class().name, index, value.key);
        place->At("set").At(member).value = value.text;
    }

    // Added once all changes are gathered, so that several changes to one entry go in as a single
    // addition.
    for (const Node* entry : order)
        patcherFor(*entry).Add(*entry, additions.at(entry));

    std::map<std::string, std::string> written;
    for (const auto& [name, patcher] : patchers)
        written[name] = patcher.Result();
    return written;
}

// Builds the entry that takes the place of a swapped one. Position, angles and scale are left out
// at their defaults to keep the entry short; an object with a rectangle gets "rect" instead of a
// position, but may still have angles and scale.
Node ChangeWriter::SwappedEntry(const Swap& swap) {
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

// The tree must have the shape that the address was taken from, since the indexes are not checked.
// The address {0, 2} leads to the third child of the first child.
const Node& AtAddress(const Node& from, std::span<const size_t> address) {
    if (address.empty())
        return from;
    const std::span<const Node> children = from.IsList() ? from.Items() : from.Entries();
    return AtAddress(children[address.front()], address.subspan(1));
}

/// The text of an entry, with its later lines no longer indented by its own column.
std::string EntryText(std::string_view text, const Node& entry) {
    const std::string_view body = text.substr(entry.Place().begin, entry.Place().end - entry.Place().begin);
    // With column 4, a later line indented by 6 keeps 2 blanks, so the nesting within the entry
    // survives. Lines indented by less than the column stay as they are.
    const std::string indent = "\n" + std::string(entry.Place().column, ' ');
    std::string unindented;
    for (size_t at = 0; at < body.size(); ++at) {
        if (body.compare(at, indent.size(), indent) == 0) {
            unindented += '\n';
            // Stops one short, as the loop's own step passes the last blank.
            at += indent.size() - 1;
        } else {
            unindented += body[at];
        }
    }
    return unindented;
}

} // namespace

std::string ChangeWriter::WriteMoves(const std::string& written, const ChangeSet& changes) const {
    if (changes.moved.empty())
        return written;

    // The nodes in `root` hold places in the text as loaded, which the value patches may have
    // shifted. The patched text is parsed again and nodes are found by their address, which relies
    // on those patches leaving the indexes of existing items and entries alone.
    const Node rewritten = Node::Parse(written, file.file.string());
    const auto addressOf = [&](const Node* entry) {
        std::vector<size_t> address;
        FindAddress(root, entry, address);
        return address;
    };

    YamlPatcher patcher(written);
    for (const EntityId id : changes.moved) {
        const auto& object = *static_cast<SceneObject*>(Entity::WithId(id));
        const Node* entry = DeclaredEntry(object);
        const SceneObject* parent = object.Parent();
        // In a scene the top level has no parent object; in another file it lies directly under
        // the object that the file describes.
        const bool toTop = parent == nullptr || (!file.isScene && parent == top);
        const Node* parentEntry = toTop ? nullptr : parent ? DeclaredEntry(*parent) : nullptr;
        const bool inFile = entry && IsInFile(*entry) && (!parentEntry || IsInFile(*parentEntry));
        // Refused are entries outside this file, the document's own root, and a new parent that
        // has no entry in this file.
        if (!inFile || entry == &root || (!toTop && !parentEntry))
            throw Refusal(
                fmt::format("{}: \"{}\" has moved, and the tool moves only the objects that this file declares "
                            "under others that it declares",
                            Line(object), object.name));

        // Cut, Append and AddList are given nodes of `rewritten`, because the patcher works on the
        // text that these were parsed from.
        const Node& moving = AtAddress(rewritten, addressOf(entry));
        patcher.Cut(moving);
        const std::string item = EntryText(written, moving);
        // A scene's document takes the item directly, while other files keep theirs under
        // "children", like any object.
        if (toTop && file.isScene) {
            patcher.Append(rewritten, item);
            continue;
        }
        const Node& target = toTop ? rewritten : AtAddress(rewritten, addressOf(parentEntry));
        if (const Node* children = target.IsMap() ? target.Find("children") : nullptr)
            patcher.Append(*children, item);
        else
            patcher.AddList(target, "children", item);
    }
    return patcher.Result();
}

} // namespace scenetool
