#pragma once

#include "engine/scene/scene.h"

/// The sound of a place, such as the sea. Once disabled it stays silent.
class SceneSoundPlay : public engine::Component {
public:
    std::string soundName = "Water_OceanLoop";

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    DESCRIBE(SceneSoundPlay, Component, soundName)
};
