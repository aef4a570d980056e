#pragma once

#include "driving/missions/mission_node.h"

// Steps that ask nothing of the player.

/// Opens or shuts a gate: whatever bears the tween "Door".
class DoorNode : public MissionNode {
public:
    bool isOpen = true;

    void MissionStart() override;

    DESCRIBE(DoorNode, MissionNode, isOpen)
};

/// Shows a task's success toast at this point of the route.
class CompleteOneMission : public MissionNode {
public:
    int missionIndex = 2;

    void GetExData() override;
    void MissionStart() override;

    DESCRIBE(CompleteOneMission, MissionNode, missionIndex)
};

/// Goes straight on. As a parent, it starts a side branch on the way.
class NoUseNode : public MissionNode {
public:
    void MissionStart() override;

    DESCRIBE(NoUseNode, MissionNode)
};

/// Wins the level.
class SuccessNode : public MissionNode {
public:
    void MissionStart() override;

    DESCRIBE(SuccessNode, MissionNode)
};
