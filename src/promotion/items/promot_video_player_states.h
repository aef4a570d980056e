#pragma once

#include "engine/scene/scene.h"

namespace PromotSystem {

/// One group of a video slot's looks: what shows while a video is set, and what shows while none is.
class PromotVideoPlayerStates : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> availableBehaviours;
    std::vector<engine::Ref<engine::Component>> unAvailableBehaviours;
    std::vector<engine::Ref<engine::SceneObject>> availableItems;
    std::vector<engine::Ref<engine::SceneObject>> unAvailableItems;

    void SetTargetState(bool available);

    DESCRIBE(PromotVideoPlayerStates, Component, availableBehaviours, unAvailableBehaviours, availableItems,
             unAvailableItems, SetTargetState)
};

} // namespace PromotSystem
