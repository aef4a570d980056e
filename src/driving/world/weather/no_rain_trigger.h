#pragma once

#include "driving/world/weather/scene_changer.h"

/// A covered zone, such as the tunnel: no rain falls while the bus is in it.
class NoRainTrigger : public engine::Component {
public:
    engine::Ref<SceneChanger> sceneChanger; // none is the scene's own, for a zone that comes with a template

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

    DESCRIBE(NoRainTrigger, Component, sceneChanger)
};
