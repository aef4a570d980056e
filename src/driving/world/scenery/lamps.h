#pragma once

#include "engine/render/light.h"
#include "engine/scene/scene.h"

/// A lamp that gives light only while a camera sees it.
class LampCull : public engine::Component {
public:
    engine::Ref<engine::Light> light;

private:
    void OnFirstFrame() override;
    void OnBecameVisible() override { light->SetEnabled(true); }
    void OnBecameInvisible() override { light->SetEnabled(false); }

    DESCRIBE(LampCull, Component, light)
};

/// A party light that goes through red, green and blue, and back.
class LightChange : public engine::Component {
public:
    engine::Ref<engine::Light> slight;

private:
    void OnFirstFrame() override;

    DESCRIBE(LightChange, Component, slight)
};
