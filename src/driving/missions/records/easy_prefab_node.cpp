/*
 * Captures the marked objects below a node as a flat list and rebuilds the same hierarchy from it.
 * GetNowData reads the scene into a temporary tree, and TreeDataToUseData flattens that tree
 * parent first, with the depth kept in each entry. LoadAsset goes the other way in one pass, which
 * works only while a parent stands in the list before its children.
 */
#include "driving/missions/records/easy_prefab_node.h"

using namespace engine;

namespace {

SceneObject* Build(const EasyPrefabNodeData& entry, SceneObject& parent) {
    SceneObject* object = Instantiate(entry.prefab, {&parent});
    if (!object)
        return nullptr;

    object->Pose().SetLocalPosition(entry.position);
    object->Pose().SetLocalAngles(entry.angle);
    object->Pose().SetLocalScale(entry.scale);
    if (auto* parameters = object->Get<EasyPrefabExData>())
        parameters->SetExData(entry.exData);
    return object;
}

} // namespace

void EasyPrefabNode::OnFirstFrame() {
    if (AutoCreat)
        LoadAsset();
}

void EasyPrefabNode::LoadAsset() {
    CleanNodes();

    // Slot d holds the parent for entries of depth d. Depths 0, 1, 1, 0 fill slot 1, then slot 2
    // twice, then slot 1 again, so both middle entries hang below the first one.
    std::vector<SceneObject*> parents{&Object()};
    for (const EasyPrefabNodeData& entry : nodeList) {
        const bool hasParent = entry.depth >= 0 && entry.depth < std::ssize(parents);
        SceneObject* built = hasParent ? Build(entry, *parents[entry.depth]) : nullptr;
        if (!built)
            return LogError("{}: the rebuild stops at \"{}\", which has no {}", Object().name, entry.name,
                            hasParent ? "template" : "parent at its depth");

        parents.resize(std::max<size_t>(parents.size(), entry.depth + 2));
        parents[entry.depth + 1] = built;
    }
}

void EasyPrefabNode::CleanNodes() {
    for (SceneObject* child : Object().Children())
        if (child->Get<EasyPrefabNode>())
            child->Destroy();
}

void EasyPrefabNode::GetNowData() {
    EasyPrefabNodeDataTree tree;
    ReadFromTransfrom(Object(), tree);
    nodeList.clear();
    TreeDataToUseData(tree.list, 0);
}

void EasyPrefabNode::ReadFromTransfrom(const SceneObject& object, EasyPrefabNodeDataTree& tree) {
    for (const SceneObject* child : object.Children()) {
        const auto* node = child->Get<EasyPrefabNode>();
        // An unmarked child is skipped with everything below it, even marked objects deeper down.
        if (!node)
            continue;

        const Transform& pose = child->Pose();
        EasyPrefabNodeDataTree branch{node->assetName, pose.LocalPosition(), pose.LocalAngles(), pose.LocalScale()};
        if (auto* parameters = child->Get<EasyPrefabExData>()) {
            parameters->GetExData();
            branch.exData = parameters->dataList;
        }
        if (!node->CreatBySelf)
            ReadFromTransfrom(*child, branch);
        tree.list.push_back(std::move(branch));
    }
}

// A tree A with children B and C, followed by D, becomes A 0, B 1, C 1, D 0, with the first-child
// flag on A and B.
void EasyPrefabNode::TreeDataToUseData(const std::vector<EasyPrefabNodeDataTree>& trees, int depth) {
    for (const EasyPrefabNodeDataTree& tree : trees) {
        const bool isFirst = &tree == &trees.front();
        nodeList.push_back(
            {tree.name, tree.position, tree.angle, tree.scale, depth, tree.prefab, tree.exData, isFirst});
        TreeDataToUseData(tree.list, depth + 1);
    }
}
