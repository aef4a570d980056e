/*
 * Collects the components of a named type below a list of roots, and offers helpers for search
 * filters, hierarchy lookups and object names. SearchType rebuilds `results` from the roots, and
 * MaterialReplace reads that list afterwards. The helpers leave both lists alone.
 */
#include "devtools/selection/scene_object_selector.h"

#include "engine/core/text.h"
#include "foundation/objects/extensity_method.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

namespace {

/// A type's name without its first namespace: "engine::Material" gives "Material".
std::string_view ShortName(std::string_view typeName) {
    // npos is the largest value, so the minimum is the first separator present. Only that one is
    // cut: "engine::ui::Label" gives "ui::Label".
    const size_t separator = std::min(typeName.find("::"), typeName.find('.'));
    if (separator == typeName.npos)
        return typeName;
    return typeName.substr(separator + (typeName[separator] == ':' ? 2 : 1));
}

} // namespace

void SceneObjectSelector::Reset() {
    roots = {&Pose()};
}

void SceneObjectSelector::SearchType() {
    results.clear();
    for (size_t index = 0; index < roots.size(); ++index) {
        if (!roots[index]) {
            // An empty root is reported and skipped, and the search goes on with the rest. Where
            // one root lies below another, the components they share are listed once for each.
            LogError("Null Root Item Elemnt At Index{} ({})", index, Object().name);
            continue;
        }
        for (Component* found :
             ExtensityMethod::GetComponentsInChildren(roots[index]->Object(), targetTypeName, includeInactive))
            results.emplace_back(found);
    }
}

std::string SceneObjectSelector::GetFilterStr(AssetType type) {
    return type == AssetType::All ? "t:object" : "t:" + ToText(type);
}

// "engine::Material" becomes "t:Material ", with a closing space that the overload for AssetType
// does not add.
std::string SceneObjectSelector::GetFilterStr(std::string_view typeName) {
    const std::string_view name = ShortName(typeName);
    if (name == "Component" || name == "Script")
        return "t:Script ";
    if (name == "SceneObject")
        return "t:Prefab ";
    return fmt::format("t:{} ", name);
}

bool SceneObjectSelector::IsSubAssetType(AssetType type) {
    return type == AssetType::Mesh || type == AssetType::Sprite || type == AssetType::AnimationClip;
}

bool SceneObjectSelector::IsSubAssetType(std::string_view typeName) {
    const std::optional<AssetType> type = ParseEnum<AssetType>(ShortName(typeName));
    // An unknown name is logged and counts as no sub-asset.
    if (!type) {
        LogError("\"{}\" is no kind of asset", typeName);
        return false;
    }
    return IsSubAssetType(*type);
}

Vec3 SceneObjectSelector::CheckMinPosiiton(Vec3 a, Vec3 b) {
    // Works on each component separately: (1, 5, 0) and (2, 3, 0) give (1, 3, 0), which may be
    // neither of the two points.
    return glm::min(a, b);
}

Vec3 SceneObjectSelector::CheckMaxPosiiton(Vec3 a, Vec3 b) {
    return glm::max(a, b);
}

// Climbs from the root to the nearest holder that also contains the child. Null means that they
// share no ancestor; a missing child leaves the root as it is.
Transform* SceneObjectSelector::GetRootParent(Transform* root, const Transform* child) {
    if (!root || !child)
        return root;
    for (SceneObject* holder = &root->Object(); holder; holder = holder->Parent())
        if (holder->Contains(child->Object()))
            return &holder->Pose();
    return nullptr;
}

// The transform itself counts too, not only its ancestors; null is in no list.
bool SceneObjectSelector::IsParentContain(const std::vector<Ref<Transform>>& list, const Transform* transform) {
    for (const SceneObject* each = transform ? &transform->Object() : nullptr; each; each = each->Parent())
        if (std::ranges::count(list, Ref(&each->Pose())) > 0)
            return true;
    return false;
}

// Cuts an earlier count off first, so repeated calls do not pile up: "Tree:3" with five children
// becomes "Tree:5".
void SceneObjectSelector::RenameWithChildCount(SceneObject& object) {
    const int colon = indexOfCountId(object.name);
    const std::string base = colon < 0 ? object.name : object.name.substr(0, colon);
    object.name = fmt::format("{}:{}", base, object.ChildCount());
}

int SceneObjectSelector::indexOfCountId(std::string_view text) {
    // Looks for the first colon followed by a number: "a:b:3" gives 3, as "b:3" is none. A colon
    // at the very end does not count.
    for (size_t colon = text.find(':'); colon != text.npos; colon = text.find(':', colon + 1))
        if (colon + 1 < text.size() && ParseInt(text.substr(colon + 1)))
            return static_cast<int>(colon);
    return -1;
}

Transform* SceneObjectSelector::FirstOrLastChildren(const Transform& transform, int number) {
    const SceneObject& object = transform.Object();
    if (object.ChildCount() == 0)
        return nullptr;
    // Odd numbers pick the last child, even ones the first. Comparing with 0 covers negative odd
    // numbers, whose remainder is -1.
    return &object.Child(number % 2 != 0 ? object.ChildCount() - 1 : 0)->Pose();
}

void SceneObjectSelector::SetParent(Transform& transform, Transform* newParent) {
    transform.Object().SetParent(newParent ? &newParent->Object() : nullptr, Keep::World);
}
