#pragma once

#include "services/hub/sdk_component.h"

/// An ad button without a ration, with one look while an ad is ready and another while none is.
class WatchAdButtonWithTwoStates : public SDKComponent {
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    engine::Ref<engine::SceneObject> availableObject;
    engine::Ref<engine::SceneObject> noAvailableObject;
    /// A tap while no ad is ready.
    engine::Event<> onNoAvailable;
    engine::Event<> OnReward;
    /// Told of every tap.
    std::function<void()> onClickWatchVideoAnalyticsAction;

    static void ToggleActive(engine::Ref<engine::SceneObject> object, bool active);

    void OnClickWatchVideo();
    /// Asks whether an ad is ready, and switches the look if that has changed or `ignorePreState` is set.
    void CheckAdState(bool ignorePreState);
    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    void SetAdState();
    void OnRewardAdCompleted() override;

private:
    void OnCreate() override;
    void OnFrame() override { CheckVidwoAdPreloadState(); }

    bool isAdReady = false;

    DESCRIBE(WatchAdButtonWithTwoStates, SDKComponent, analyticsKeyWord, sendAnalyticsEvnet, availableObject,
             noAvailableObject, onNoAvailable, OnReward, OnClickWatchVideo, CheckAdState, CheckVidwoAdPreloadState,
             SetAdState)
};
