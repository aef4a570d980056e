#pragma once

#include "engine/scene/scene.h"

/// The base of every component that gets results from the SDKManager.
class SDKComponent : public engine::Component {
public:
    /// Ads have been switched on or off.
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    /// The rewarded ad that was shown for this component has been watched to its end.
    virtual void OnRewardAdCompleted() {}

    DESCRIBE(SDKComponent, Component, FreashData, TwPostSucceeded, FBPostSucceeded, OnRewardAdCompleted)
};
