#pragma once

#include "engine/scene/scene.h"

#include <set>

namespace scenetool {

/// The value of one field of a component, or of one plain key of an object, written as content writes it.
struct Value {
    engine::EntityId object;
    /// None for a plain key of the object.
    engine::EntityId component;
    std::string key;
    engine::Node node;
    std::string text;
};

/// Where an object stood in the tree.
struct Place {
    engine::EntityId parent;
    std::string name;
    int siblingIndex = 0;
};

/// Every value and place of a tree at one moment.
struct Snapshot {
    std::map<std::pair<engine::EntityId, std::string>, Value> values;
    std::map<engine::EntityId, Place> places;

    /// References are written as paths from `top`. The components that `skipped` names are left out, and so are the
    /// plain keys of `top` when it only holds a scene's objects.
    static Snapshot Take(engine::SceneObject& top, bool topIsObject, const std::set<engine::EntityId>& skipped);
};

/// What differs between two snapshots of one tree, in the order of the tree.
struct ChangeSet {
    std::vector<Value> changed;
    /// Objects that have another parent.
    std::vector<engine::EntityId> moved;
    std::vector<engine::EntityId> added;
    std::vector<engine::EntityId> removed;

    static ChangeSet Compare(const Snapshot& before, const Snapshot& after);
    bool IsEmpty() const { return changed.empty() && moved.empty() && added.empty() && removed.empty(); }
};

} // namespace scenetool
