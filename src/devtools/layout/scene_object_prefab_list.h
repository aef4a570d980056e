#pragma once

#include "engine/scene/scene.h"

/// An edit-time tool: a sorted list of templates, to find one by name.
class SceneObjectPrefabList : public engine::Component {
public:
    std::vector<engine::Asset<engine::Template>> prefabs;

    /// Drops missing entries, sorts by name and reports each name that stands twice.
    void SortPrefabList();
    /// The last of that exact name, or none.
    engine::Asset<engine::Template> GetPrefab(std::string_view name) const;

    /// A template's name is its file's, without the folders.
    static std::string_view NameOf(const engine::Template& prefab);

    DESCRIBE(SceneObjectPrefabList, Component, prefabs, SortPrefabList)
};

/// An edit-time tool: swaps scene objects for instances of a template, keeping their placement.
class SceneObjectPrefabReplace : public engine::Component {
public:
    engine::Asset<engine::Template> targetPrefab;
    engine::Ref<SceneObjectPrefabList> prefabList;
    bool usePrefabName = false;
    bool ignoreLocalScale = false;

    /// The template that replaces an object: `targetPrefab`, or else the one of the object's name in `prefabList`.
    engine::Asset<engine::Template> PrefabFor(const engine::SceneObject& object) const;

    /// Gives the target the source's name (unless `usePrefabName`), parent, sibling index and placement.
    static void CopyTransformInfo(engine::Transform& source, engine::Transform& target, bool usePrefabName,
                                  bool ignoreLocalScale);

    DESCRIBE(SceneObjectPrefabReplace, Component, targetPrefab, prefabList, usePrefabName, ignoreLocalScale)
};
