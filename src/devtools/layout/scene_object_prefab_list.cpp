/*
 * Keeps a list of templates that can be searched by file name, and uses it to pick the replacement
 * for a scene object. A template set directly on the replacing component takes precedence over the
 * list. Placement is then copied from the old object to the new one, parent first.
 */
#include "devtools/layout/scene_object_prefab_list.h"

#include "engine/core/text.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

std::string_view SceneObjectPrefabList::NameOf(const Template& prefab) {
    const std::string_view path = prefab.path;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

void SceneObjectPrefabList::SortPrefabList() {
    // Must come before sorting, because the comparison dereferences every entry.
    std::erase(prefabs, nullptr);
    // As names are sorted elsewhere: by letters whatever their case, and only between equal ones by case.
    std::ranges::stable_sort(prefabs, [](const Asset<Template>& a, const Asset<Template>& b) {
        const std::string nameA(NameOf(*a));
        const std::string nameB(NameOf(*b));
        const int order = ToLower(nameA).compare(ToLower(nameB));
        // Names that differ only in case go in descending order, so "tree" stands before "Tree".
        return order != 0 ? order < 0 : nameA > nameB;
    });

    // Equal names are neighbours after the sort, so comparing adjacent entries finds them all. The
    // indices reported are those of the sorted list.
    for (size_t index = 1; index < prefabs.size(); ++index)
        if (NameOf(*prefabs[index]) == NameOf(*prefabs[index - 1]))
            LogError("{}Error name Conflict with element index {} and {}", Object().name, index - 1, index);
}

Asset<Template> SceneObjectPrefabList::GetPrefab(std::string_view name) const {
    for (auto each = prefabs.rbegin(); each != prefabs.rend(); ++each)
        if (*each && NameOf(**each) == name)
            return *each;
    return nullptr;
}

Asset<Template> SceneObjectPrefabReplace::PrefabFor(const SceneObject& object) const {
    if (targetPrefab)
        return targetPrefab;
    return prefabList ? prefabList->GetPrefab(object.name) : nullptr;
}

void SceneObjectPrefabReplace::CopyTransformInfo(Transform& source, Transform& target, bool usePrefabName,
                                                 bool ignoreLocalScale) {
    if (!usePrefabName)
        target.Object().name = source.Object().name;
    // Read before the target is touched, so that `ignoreLocalScale` can restore it at the end.
    const Vec3 scale = target.LocalScale();
    target.Object().SetParent(source.Object().Parent(), Keep::Local);
    // Follows the change of parent, since the index counts among that parent's children.
    target.Object().SetSiblingIndex(source.Object().SiblingIndex());

    const UiRect* sourceRect = source.Get<UiRect>();
    UiRect* targetRect = target.Get<UiRect>();
    if (sourceRect && targetRect) {
        // Pivot and anchor come first, because the size and position that follow are measured from
        // them.
        targetRect->SetPivot(sourceRect->Pivot());
        targetRect->SetAnchor(sourceRect->GetAnchor());
        targetRect->SetSizeOverAnchor(sourceRect->SizeOverAnchor());
        targetRect->SetPositionWithDepth(sourceRect->PositionWithDepth());
    } else {
        target.SetLocalPosition(source.LocalPosition());
    }

    target.SetLocalRotation(source.LocalRotation());
    target.SetLocalScale(ignoreLocalScale ? scale : source.LocalScale());
}
