#pragma once

#include "engine/scene/scene.h"

/// An edit-time tool: re-points references to the places of the same path under this object, as when a hierarchy has
/// been copied and its references should follow the copy.
class SearchLocalTransform : public engine::Component {
public:
    bool trackActiveValue = false;
    std::vector<engine::Ref<engine::Transform>> targetList;
    std::vector<std::string> childPathList;
    std::vector<std::string> oldStrings;
    std::vector<std::string> newStrings;

    /// Stores each target's path from this object.
    void FreshPathList();
    /// Each target becomes the object at its path under this object, which takes the old target's local pose.
    void SearchLocal() { Search(false); }
    /// The same, but the found objects keep their own pose.
    void SearchLocalAndKeepPosition() { Search(true); }

    /// The child's path below the parent, or empty when it is not below it.
    static std::string GetChildPath(const engine::Transform& parent, const engine::Transform* child);
    /// Re-points one target; false when it is missing, already below the parent, or has no match there.
    static bool CheckTransform(engine::Ref<engine::Transform>& target, std::string& path, engine::Transform& parent,
                               const std::vector<std::string>* oldStrings, const std::vector<std::string>& newStrings,
                               bool keep, bool trackActiveValue);

private:
    void Search(bool keep);

    DESCRIBE(SearchLocalTransform, Component, trackActiveValue, targetList, childPathList, oldStrings, newStrings,
             FreshPathList, SearchLocal, SearchLocalAndKeepPosition)
};
