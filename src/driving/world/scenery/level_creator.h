#pragma once

#include "engine/scene/scene.h"

/// Makes a level by chance from more places than it needs: some stops, one finish, and a start at yet another stop.
class LevelCreator : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> missionlist;
    std::vector<engine::Ref<engine::SceneObject>> finallist;
    engine::Ref<engine::Transform> startpoint;
    int number = 4; // stops to keep

    /// Destroys the places that it does not choose.
    void CreartLevel();

    DESCRIBE(LevelCreator, Component, missionlist, finallist, startpoint, number, CreartLevel)
};
