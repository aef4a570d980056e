#pragma once

#include "driving/missions/records/easy_prefab_ex_data.h"

/// One step of a level's script. Nothing runs the script: a step that completes starts one of its siblings.
/// By itself it groups its children; the kinds that derive from it ask something of the player.
class MissionNode : public EasyPrefabExData {
public:
    /// Which sibling comes after this step: the next, the previous, or the one numbered `JumpTo`.
    enum class JumpType { NEXT, BACK, JUMP };
    BOOST_DESCRIBE_NESTED_ENUM(JumpType, NEXT, BACK, JUMP)
    friend std::string_view FullTypeName(JumpType) { return "MissionNode+JumpType"; }

    /// Starting it starts its first child too, or with `isParallel` all of them.
    bool isParent = false;
    bool isParallel = false;
    bool isAutoComplete = false;
    bool isCompleteParent = false;
    /// Becomes the object's name, with the step's state behind it.
    std::string nodeName;
    bool isActive = false;
    JumpType jumpType = JumpType::NEXT;
    int JumpTo = 0;

    void GetExData() override;
    void SetExData(const Records& records) override;
    virtual void MissionInit();
    virtual void MissionStart();
    virtual void MissionComplete();
    void MissionJump();

protected:
    /// Makes the step's own place one of those that the guidance arrow leads to, and takes it off again.
    void AddTarget(bool isSideTarget = false);
    void RemoveTarget(bool isSideTarget = false);

private:
    void OnFirstFrame() override { MissionInit(); }

    /// Does nothing for an object that is missing or has no step.
    static void StartStepOn(const engine::SceneObject* object);

    bool isStarting = false;

    DESCRIBE(MissionNode, EasyPrefabExData, isParent, isParallel, isAutoComplete, isCompleteParent, nodeName, isActive,
             jumpType, JumpTo, MissionStart, MissionComplete, MissionInit, MissionJump)
};
