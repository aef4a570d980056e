#pragma once

#include "engine/scene/scene.h"

/// A button that explains why there is no ad to watch.
class NoADAvailable : public engine::Component {
public:
    static void ShowTip();

    void OnClick() { ShowTip(); }

    DESCRIBE(NoADAvailable, Component, OnClick)
};
