#pragma once

#include "driving/missions/mission_node.h"

/// Freezes the game on a hint until the player taps.
class TipNode : public MissionNode {
public:
    /// The hint has been shown for long enough that a tap counts.
    bool readOver = false;
    float delayTime = 1; // seconds
    engine::Ref<engine::SceneObject> tip;

    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

private:
    void OnFrame() override;
    void ShowTip();

    DESCRIBE(TipNode, MissionNode, readOver, delayTime, tip)
};
