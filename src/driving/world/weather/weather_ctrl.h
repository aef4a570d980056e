#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene.h"

/// Lets it snow, for controls to call. Snow that has begun goes on.
class WeatherCtrl : public engine::Component {
public:
    engine::Asset<engine::Material> sky;
    engine::Ref<engine::SceneObject> snow1; // light
    engine::Ref<engine::SceneObject> snow2; // heavy

    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();

    DESCRIBE(WeatherCtrl, Component, sky, snow1, snow2, SetNormal, SetSmallSnow, SetBigSnow)
};
