#pragma once

#include "engine/scene/scene.h"

/// Marks the object that stands for a screen.
class SetScreen : public engine::Component {
    DESCRIBE(SetScreen, Component)
};

/// Names the two moving parts of a loading screen.
class LoadingAnimate : public engine::Component {
public:
    engine::Ref<engine::SceneObject> loading;
    engine::Ref<engine::SceneObject> car;

    DESCRIBE(LoadingAnimate, Component, loading, car)
};
