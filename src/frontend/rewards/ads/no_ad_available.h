#pragma once

#include "engine/scene/scene.h"

class SDKComponent;

/// A button that explains why there is no ad to watch.
class NoADAvailable : public engine::Component {
public:
    static void ShowTip();
    /// Starts a rewarded ad that pays `viewer` when one is ready, else shows the tip.
    static void WatchOrShowTip(engine::Ref<SDKComponent> viewer);

    void OnClick() { ShowTip(); }

    DESCRIBE(NoADAvailable, Component, OnClick)
};
