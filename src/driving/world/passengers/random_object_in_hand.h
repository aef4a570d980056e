#pragma once

#include "engine/scene/scene.h"

/// Gives a passenger one of several things to hold, or nothing.
class RandomObjectInHand : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> inHandObjects;
    int pesent = 50; // the chance in percent of holding something

private:
    void OnFirstFrame() override;

    DESCRIBE(RandomObjectInHand, Component, inHandObjects, pesent)
};
