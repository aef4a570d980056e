#pragma once

#include "driving/missions/records/easy_prefab_ex_data.h"

/// One object of a flattened tree of steps. Its pose is local.
struct EasyPrefabNodeData {
    std::string name;
    engine::Vec3 position{0};
    engine::Vec3 angle{0};
    engine::Vec3 scale{1};
    int depth = 0; // 0 for a child of the object that holds the list
    engine::Asset<engine::Template> prefab;
    EasyPrefabExData::Records exData;
    bool isFirsrOfChild = false;

    DESCRIBE_RECORD(EasyPrefabNodeData, name, position, angle, scale, depth, prefab, exData, isFirsrOfChild)
};

/// The same with its children, while a tree is being captured.
struct EasyPrefabNodeDataTree {
    std::string name;
    engine::Vec3 position{0};
    engine::Vec3 angle{0};
    engine::Vec3 scale{1};
    engine::Asset<engine::Template> prefab;
    EasyPrefabExData::Records exData;
    std::vector<EasyPrefabNodeDataTree> list;
};

/// A level author's tool: captures the steps below its object as a flat list, and builds them again from it.
class EasyPrefabNode : public engine::Component {
public:
    std::string assetName;
    std::string tag1, tag2, tag3;
    /// It rebuilds its own children, so a capture of its parent leaves them out.
    bool CreatBySelf = false;
    bool AutoCreat = false;
    std::vector<EasyPrefabNodeData> nodeList;

    void LoadAsset();
    void CleanNodes();

    /// The entries that it captures have no template; the author supplies those.
    void GetNowData();
    static void ReadFromTransfrom(const engine::SceneObject& object, EasyPrefabNodeDataTree& tree);
    void TreeDataToUseData(const std::vector<EasyPrefabNodeDataTree>& trees, int depth);
    void FreashAssetName() { assetName = Object().name; }

private:
    void OnFirstFrame() override;

    DESCRIBE(EasyPrefabNode, Component, assetName, tag1, tag2, tag3, CreatBySelf, AutoCreat, nodeList, LoadAsset,
             CleanNodes, GetNowData, FreashAssetName)
};
