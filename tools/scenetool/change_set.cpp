/*
 * Records a scene tree as text values and places, and finds what differs between two such records.
 * Take walks the tree and files each value under the id of its object or component together with
 * its key; Compare matches the entries of two snapshots by those same keys. Values are compared by
 * their flow YAML text, so a difference that the text does not show is no change.
 */
#include "scenetool/change_set.h"

#include "engine/scene/layers.h"

using namespace engine;

namespace scenetool {
namespace {

void AddPlainKeys(Snapshot& snapshot, SceneObject& object) {
    const Transform& pose = object.Pose();
    const std::pair<std::string_view, Node> keys[] = {
        {"name", WriteValue(object.name)},
        {"tag", WriteValue(object.tag)},
        {"active", WriteValue(object.IsSwitchedOn())},
        {"layer", Node::Scalar(object.Layer() < std::ssize(Layers::Names()) ? Layers::Names()[object.Layer()] : "")},
        {"position", WriteValue(pose.LocalPosition())},
        {"angles", WriteValue(pose.LocalAngles())},
        {"scale", WriteValue(pose.LocalScale())}};
    for (const auto& [key, node] : keys)
        snapshot.values[{object.Id(), std::string(key)}] = {object.Id(), {}, std::string(key), node, node.ToFlowYaml()};
}

void AddFields(Snapshot& snapshot, SceneObject& object, const Component& component, const ReferenceScope& scope) {
    // Walks from the component's own class up to its bases. A key that is already stored is passed
    // over, so a derived class's field wins over a base's field of the same name.
    for (const ClassInfo* info = &component.Class(); info; info = info->base)
        for (const Field& field : info->fields) {
            const std::string key(field.name);
            if (snapshot.values.contains({component.Id(), key}))
                continue;
            Node node = field.type->Write(field.In(&component), scope);
            // The text has to be made before the node is moved away below.
            std::string text = node.ToFlowYaml();
            snapshot.values[{component.Id(), key}] = {object.Id(), component.Id(), key, std::move(node),
                                                      std::move(text)};
        }
}

} // namespace

Snapshot Snapshot::Take(SceneObject& top, bool topIsObject, const std::set<EntityId>& skipped) {
    Snapshot snapshot;
    const ReferenceScope scope{&top, &top};
    top.Visit(Among::All, [&](SceneObject& object) {
        if (&object != &top || topIsObject) {
            const SceneObject* parent = object.Parent();
            // A top that only holds a scene's objects gets no place itself, though its children
            // still name it as their parent.
            snapshot.places[object.Id()] = {parent ? parent->Id() : EntityId{}, object.name, object.SiblingIndex()};
            AddPlainKeys(snapshot, object);
        }
        // The first component is left out, so an object needs at least one.
        for (const Component* component : object.Components().subspan(1))
            if (!skipped.contains(component->Id()))
                AddFields(snapshot, object, *component, {&object, scope.top});
    });
    return snapshot;
}

ChangeSet ChangeSet::Compare(const Snapshot& before, const Snapshot& after) {
    ChangeSet changes;
    for (const auto& [id, place] : after.places) {
        const auto old = before.places.find(id);
        // A new name or another position among the same siblings does not count as a move; a new
        // name shows up among the changed values instead.
        if (old == before.places.end())
            changes.added.push_back(id);
        else if (old->second.parent != place.parent)
            changes.moved.push_back(id);
    }
    for (const auto& [id, place] : before.places)
        if (!after.places.contains(id))
            changes.removed.push_back(id);

    for (const auto& [key, value] : after.values) {
        const auto old = before.values.find(key);
        // Values found in one snapshot alone are not reported, so an added object appears in
        // `added` without its values.
        if (old != before.values.end() && old->second.text != value.text)
            changes.changed.push_back(value);
    }
    return changes;
}

} // namespace scenetool
