#pragma once

#include "services/hub/sdk_component.h"

/// Lets a house-ad item be seen only now and then: it is scaled to nothing at most of its creations.
class HolletItemShowCtrl : public engine::Component {
public:
    /// The chance that the schedule is asked at all.
    float showChangce = 1;
    /// For each stage, how often the item is hidden before it is shown once. The last stage repeats.
    std::vector<int> showCount;
    /// Items with the same key share their place in the schedule.
    std::string saveKey = "Ad";

private:
    void OnCreate() override;
    /// True when it is the item's turn to be seen.
    bool AdvanceSchedule();

    DESCRIBE(HolletItemShowCtrl, Component, showChangce, showCount, saveKey)
};

namespace HolletComponentEx {

/// Moves the component's object along the world's x only.
void SetPX(SDKComponent& t, float newX);

} // namespace HolletComponentEx
