/*
 * Records where targets lie below this object and later finds the objects at the same paths under
 * it. FreshPathList has to run while the targets are still below the object, as others get an
 * empty path. Search then pairs targets and paths by index, and changes only targets that lie
 * outside the object.
 */
#include "devtools/layout/search_local_transform.h"

#include "engine/core/text.h"
#include "foundation/objects/extensity_method.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

void SearchLocalTransform::FreshPathList() {
    childPathList.clear();
    // A missing target still adds an empty path, which keeps both lists equally long, as Search
    // requires.
    for (const Ref<Transform>& target : targetList)
        childPathList.push_back(GetChildPath(Pose(), target.Get()));
}

void SearchLocalTransform::Search(bool keep) {
    if (childPathList.size() != targetList.size()) {
        LogError("Error Path List Count");
        return;
    }
    for (size_t index = 0; index < targetList.size(); ++index) {
        std::string path = childPathList[index];
        if (CheckTransform(targetList[index], path, Pose(), &oldStrings, newStrings, keep, trackActiveValue))
            childPathList[index] = path;
    }
}

std::string SearchLocalTransform::GetChildPath(const Transform& parent, const Transform* child) {
    if (!child || child == &parent || !parent.Object().Contains(child->Object()))
        return "";
    const std::string parentPath = ExtensityMethod::GetPath(&parent, true);
    // The 1 skips the separator: with "Room" and "Room/Lamp/Bulb", five characters go and
    // "Lamp/Bulb" remains.
    return ExtensityMethod::GetPath(child, true).substr(parentPath.size() + 1);
}

bool SearchLocalTransform::CheckTransform(Ref<Transform>& target, std::string& path, Transform& parent,
                                          const std::vector<std::string>* oldStrings,
                                          const std::vector<std::string>& newStrings, bool keep,
                                          bool trackActiveValue) {
    if (!target || parent.Object().Contains(target->Object()))
        return false;

    std::string wanted = path;
    // Pairs apply in order, each to the result of the one before: A to B, then B to C, turns "A/x"
    // into "C/x". Entries without a partner in the other list are ignored.
    if (oldStrings)
        for (size_t pair = 0; pair < oldStrings->size() && pair < newStrings.size(); ++pair)
            wanted = ReplaceAll(wanted, (*oldStrings)[pair], newStrings[pair]);

    SceneObject* found = parent.Object().FindChild(wanted);
    if (!found) {
        LogError("{} Can not find {}", parent.Object().name, wanted);
        return false;
    }

    if (!keep) {
        // The pose and the active state must be copied before `target` is re-pointed below, after
        // which the old object is no longer reachable through it.
        found->Pose().SetLocalPosition(target->LocalPosition());
        found->Pose().SetLocalRotation(target->LocalRotation());
        found->Pose().SetLocalScale(target->LocalScale());
    }
    if (trackActiveValue)
        found->SetActive(target->Object().IsSwitchedOn());

    target = &found->Pose();
    // Reached only on success; a failed search leaves both the reference and its path as they
    // were.
    path = wanted;
    return true;
}
